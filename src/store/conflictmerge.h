#pragma once

#include "store/merge.h"
#include "store/recordfile.h"

#include <QDateTime>
#include <QString>

#include <QCoreApplication>
#include <optional>

// A conflict copy of the record file looked at for merging, and the merge of it.
struct ConflictCopy {
    QString path;
    // What it is renamed once merged: "<name>.merged", or "<name>.2.merged" and on.
    QString mergedPath;
    // None when it cannot be read completely (damaged, or protected and not opening with the key
    // held): it is only named then.
    std::optional<RecordTables> tables;
    // It is the version this program wrote last: this computer's last change is in it.
    bool holdsLastChange = false;
    // It is one of the last versions this program wrote, kept aside by a sync tool that took
    // the other computer's: this computer merges it; the other one learns the result from the
    // file.
    bool ours = false;
    // The version it and current most likely both grew from: for one of this program's, the
    // last version shared when it was written or a later one of its own; for another
    // computer's, the closest of the versions read or written lately. None when unknown.
    std::optional<RecordTables> grewFrom;
    // It is one of them, and a later save of this program took up its changes: nothing in it is
    // left to merge.
    bool carriedOn = false;
    // It was last changed more than a minute before the record file: an older version (a sync
    // program keeps a copy's own time), whose merge would bring back what was deleted since.
    bool older = false;
    QDateTime changedAt;
    QDateTime recordChangedAt;
};

// current: the tables the copy would be merged into.
ConflictCopy lookAtConflictCopy(const RecordFile &file, const QString &path,
                                const RecordTables &current);

// The copy's changes since the version it grew from put into current, deletions as much as
// additions and edits. Without such a version, only what current lacks is known to be new, so it
// adds and changes nothing current has, and every item the two hold differently counts as
// changed on both. Where both changed, current keeps its own: the copy stays whole under its new
// name.
MergeResult mergeConflictCopy(const ConflictCopy &copy, const RecordTables &current);

// Renames a merged copy "<name>.merged". False when it is still there under its own name; a copy
// the sync tool has meanwhile renamed or removed (the other computer merged it) is handled.
bool renameMergedCopy(const ConflictCopy &copy);

namespace ConflictText
{
// The quiet line of a copy merged without a collision.
inline QString Merged()
{
    return QCoreApplication::translate("ConflictText",
                                       "Merged \"%1\", a copy a file-sync program kept aside: %2.");
}
inline QString MergedNothingNew()
{
    return QCoreApplication::translate(
        "ConflictText",
        "\"%1\", left by a file-sync program, held nothing new; it is renamed \"%2\".");
}
// The one box of a copy whose merge met what was changed differently on both computers.
inline QString Collided()
{
    return QCoreApplication::translate(
        "ConflictText", "Merged \"%1\": %2 changed differently in the copy and in Info File. Info "
                        "File's version is kept; the copy's stays in \"%3\".");
}
inline QString DoesNotFit()
{
    return QCoreApplication::translate(
        "ConflictText", "\"%1\" was not merged: its changes and Info File's do not fit in one file "
                        "(at most 50 groups, 100 items a group and 500 items).");
}
inline QString NotRenamed()
{
    return QCoreApplication::translate(
        "ConflictText", "Merged \"%1\", but it could not be renamed \"%2\": it is merged again at "
                        "the next start, which changes nothing more.");
}
// %1, %2: when the copy and Info File were last changed; %3: how many items the copy holds;
// %4: what merging would bring back or change.
inline QString Older()
{
    return QCoreApplication::translate("ConflictText",
                                       " It is older than Info File: the copy was last changed %1, "
                                       "Info File %2. It holds %3; merging it would %4.");
}
// Of an older copy, what Info File lacks was most likely deleted since; it may also be new on the
// other computer.
inline QString BringBack()
{
    return QCoreApplication::translate("ConflictText",
                                       "bring back %1 that Info File does not hold (deleted since "
                                       "the copy was made, or new on the other computer): %2");
}
inline QString ChangeBack()
{
    return QCoreApplication::translate("ConflictText",
                                       "change %1 back to the copy's older version: %2");
}
inline QString Nothing()
{
    return QCoreApplication::translate("ConflictText", "change nothing in Info File");
}
} // namespace ConflictText

// What to tell of a copy merged into before, giving after: the quiet line when nothing collided
// (*box false), else the text of the one box.
QString copyMergedNotice(const ConflictCopy &copy, const RecordTables &before,
                         const MergeResult &result, bool *box);

// For the box that offers an older copy: when each was changed, what the copy holds and what its
// merge would undo in current (the items it would bring back or change, named); empty for a
// copy that is not older, cannot be read or holds nothing left to merge.
QString olderCopyNote(const ConflictCopy &copy, const RecordTables &current);
