#include "store/outsidechanges.h"

#include "store/memorytree.h"
#include "store/regularfile.h"
#include "store/wipe.h"

#include <QCryptographicHash>
#include <QFile>

OutsideChanges::OutsideChanges(QString path, Reader reader)
    : m_path(std::move(path)), m_reader(std::move(reader))
{
}

void OutsideChanges::tookVersion(const QByteArray &bytes)
{
    m_known = Known::Version;
    m_hash = versionHash(bytes);
    wipeSeen();
}

void OutsideChanges::tookNoFile()
{
    m_known = Known::NoFile;
    m_hash.clear();
    wipeSeen();
}

void OutsideChanges::tookSeen()
{
    if (!m_seen)
        return;
    m_known = Known::Version;
    m_hash = m_seenHash;
}

OutsideChanges::State OutsideChanges::check(RecordTables *fresh, NodeTree *freshTree)
{
    wipeSeen();
    if (!QFile::exists(m_path))
        return m_known == Known::NoFile ? State::Same : State::Missing;
    std::optional<QByteArray> read = readRegularFile(m_path);
    // Kept as m_seen or wiped: a plain file's bytes are the records.
    const WipeAtExit wipeRead(read);
    if (!read)
        return State::NotReadable;
    const QByteArray &bytes = *read;
    // Hashed once a look: every save and every report of the watcher looks.
    const QByteArray hash = versionHash(bytes);
    if (m_known == Known::Version && hash == m_hash) {
        m_seen = bytes;
        m_seenHash = hash;
        return State::Same;
    }

    RecordTables scratchTables;
    MemoryNodeTree scratchTree;
    const bool complete = fresh && freshTree ? m_reader(bytes, *fresh, *freshTree)
                                             : m_reader(bytes, scratchTables, scratchTree);
    if (!complete)
        return State::NotReadable;
    m_seen = bytes;
    m_seenHash = hash;
    return State::Newer;
}

QString OutsideChanges::keptAs(const QByteArray &bytes) const
{
    return !m_keptAs.isEmpty() && versionHash(bytes) == m_keptHash ? m_keptAs : QString();
}

void OutsideChanges::kept(const QByteArray &bytes, const QString &backupName)
{
    m_keptHash = versionHash(bytes);
    m_keptAs = backupName;
}

QByteArray versionHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
