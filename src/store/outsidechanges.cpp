#include "store/outsidechanges.h"

#include "store/memorytree.h"
#include "store/regularfile.h"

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
    m_seen.reset();
}

void OutsideChanges::tookNoFile()
{
    m_known = Known::NoFile;
    m_hash.clear();
    m_seen.reset();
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
    m_seen.reset();
    if (!QFile::exists(m_path))
        return m_known == Known::NoFile ? State::Same : State::Missing;
    const std::optional<QByteArray> read = readRegularFile(m_path);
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

namespace
{
bool sameRecord(const TDetail &a, const TDetail &b)
{
    return a.Title == b.Title && a.Login == b.Login && a.Password == b.Password && a.URL == b.URL &&
           a.Group == b.Group && a.Dscp == b.Dscp;
}
} // namespace

bool applyItemEdit(RecordTables &theirs, const RecordTables &ours, int k, const TDetail &before)
{
    if (k < 1 || k > ours.ItemCount)
        return false;
    const auto isNamesake = [&before](const TDetail &item) {
        return item.Group == before.Group && item.Title == before.Title;
    };
    int occurrence = 0;
    for (int j = 1; j < k; ++j)
        occurrence += isNamesake(ours.Items[j]) ? 1 : 0;
    for (int j = 1; j <= theirs.ItemCount; ++j) {
        if (!isNamesake(theirs.Items[j]) || occurrence-- > 0)
            continue;
        TDetail &item = theirs.Items[j];
        if (!sameRecord(item, before))
            return false;
        const TDetail &edited = ours.Items[k];
        item.Login = edited.Login;
        item.Password = edited.Password;
        item.URL = edited.URL;
        item.Dscp = edited.Dscp;
        return true;
    }
    return false;
}
