// The record file against a file on disk that does not match the protection held: a plain file
// put in place while a key is held, or a protected one brought from another computer.
#include "store/recordfile.h"

#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/unsavedplace.h"
#include "store/wipe.h"

#include <QFileInfo>

bool RecordFile::saveUnder(const RecordTables &tables, std::shared_ptr<const ProtectionKey> key)
{
    // Another computer's version put in place until now was written under the protection held
    // so far, not under the new one: it is read, and merged, with that.
    m_switchingFrom = m_protection;
    m_protection = std::move(key);
    const bool saved = SaveRecordFile(tables);
    if (!saved)
        m_protection = *m_switchingFrom;
    m_switchingFrom.reset();
    return saved;
}

QString RecordFile::keepAside(const QByteArray &version) const
{
    const bool seal = m_protection && !isProtectedFile(version);
    return writeBackupCopy(m_path, seal ? sealProtectedFile(version, *m_protection) : version);
}

bool RecordFile::protectedOnDisk() const
{
    std::optional<QByteArray> bytes = readRegularFile(m_path);
    const WipeAtExit wipeBytes(bytes);
    return bytes && isProtectedFile(*bytes);
}

bool RecordFile::unsealedOnDisk() const
{
    if (!m_protection)
        return false;
    std::optional<QByteArray> bytes = readRegularFile(m_path);
    const WipeAtExit wipeBytes(bytes);
    return bytes && !isProtectedFile(*bytes);
}

QString RecordFile::whyNotReadable() const
{
    if (m_unreadable)
        return RecordText::NotSavedUnreadable();
    if (unsealedOnDisk())
        return RecordText::NotSavedUnsealed();
    if (protectedElsewhere())
        return m_protection ? RecordText::NotSavedOtherPasswordAsk()
                            : RecordText::NotSavedProtectedElsewhere();
    return RecordText::NotSavedChangedUnreadable();
}

QString RecordFile::keepTablesAside(const RecordTables &tables)
{
    QByteArray plain = serialiseRecordFile(tables, m_key);
    QByteArray stored = storedBytes(plain);
    const WipeAtExit wipeBytes(plain, stored);
    const QString backup = writeBackupCopy(m_path, stored);
    if (!backup.isEmpty())
        m_unsaved = false;
    return backup;
}

void RecordFile::keepUnsavedOutside(const RecordTables &tables)
{
    QByteArray plain = serialiseRecordFile(tables, m_key);
    QByteArray stored = storedBytes(plain);
    const WipeAtExit wipeBytes(plain, stored);
    const QString kept = keepOutsideDataFolder(QFileInfo(m_path).absolutePath(),
                                               QFileInfo(m_path).fileName(), stored);
    if (kept.isEmpty()) {
        m_report(RecordText::UnsavedLost());
        return;
    }
    m_unsaved = false;
    m_report(RecordText::UnsavedKeptOutside().arg(kept));
}

void RecordFile::sealKeptOutside()
{
    if (!m_protection)
        return;
    const QStringList sealed = ::sealKeptOutside(QFileInfo(m_path).absolutePath(),
                                                 QFileInfo(m_path).fileName(), *m_protection);
    QStringList quoted;
    for (const QString &path : sealed)
        quoted << u'"' + path + u'"';
    if (!quoted.isEmpty())
        m_report(RecordText::KeptOutsideSealed().arg(quoted.join(u'\n')));
}

QString RecordFile::keepOwnVersion(const RecordTables &tables)
{
    std::optional<QByteArray> theirs = readRegularFile(m_path);
    const WipeAtExit wipeTheirs(theirs);
    if (!m_protection || !theirs || isProtectedFile(*theirs))
        return {};
    const QString backup = keepAside(*theirs);
    if (backup.isEmpty()) {
        m_report(RecordText::NotSavedNoBackup());
        return {};
    }
    // That version is kept: the save replaces it as one it has seen.
    m_outside.tookVersion(*theirs);
    if (!SaveRecordFile(tables))
        return {};
    return QFileInfo(backup).fileName();
}
