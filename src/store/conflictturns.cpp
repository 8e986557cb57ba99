#include "store/conflictturns.h"

#include "store/conflictcopies.h"
#include "store/conflictmerge.h"
#include "store/merge.h"

#include <QDir>
#include <QFileInfo>

ConflictCopyTurns::ConflictCopyTurns()
{
    m_clock.start();
}

ConflictCopyTurns::Look ConflictCopyTurns::look(const RecordFile &file, const RecordTables &current)
{
    Look look;
    const QFileInfo info(file.path());
    const QDir folder = info.absoluteDir();
    const QStringList names =
        conflictCopies(folder.entryList(QDir::Files | QDir::Hidden), info.fileName());
    const qint64 now = m_clock.elapsed();
    for (const QString &name : names) {
        if (m_handled.contains(name))
            continue;
        const ConflictCopy copy = lookAtConflictCopy(file, folder.filePath(name), current);
        if (!copy.tables) {
            m_handled.insert(name);
            look.unreadable << name;
            if (copy.holdsLastChange)
                look.unreadableLastChange = name;
            continue;
        }
        // One of ours that holds nothing the tables lack may be a sync tool half-way through
        // putting it aside and the other version in place: it waits too.
        const Differences d = differences(*copy.tables, current);
        if (!copy.ours || d.items + d.groups == 0) {
            const qint64 seen = m_firstSeen.value(name, now);
            m_firstSeen.insert(name, seen);
            const qint64 left = seen + othersWaitMs - now;
            if (left > 0) {
                look.nextLookMs =
                    look.nextLookMs < 0 ? int(left) : std::min(look.nextLookMs, int(left));
                continue;
            }
        }
        m_handled.insert(name);
        look.due << copy.path;
    }
    // Copies gone meanwhile (merged elsewhere, renamed by the sync tool) are forgotten.
    for (auto it = m_firstSeen.begin(); it != m_firstSeen.end();) {
        if (!names.contains(it.key()))
            it = m_firstSeen.erase(it);
        else
            ++it;
    }
    return look;
}
