#pragma once

#include "store/merge.h"
#include "store/recordfile.h"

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
};

// current: the tables the copy would be merged into.
ConflictCopy lookAtConflictCopy(const RecordFile &file, const QString &path,
                                const RecordTables &current);

// The copy's changes put into current. A version this program wrote lately grew from the last
// version both computers had; of another, only what current lacks is known to be new, so it adds
// and changes nothing current has, and every item the two hold differently counts as changed on
// both. Where both changed, current keeps its own: the copy stays whole under its new name.
MergeResult mergeConflictCopy(const ConflictCopy &copy, const RecordTables &current);
