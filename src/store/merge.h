#pragma once

#include "store/nodetree.h"
#include "store/tables.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <deque>
#include <vector>

// Putting two computers' changes together: this computer's changes since a version both started
// from (the base) are applied one by one onto the other computer's version. Items are matched by
// their group, their title and their order among the group's items of that title, after the items
// that are alike in every field have been paired.

// One item, or one group (empty title), changed differently on both computers.
struct MergeCollision {
    QByteArray group;
    QByteArray title;

    friend bool operator==(const MergeCollision &, const MergeCollision &) = default;
};

struct MergeResult {
    // The other version with this computer's changes in it; NodeKeys as a load would give them.
    RecordTables merged;
    // What was changed differently on both sides: ours is in merged, theirs only in their version.
    QList<MergeCollision> collisions;
    // Changes kept against the other side's (a group deleted here but given items there stays).
    QStringList messages;
    // For a quiet line: an item changed here and deleted there, which stays as it is here.
    QStringList notes;
    // False when both sides' changes together do not fit the tables' capacities: merged is then
    // ours as it stands, and their version must be kept aside whole.
    bool fits = true;
};

enum class OnCollision { TakeOurs, KeepTheirs };

// Applies ours' changes since base onto theirs. Where the same item or group was changed
// differently on both sides, ours is taken (or theirs kept) and the collision listed.
MergeResult mergeTables(const RecordTables &base, const RecordTables &ours,
                        const RecordTables &theirs,
                        OnCollision onCollision = OnCollision::TakeOurs);

// How many items and groups differ between two versions: in one and not the other, or changed
// (a group renamed).
struct Differences {
    int items = 0;
    int groups = 0;
};
Differences differences(const RecordTables &a, const RecordTables &b);
// For a box: "2 items and 1 group differ", "1 item differs", "Nothing differs".
QString counted(const Differences &d);

// Whether other shows that it was built on after: it holds an item that after brought in over
// before and earlier (the versions after was written onto). An item after added shows as one of
// the same group, title, login, password and address, whatever its description became there; an
// item after changed shows in the values and description lines after gave it, whatever else
// other changed in it since.
bool showsChangesOf(const RecordTables &other, const RecordTables &after,
                    const RecordTables &before, const RecordTables &earlier);

// A base for a version whose common ancestor with another is unknown: the groups both have and
// the items of first that second has too (as first holds them). Merged onto second with this
// base, first adds what second lacks and changes nothing second has.
RecordTables sharedPart(const RecordTables &first, const RecordTables &second);

// What one computer's user did between two versions of its own: the items added or changed
// (after), and the changed ones as they were (before). Held against another computer's version
// by showsChangesOf, it shows whether that one had the later version: unlike what a merge
// brought in, none of it can have come from the other computer.
struct OwnChanges {
    RecordTables before;
    RecordTables after;
};
OwnChanges ownChanges(const RecordTables &before, const RecordTables &after);

// The items of before that after no longer holds, neither changed nor renamed, where after holds
// no other item of that title in the group: the deletions made from one to the other.
QList<TDetail> deletedBetween(const RecordTables &before, const RecordTables &after);

// Whether tables hold each of some items deleted elsewhere: by its group and title, or by its
// values under another title; as it was deleted, or changed since (keeping one of its values or
// lines: an item of that title with none of them is another item).
enum class StillHeld { No, AsDeleted, Changed };
std::vector<StillHeld> stillHeld(const RecordTables &tables, const std::deque<TDetail> &deleted);

// The items both versions hold that differ, named as second holds them: without a base, which
// side changed them cannot be told.
QList<MergeCollision> changedInBoth(const RecordTables &first, const RecordTables &second);

// What after holds that before does not, for a line: ""Pens" in "Shops" added, "Books" in
// "Shops" changed, "Old" in "Mail" deleted, the group "Games" added", at most a few named and
// the rest counted; empty when nothing differs.
QString whatCameIn(const RecordTables &before, const RecordTables &after);

// The tree of tables whose items are stored group by group, as mergeTables gives them.
void buildTree(const RecordTables &tables, NodeTree &tree);

namespace MergeText
{
inline QString GroupStays()
{
    return QCoreApplication::translate(
        "MergeText",
        "The group \"%1\" was deleted on this computer but given items on another one; it stays.");
}
inline QString DeletedHereChangedThere()
{
    return QCoreApplication::translate(
        "MergeText",
        "\"%1\" in \"%2\" was deleted on this computer but changed on another one; it stays.");
}
inline QString ChangedHereDeletedThere()
{
    return QCoreApplication::translate(
        "MergeText",
        "\"%1\" in \"%2\" was deleted on another computer but changed on this one; it stays.");
}
inline QString NameTaken()
{
    return QCoreApplication::translate("MergeText",
                                       "The group \"%1\" could not be renamed \"%2\": another "
                                       "computer gave that name to another group.");
}
inline QString DoesNotFit()
{
    return QCoreApplication::translate(
        "MergeText",
        "The changes made on this computer and on another one do not fit in Info File together (at "
        "most 50 groups, 100 items a group and 500 items): this computer's version is saved.");
}
inline QString Collided()
{
    return QCoreApplication::translate(
        "MergeText", "Info File was changed on another computer too, and %1 changed differently "
                     "there: this computer's version is saved.");
}
} // namespace MergeText

// What collided, for a box: ""Books" in "Shops", the group "Games"".
QString collisionList(const QList<MergeCollision> &collisions);
// The box of a save that met collisions.
QString collisionsNotice(const QList<MergeCollision> &collisions);
