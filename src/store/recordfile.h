#pragma once

#include "store/outsidechanges.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>
#include <utility>

// The record file on disk: read at start-up, rewritten whole after every change, and read again
// when another writer (a sync tool) has replaced it.
class RecordFile
{
public:
    explicit RecordFile(Report report, QString path = QStringLiteral("Info.trm"),
                        QByteArray key = LineKey());
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Reads the file into empty tables and an empty tree. Messages go to the report.
    void LoadRecordFile(RecordTables &tables, NodeTree &tree);

    // Replaces the file with the tables' contents; on any failure the old file stays whole and
    // the report says why. Another writer's version found on disk gets the tables' changes since
    // the base put into it (saveMerging), or, when it cannot be read, is not replaced at all.
    // Returns whether the file was written.
    bool SaveRecordFile(const RecordTables &tables);

    // The key the file is protected with: loads open it, saves seal it. None for the plain file.
    void setProtection(std::shared_ptr<const ProtectionKey> key) { m_protection = std::move(key); }
    const std::shared_ptr<const ProtectionKey> &protection() const { return m_protection; }

    // --- another writer ---

    const QString &path() const { return m_path; }

    // Compares the file on disk with the version the tables came from; a newer version that
    // reads completely fills fresh (empty tables) and freshTree. Shows nothing, changes nothing.
    OutsideChanges::State readNewer(RecordTables &fresh, NodeTree &freshTree);
    // The tables now show the version readNewer found last.
    void takeNewer();

    // The header of the file on disk when it is protected under another key than the one held
    // (the entry password was changed on another computer); none otherwise.
    std::optional<KeyParameters> protectedElsewhere() const;
    // The file on disk opens with key: it becomes the key held.
    bool takeKeyIfItOpens(std::shared_ptr<const ProtectionKey> key);
    // From now on nothing is saved: the file on disk is under a password the user did not give.
    void refuseSaves() { m_savesRefused = true; }

    // Whether the tables hold changes the file lacks: the last save failed or was held back.
    bool hasUnsavedChanges() const { return m_unsaved; }

    enum class EditSaved {
        Saved,
        SavedOntoNewer, // written onto another writer's version: the caller reloads to show it
        NotSaved,
    };
    // Saves the tables. When another writer's version is on disk, the tables' changes since the
    // base are put into it and that is saved (SavedOntoNewer: the caller reloads to show it);
    // only what was changed differently on both sides keeps the other version as a backup.
    EditSaved saveMerging(const RecordTables &tables);
    // Saves the commit of item k of the tables, which held before until then, as saveMerging.
    EditSaved saveEdit(const RecordTables &tables, int k, const TDetail &before);

    // The version the tables started from: the one last read or written.
    const RecordTables &base() const { return m_base; }
    // The SHA-256 of the version this program wrote last; empty before the first save.
    const QByteArray &lastWrittenHash() const { return m_lastWrittenHash; }
    // For one of the last versions this program wrote, by its SHA-256, the version it was
    // written onto (what a copy of it that a sync tool kept aside grew from); none for another.
    const RecordTables *writtenOnto(const QByteArray &hash) const;
    // Reads another copy of the record file (a sync tool's conflict copy) completely, opening it
    // with the key held; none when any part of it cannot be read.
    std::optional<RecordTables> readCopy(const QByteArray &bytes) const;

    // For closing: tables holding changes that could not be saved are saved now when the file
    // on disk can be read, else kept as a backup beside it, so that closing loses nothing.
    // Does nothing when there are none.
    void keepUnsaved(const RecordTables &tables);

private:
    // The record file's bytes as they go to disk, and back; none when a protected file does not
    // open, with the reason reported unless quiet.
    QByteArray storedBytes(const QByteArray &plain) const;
    std::optional<QByteArray> plainBytes(const QByteArray &stored, bool quiet = false) const;
    // Reads a version completely without showing anything.
    bool readsCompletely(const QByteArray &bytes, RecordTables &tables, NodeTree &tree) const;
    EditSaved saveChecked(const RecordTables &tables, std::optional<OutsideChanges::State> state);
    // Before writing, with the file on disk in that state: whether it may be replaced, with
    // *keptAs naming the backup of another writer's version when one was kept (unless keepNewer
    // is false: everything of it is in what is written).
    bool mayReplace(OutsideChanges::State state, QString *keptAs, bool keepNewer = true);
    // Writes the file, reporting a failure. A version other than the one seen before (none: no
    // file) that the write replaced, another writer's put there in between, is kept:
    // *cameBetween names where.
    bool write(const QByteArray &bytes, const std::optional<QByteArray> &seen,
               QString *cameBetween);
    QString keepIfCameBetween(const QString &oldVersion, const std::optional<QByteArray> &seen);
    // Keeps what a partial load left out as a backup, once; false when that failed.
    bool keepNotLoaded();

    Report m_report;
    QString m_path;
    QByteArray m_key;
    std::shared_ptr<const ProtectionKey> m_protection;
    // The file as loaded, while the load left part of it out of the tables and no save has
    // kept it aside yet.
    std::optional<QByteArray> m_notLoaded;
    // The file could not be read at load: replacing it would lose it.
    bool m_unreadable = false;
    OutsideChanges m_outside;
    RecordTables m_base;
    // The tables of the newer version readNewer found last, until the window takes them.
    std::optional<RecordTables> m_newer;
    QByteArray m_lastWrittenHash;
    // The last few versions written, by hash, with what each was written onto.
    std::deque<std::pair<QByteArray, RecordTables>> m_written;
    bool m_unsaved = false;
    bool m_savesRefused = false;
};

inline QString backupNotice(const QString &what, const QString &backupName)
{
    return QStringLiteral("%1 The file as it was is kept as \"%2\".").arg(what, backupName);
}

namespace RecordText
{
inline const QString ChangedElsewhere =
    QStringLiteral("Info File was changed by another program since Tresmora last read it, and "
                   "your change is saved over it.");
inline const QString NotSavedChangedUnreadable = QStringLiteral(
    "Info File not saved: another program has changed it, and the new file cannot be read yet "
    "(it may still be arriving, or be damaged). Your change stays in the window and is saved "
    "once the file can be read.");
inline const QString NotSavedNoBackup = QStringLiteral(
    "Info File not saved: another program has changed it, and a copy of that version could not "
    "be written beside it.");
inline const QString UnsavedKept = QStringLiteral("Your last changes could not be saved in Info "
                                                  "File; they are kept as \"%1\".");
inline const QString NotSavedOtherPassword = QStringLiteral(
    "Info File not saved: it was protected with another entry password on another computer. "
    "Restart Tresmora and unlock it with that password.");
inline const QString UnsavedLost = QStringLiteral(
    "Your last changes could not be saved in Info File, nor kept in a copy beside it.");
} // namespace RecordText
