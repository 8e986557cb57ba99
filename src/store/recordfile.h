#pragma once

#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The record file on disk: read once at start-up, rewritten whole after every change.
class RecordFile
{
public:
    explicit RecordFile(Report report, QString path = QStringLiteral("Info.trm"),
                        QByteArray key = LineKey());

    // Reads the file into empty tables and an empty tree. Messages go to the report.
    void LoadRecordFile(RecordTables &tables, NodeTree &tree);

    // Replaces the file with the tables' contents; on any failure the old file stays whole and
    // the report says why. Returns whether the file was written.
    bool SaveRecordFile(const RecordTables &tables);

    // The key the file is protected with: loads open it, saves seal it. None for the plain file.
    void setProtection(std::shared_ptr<const ProtectionKey> key) { m_protection = std::move(key); }
    const std::shared_ptr<const ProtectionKey> &protection() const { return m_protection; }

private:
    // The record file's bytes as they go to disk, and back; none when a protected file does not
    // open, with the reason reported.
    QByteArray storedBytes(const QByteArray &plain) const;
    std::optional<QByteArray> plainBytes(const QByteArray &stored) const;

    Report m_report;
    QString m_path;
    QByteArray m_key;
    std::shared_ptr<const ProtectionKey> m_protection;
    // The file as loaded, while the load left part of it out of the tables and no save has
    // kept it aside yet.
    std::optional<QByteArray> m_notLoaded;
    // The file could not be read at load: replacing it would lose it.
    bool m_unreadable = false;
};

inline QString backupNotice(const QString &what, const QString &backupName)
{
    return QStringLiteral("%1 The file as it was is kept as \"%2\".").arg(what, backupName);
}
