#pragma once

#include "store/merge.h"
#include "store/outsidechanges.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QByteArray>
#include <QString>

#include <QCoreApplication>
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

    // Reads the file into empty tables and an empty tree. Messages go to the report. Given read,
    // the file's bytes as the entry check already read and opened them, those are loaded.
    void LoadRecordFile(RecordTables &tables, NodeTree &tree,
                        const std::optional<QByteArray> &read = std::nullopt);

    // Replaces the file with the tables' contents; on any failure the old file stays whole and
    // the report says why. Another writer's version found on disk gets the tables' changes since
    // the base put into it (saveMerging), or, when it cannot be read, is not replaced at all.
    // Returns whether the file was written.
    bool SaveRecordFile(const RecordTables &tables);

    // The key the file is protected with: loads open it, saves seal it. None for the plain file.
    void setProtection(std::shared_ptr<const ProtectionKey> key) { m_protection = std::move(key); }
    const std::shared_ptr<const ProtectionKey> &protection() const { return m_protection; }
    // Saves the tables under another key (none: plain) and holds it from then on; on failure the
    // key held stays. Returns whether the file was written.
    bool saveUnder(const RecordTables &tables, std::shared_ptr<const ProtectionKey> key);

    // --- another writer ---

    const QString &path() const { return m_path; }

    // Compares the file on disk with the version the tables came from; a newer version that
    // reads completely fills fresh (empty tables) and freshTree. Shows nothing, changes nothing.
    OutsideChanges::State readNewer(RecordTables &fresh, NodeTree &freshTree);
    // The tables now show the version readNewer found last.
    void takeNewer();

    // The header of the file on disk when it is protected and the key held, if any, does not
    // open it: the entry password was changed on another computer, or protection was switched
    // on there while this one runs plain. None otherwise.
    std::optional<KeyParameters> protectedElsewhere() const;
    // The file on disk opens with key: it becomes the key held, and the changes kept outside
    // the data folder while no key opened it are sealed under it.
    bool takeKeyIfItOpens(std::shared_ptr<const ProtectionKey> key);
    // From now on nothing is saved: the file on disk is under a password the user did not give.
    void refuseSaves() { m_savesRefused = true; }
    bool savesRefused() const { return m_savesRefused; }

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

    // The version the tables started from: the one last read or written.
    const RecordTables &base() const { return m_base; }
    // The SHA-256 of the version this program wrote last; empty before the first save.
    const QByteArray &lastWrittenHash() const { return m_lastWrittenHash; }
    // One of the last versions this program wrote.
    struct WrittenVersion {
        QByteArray hash; // SHA-256 of its bytes
        // The last version known to be on both computers when it was written: what a copy of
        // it that a sync tool kept aside and the other computer's version both grew from.
        RecordTables shared;
        // Which shared version that was: the versions written since one was read count it.
        int sharedCount = 0;
        // What it holds.
        RecordTables tables;
        // What this computer's user changed in it: what shows that another computer had it.
        OwnChanges own;
        // A later save of this program was written onto it, or, when a sync tool had put it
        // aside, took its changes from its copy: they are in what followed.
        bool carriedOn = false;
    };
    // The version this program wrote lately with that SHA-256; none for another.
    const WrittenVersion *written(const QByteArray &hash) const;
    // The version that one of ours and other most likely both grew from: of the last version
    // shared when ours was written and the versions written up to ours, the one closest to
    // other (the earlier of equals, unless a later one of them shows its own changes in other). The
    // other computer may have built on one of our versions without this one reading anything of it
    // since.
    const RecordTables &likelyCommonVersion(const WrittenVersion &ours,
                                            const RecordTables &other) const;
    // The version another computer's version (not one of this program's) and current most
    // likely both grew from: of the versions this program read or wrote lately, the one closest
    // to other, current itself left out. None when it knows of no other.
    std::optional<RecordTables> likelyBaseOf(const RecordTables &other,
                                             const RecordTables &current) const;
    // Items deleted here that the version takeNewer took holds changed: the other computer
    // changed them without having seen the deletion, so they stay, and this says so, once for
    // each, whichever way the change came (a save merging it reports it at once).
    QStringList takeDeletionsMet();
    // Reads another copy of the record file (a sync tool's conflict copy) completely, opening it
    // with the key held; none when any part of it cannot be read.
    std::optional<RecordTables> readCopy(const QByteArray &bytes) const;

    // For closing: tables holding changes that could not be saved are saved now when the file
    // on disk can be read, else kept as a backup beside it, so that closing loses nothing.
    // Does nothing when there are none. Beside a protected file that no key held opens, the
    // backup goes to a folder of this user's outside the data folder instead: nothing plain is
    // written where the records are protected.
    void keepUnsaved(const RecordTables &tables);

    // --- a file on disk that does not match the protection held (recordfileprotection.cpp) ---

    // A key is held and the file on disk is a plain record file: whoever put it there could
    // have written anything into it, so it is neither shown nor sealed unasked.
    bool unsealedOnDisk() const;
    // The user keeps their own version over such a file: the plain one goes aside as a backup
    // sealed under the key, and the tables are saved sealed over it. Returns the backup's name,
    // empty when nothing was done (the report says why).
    QString keepOwnVersion(const RecordTables &tables);
    // The tables as the file would store them (sealed while a key is held), kept as a numbered
    // backup beside it, after which they count as saved. Empty when that failed.
    QString keepTablesAside(const RecordTables &tables);
    // Wipes the file's bytes it holds (the version last seen, what a load left out), for
    // closing the records; the object is not used afterwards.
    void wipeHeldBytes();

private:
    // The record file's bytes as they go to disk, and back; none when a protected file does not
    // open, with the reason reported unless quiet.
    QByteArray storedBytes(const QByteArray &plain) const;
    std::optional<QByteArray> plainBytes(const QByteArray &stored, bool quiet = false) const;
    // The key versions on disk are read with: the one held, or while saveUnder switches, the
    // one held before.
    const std::shared_ptr<const ProtectionKey> &readingKey() const
    {
        return m_switchingFrom ? *m_switchingFrom : m_protection;
    }
    // Reads a version completely without showing anything.
    bool readsCompletely(const QByteArray &bytes, RecordTables &tables, NodeTree &tree) const;
    EditSaved saveChecked(const RecordTables &tables, std::optional<OutsideChanges::State> state);
    // Before writing, with the file on disk in that state: whether it may be replaced, with
    // *keptAs naming the backup of another writer's version when one was kept (unless keepNewer
    // is false: everything of it is in what is written).
    bool mayReplace(OutsideChanges::State state, QString *keptAs, bool keepNewer = true);
    // When the file on disk the last look saw already holds the tables, or their merge with
    // it, stored as a save would store it: takes that as saved without writing and says how;
    // none else.
    std::optional<EditSaved> alreadyOnDisk(const RecordTables &tables,
                                           const std::optional<MergeResult> &merge);
    // Writes the file, reporting a failure. *swappedOut names where the version it replaced
    // now is, when the file system could swap the two; the caller removes or keeps it.
    bool write(const QByteArray &bytes, QString *swappedOut);
    // A version other than the one seen before the write, another writer's put there in
    // between, that could not be merged: kept as a backup; returns where it is.
    QString keepSwappedOut(const QString &swappedOut, const std::optional<QByteArray> &version);
    // The tables' changes since the base put into another writer's version found on disk.
    MergeResult mergeOntoNewer(const RecordTables &tables, const RecordTables &theirs);
    // One more version written, with the last version known to be on both computers.
    void remember(const QByteArray &bytes, const RecordTables &tables, const OwnChanges &own);
    // A version read completely from disk: one that another computer wrote is on both.
    void sawVersion(const QByteArray &bytes, const RecordTables &tables);
    // The items the tables lack that the base had: this computer's deletions
    // (recordfile_deletions.cpp).
    void noteDeletions(const RecordTables &tables);
    // Of this computer's deletions, those that tables hold changed, taken out of those held.
    QStringList deletionsMetIn(const RecordTables &tables);
    // Keeps what a partial load left out as a backup, once; false when that failed.
    bool keepNotLoaded();
    // Keeps a version beside the file as a numbered backup. While a key is held a plain version
    // is sealed under it first: nothing the program writes is plain while protected.
    QString keepAside(const QByteArray &version) const;
    // Whether the file on disk is a protected one (whatever key it is under).
    bool protectedOnDisk() const;
    // Why a save found the file on disk unreadable, for the report.
    QString whyNotReadable() const;
    void keepUnsavedOutside(const RecordTables &tables);
    // Seals what keepUnsavedOutside() kept, once a key is held, and says so.
    void sealKeptOutside();

    Report m_report;
    QString m_path;
    QByteArray m_key;
    std::shared_ptr<const ProtectionKey> m_protection;
    std::optional<std::shared_ptr<const ProtectionKey>> m_switchingFrom;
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
    // The base is the version written last (or the tables as they were then, when that was a
    // merge), not one taken from another writer since.
    bool m_baseIsLastWrite = false;
    // The last version read that another computer wrote (or the one loaded): what this
    // computer's versions since and the other's grew from.
    RecordTables m_shared;
    // How many such versions were read: which one m_shared is.
    int m_sharedCount = 0;
    // The last few versions written, by hash, with the last version shared when each was.
    std::deque<WrittenVersion> m_written;
    // Items this computer deleted, until they are told of as changed on the other computer.
    std::deque<TDetail> m_deletedHere;
    // Of those, the ones the version last taken holds changed, until the caller takes them.
    QStringList m_deletionsMet;
    // How often a save merges a version that came in between and writes again, before it keeps
    // the next such version as a backup instead.
    static constexpr int MaxMergeRounds = 4;
    bool m_unsaved = false;
    bool m_savesRefused = false;
};

inline QString backupNotice(const QString &what, const QString &backupName)
{
    return QStringLiteral("%1 The file as it was is kept as \"%2\".").arg(what, backupName);
}

namespace RecordText
{
inline QString ChangedElsewhere()
{
    return QCoreApplication::translate("RecordText",
                                       "Info File was changed by another program since Tresmora "
                                       "last read it, and your change is saved over it.");
}
inline QString NotSavedChangedUnreadable()
{
    return QCoreApplication::translate(
        "RecordText", "Info File not saved: another program has changed it, and the new file "
                      "cannot be read yet (it may still be arriving, or be damaged). Your change "
                      "stays in the window and is saved once the file can be read.");
}
inline QString NotSavedNoBackup()
{
    return QCoreApplication::translate("RecordText",
                                       "Info File not saved: another program has changed it, and a "
                                       "copy of that version could not be written beside it.");
}
inline QString UnsavedKept()
{
    return QCoreApplication::translate(
        "RecordText",
        "Your last changes could not be saved in Info File; they are kept as \"%1\".");
}
inline QString NotSavedOtherPassword()
{
    return QCoreApplication::translate(
        "RecordText", "Info File not saved: it was protected with another entry password on "
                      "another computer. Restart Tresmora and unlock it with that password.");
}
inline QString NotSavedProtectedThere()
{
    return QCoreApplication::translate(
        "RecordText", "Info File not saved: it was protected with the entry password on another "
                      "computer. Restart Tresmora and unlock it with that password. Changes not "
                      "saved by then are kept outside the data folder.");
}
inline QString UnsavedLost()
{
    return QCoreApplication::translate(
        "RecordText",
        "Your last changes could not be saved in Info File, nor kept in a copy beside it.");
}
inline QString NotSavedUnsealed()
{
    return QCoreApplication::translate(
        "RecordText",
        "Info File not saved: it was replaced by an unprotected file, which Tresmora neither shows "
        "nor saves over without asking you. Your change stays in the window.");
}
inline QString NotSavedProtectedElsewhere()
{
    return QCoreApplication::translate(
        "RecordText",
        "Info File not saved: it was protected with the entry password on another computer, and "
        "Tresmora needs that password to open it. Your change stays in the window.");
}
inline QString NotSavedOtherPasswordAsk()
{
    return QCoreApplication::translate(
        "RecordText",
        "Info File not saved: it was protected with another entry password on another computer, "
        "and Tresmora needs that password to open it. Your change stays in the window.");
}
inline QString UnsavedKeptOutside()
{
    return QCoreApplication::translate(
        "RecordText",
        "Your last changes could not be saved in Info File, which is now protected with an entry "
        "password this window was not unlocked with. So that nothing unprotected is written into "
        "the data folder, they are kept outside it, readable by you only, as \"%1\".");
}
inline QString KeptOutsideSealed()
{
    return QCoreApplication::translate(
        "RecordText",
        "The changes kept outside the data folder while Info File could not be opened are now "
        "sealed under the entry password:\n\n%1\n\nEach opens with it when put in place of Info "
        "File; delete them once you have taken up what you need.");
}
inline QString KeptOwnVersion()
{
    return QCoreApplication::translate(
        "RecordText", "Your protected version is written back to Info File. The unprotected file "
                      "is kept, sealed under your entry password, as \"%1\".");
}
} // namespace RecordText
