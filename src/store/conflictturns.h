#pragma once

#include "store/recordfile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QStringList>

// Whose turn it is to merge the conflict copies beside the record file. A sync tool carries a
// copy to every computer of the folder; merged on each, each would write its merge at once and
// make the next conflict. So the computer whose version the copy is merges it at once and the
// others learn the result from the file; another computer's copy is merged here only when it is
// still there after a while (that computer is not running the program), and so does one of
// this computer's that holds nothing the tables lack (the sync tool may still be putting the
// other version in place). Each copy is handled once a run.
class ConflictCopyTurns
{
public:
    // How long another computer's copy waits: well beyond a sync tool's usual delay in carrying
    // that computer's merge and the copy's new name here.
    static inline int othersWaitMs = 45000;

    ConflictCopyTurns();

    struct Look {
        // The copies to merge now, full paths, in name order.
        QStringList due;
        // Copies that cannot be read completely, named once, and the one of them that holds this
        // computer's last change, if any.
        QStringList unreadable;
        QString unreadableLastChange;
        // When another computer's copy is next due: look again then. -1: none waits.
        int nextLookMs = -1;
    };
    // The copies beside file now, against the tables they would be merged into.
    Look look(const RecordFile &file, const RecordTables &current);

private:
    QElapsedTimer m_clock;
    QSet<QString> m_handled;
    QHash<QString, qint64> m_firstSeen;
};
