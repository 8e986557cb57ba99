#pragma once

#include "store/merge.h"
#include "store/recordfile.h"

#include <QDateTime>
#include <QString>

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
    // It is one of the last versions this program wrote: the version it and current most
    // likely both grew from.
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

// The copy's changes put into current. A version this program wrote lately grew from the last
// version both computers had; of another, only what current lacks is known to be new, so it adds
// and changes nothing current has, and every item the two hold differently counts as changed on
// both. Where both changed, current keeps its own: the copy stays whole under its new name.
MergeResult mergeConflictCopy(const ConflictCopy &copy, const RecordTables &current);

namespace ConflictText
{
// %1, %2: when the copy and Info File were last changed; %3: how many items the copy holds;
// %4: what merging would bring back or change.
inline const QString Older = QStringLiteral(
    " It is older than Info File: the copy was last changed %1, Info File %2. It holds %3; "
    "merging it would %4.");
// Of an older copy, what Info File lacks was most likely deleted since; it may also be new on the
// other computer.
inline const QString BringBack =
    QStringLiteral("bring back %1 that Info File does not hold (deleted since the copy was made, "
                   "or new on the other computer): %2");
inline const QString ChangeBack = QStringLiteral("change %1 back to the copy's older version: %2");
inline const QString Nothing = QStringLiteral("change nothing in Info File");
} // namespace ConflictText

// For the box that offers an older copy: when each was changed, what the copy holds and what its
// merge would undo in current (the items it would bring back or change, named); empty for a
// copy that is not older, cannot be read or holds nothing left to merge.
QString olderCopyNote(const ConflictCopy &copy, const RecordTables &current);
