#include "store/recordfile.h"

#include "store/regularfile.h"
#include "store/safefile.h"

#include <QFile>

RecordFile::RecordFile(Report report, QString path, QByteArray key)
    : m_report(std::move(report)), m_path(std::move(path)), m_key(std::move(key))
{
}

void RecordFile::LoadRecordFile(RecordTables &tables, NodeTree &tree)
{
    QFile file(m_path);
    if (!file.exists()) {
        m_report(RecordText::NotExist);
        return;
    }
    if (!openRegularFile(file)) {
        m_unreadable = true;
        m_report(RecordText::OpenError);
        return;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        // Nothing of it is loaded, and no save may replace what could not be read.
        m_unreadable = true;
        m_report(RecordText::OpenError);
        return;
    }
    file.close();
    const std::optional<QByteArray> plain = plainBytes(data);
    if (!plain) {
        m_unreadable = true;
        return;
    }
    // A backup keeps the file as it was on disk, protected or not. An empty file is refused as
    // damaged, but it held no records: nothing to keep aside.
    if (!parseRecordFile(*plain, m_key, tables, tree, m_report) && !data.isEmpty())
        m_notLoaded = data;
}

bool RecordFile::SaveRecordFile(const RecordTables &tables)
{
    if (m_unreadable) {
        m_report(RecordText::NotSavedUnreadable);
        return false;
    }
    if (!isStorable(tables)) {
        m_report(RecordText::UnstorableLine);
        return false;
    }
    if (m_notLoaded) {
        const QString backup = writeBackupCopy(m_path, *m_notLoaded);
        if (backup.isEmpty()) {
            // Saving now would lose what the load left out, with no copy of it anywhere.
            m_report(QStringLiteral("Info File not saved: a backup of the records that could not "
                                    "be loaded could not be written beside it."));
            return false;
        }
        m_notLoaded.reset();
        m_report(backupNotice(QStringLiteral("Some records of Info File could not be loaded and "
                                             "are left out of it from now on."),
                              backup));
    }
    switch (writeFileAtomically(m_path, storedBytes(serialiseRecordFile(tables, m_key)))) {
    case WriteResult::Written:
        return true;
    case WriteResult::OpenFailed:
        m_report(RecordText::OpenError);
        return false;
    case WriteResult::WriteFailed:
        m_report(RecordText::WriteError);
        return false;
    }
    return false;
}

QByteArray RecordFile::storedBytes(const QByteArray &plain) const
{
    return m_protection ? sealProtectedFile(plain, *m_protection) : plain;
}

std::optional<QByteArray> RecordFile::plainBytes(const QByteArray &stored) const
{
    if (!isProtectedFile(stored))
        return stored;
    const HeaderCheck header = checkProtectedHeader(stored);
    if (header.status != HeaderCheck::Sound) {
        m_report(QStringLiteral("Cannot open Info File: %1.").arg(header.problem()));
        return std::nullopt;
    }
    std::optional<QByteArray> plain;
    if (m_protection)
        plain = openProtectedFile(stored, *m_protection);
    if (!plain)
        m_report(RecordText::NotOpenedProtected);
    return plain;
}
