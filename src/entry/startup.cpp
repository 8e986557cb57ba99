#include "entry/startup.h"

#include "entry/entrypassword.h"
#include "entry/keyderivation.h"
#include "entry/secret.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "store/recordformat.h"
#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/scrambler.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace
{

// The old contents are mentioned only where there were some: the atomic write kept them.
QString cannotWrite(const QString &file, WriteResult result, bool existed)
{
    if (result == WriteResult::OpenFailed)
        return QCoreApplication::translate("StartupText",
                                           "Cannot create \"%1\". Tresmora will close.")
            .arg(file);
    if (existed)
        return QCoreApplication::translate("StartupText",
                                           "Cannot write \"%1\" completely; its previous contents "
                                           "are kept. Tresmora will close.")
            .arg(file);
    return QCoreApplication::translate("StartupText",
                                       "Cannot write \"%1\" completely. Tresmora will close.")
        .arg(file);
}

// A record file that is there but cannot be read would load as empty, and the first change saved
// would replace it: better to stop before the window is offered. A missing one is the loader's
// to report.
bool RecordFileReadable(Dialogs &dialogs, const DataFiles &files)
{
    QFile file(files.recordFile);
    if (!file.exists())
        return true;
    // Opening is the test: the loader reads it once, and refuses to save over a file whose
    // reading failed.
    QString error;
    if (openRegularFile(file, &error))
        return true;
    dialogs.showMessage(
        QCoreApplication::translate("StartupText", "Cannot read \"%1\": %2. Tresmora will close.")
            .arg(files.recordFile, error));
    return false;
}

EntryCheck Unlock(Dialogs &dialogs, const DataFiles &files)
{
    QByteArray entry = askSecret(dialogs, StartupText::Caption(), StartupText::InputEntry());
    const EntryOpening check = checkEntryFile(entry, files.entryFile);
    if (check.outcome == EntryOpening::Failed) {
        dialogs.showMessage(QCoreApplication::translate("StartupText", "%1. Tresmora will close.")
                                .arg(check.problem));
        return EntryCheck::Refused;
    }
    if (check.outcome == EntryOpening::Opened)
        return RecordFileReadable(dialogs, files) ? EntryCheck::Unlocked : EntryCheck::Refused;
    dialogs.beep();
    dialogs.showMessage(StartupText::Incorrect());
    return EntryCheck::Refused;
}

bool RecordFileProtected(const DataFiles &files)
{
    return recordFileProtected(files.recordFile);
}

// An entry-password file beside a protected record file is what a switch cut short leaves: once
// the right password opened the records, it is only a copy of the password in the clear.
void RemoveLeftoverEntryFile(Dialogs &dialogs, const DataFiles &files)
{
    QFile leftover(files.entryFile);
    if (!leftover.exists() || leftover.remove())
        return;
    dialogs.showMessage(QCoreApplication::translate(
                            "StartupText",
                            "\"%1\" is left over beside the protected \"%2\" and could not be "
                            "removed: %3. It holds the entry password: remove it by hand.")
                            .arg(files.entryFile, files.recordFile, leftover.errorString()));
}

// The records themselves are the check: the key the entry makes from the file's own salt and
// cost either opens them or not. The file is only read.
EntryCheck UnlockProtected(Dialogs &dialogs, const DataFiles &files,
                           std::shared_ptr<const ProtectionKey> *key, QByteArray *opened)
{
    // No password opens a damaged header or an absurd cost: say so before one is asked for.
    const SealedRecords records = readProtectedRecords(files.recordFile);
    if (!records.data) {
        dialogs.showMessage(QCoreApplication::translate("StartupText", "%1. Tresmora will close.")
                                .arg(records.problem));
        return EntryCheck::Refused;
    }
    QByteArray entry = askSecret(dialogs, StartupText::Caption(), StartupText::InputEntry());
    const EntryOpening check = openProtectedRecords(entry, records, deriveKeyWhileBusy);
    if (check.outcome == EntryOpening::NoMemory) {
        dialogs.showMessage(QCoreApplication::translate("StartupText", "%1 Tresmora will close.")
                                .arg(KeyText::NoMemory()));
        return EntryCheck::Refused;
    }
    if (check.outcome != EntryOpening::Opened) {
        dialogs.beep();
        dialogs.showMessage(StartupText::Incorrect());
        return EntryCheck::Refused;
    }
    RemoveLeftoverEntryFile(dialogs, files);
    if (key)
        *key = check.key;
    if (opened)
        *opened = *check.opened;
    return EntryCheck::Unlocked;
}

// A record file found without its entry-password file would be replaced by the default one:
// keep it aside first. Returns false when it exists but could not be kept.
bool KeepOrphanRecordFile(Dialogs &dialogs, const DataFiles &files, QString *backupName)
{
    if (!QFile::exists(files.recordFile))
        return true;
    QString error;
    const std::optional<QByteArray> data = readRegularFile(files.recordFile, &error);
    if (!data) {
        dialogs.showMessage(
            QCoreApplication::translate("StartupText",
                                        "Cannot read \"%1\" to keep it: %2. Tresmora will close.")
                .arg(files.recordFile, error));
        return false;
    }
    *backupName = writeBackupCopy(files.recordFile, *data);
    if (backupName->isEmpty()) {
        dialogs.showMessage(
            QCoreApplication::translate(
                "StartupText", "Cannot keep a copy of \"%1\" beside it. Tresmora will close.")
                .arg(files.recordFile));
        return false;
    }
    return true;
}

EntryCheck FirstRunSetup(Dialogs &dialogs, const DataFiles &files)
{
    dialogs.showMessage(StartupText::Welcome());
    QByteArray first;
    for (;;) {
        first = askSecret(dialogs, StartupText::Caption(), StartupText::SetEntry());
        QByteArray second = askSecret(dialogs, StartupText::Caption(), StartupText::ReInput());
        const QString refusal = SetupRefusal(first, second);
        wipe(second);
        if (refusal.isEmpty())
            break;
        wipe(first);
        dialogs.showMessage(refusal);
    }

    QString backupName;
    if (!KeepOrphanRecordFile(dialogs, files, &backupName)) {
        wipe(first);
        return EntryCheck::Refused;
    }
    const WriteResult entryWritten = WriteEntryPassword(first, files.entryFile);
    wipe(first);
    if (entryWritten != WriteResult::Written) {
        dialogs.showMessage(cannotWrite(files.entryFile, entryWritten, false));
        return EntryCheck::Refused;
    }
    const WriteResult recordsWritten =
        writeFileAtomically(files.recordFile, defaultRecordFile(LineKey()));
    if (recordsWritten != WriteResult::Written) {
        dialogs.showMessage(cannotWrite(files.recordFile, recordsWritten, !backupName.isEmpty()));
        return EntryCheck::Refused;
    }
    if (!backupName.isEmpty()) {
        dialogs.showMessage(QCoreApplication::translate(
                                "StartupText", "\"%1\" was found without \"%2\". It is kept as "
                                               "\"%3\", and a new, empty \"%1\" is started.")
                                .arg(files.recordFile, files.entryFile, backupName));
    }
    return EntryCheck::Unlocked;
}

} // namespace

QByteArray Trimmed(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && uchar(text[begin]) <= 32)
        ++begin;
    while (end > begin && uchar(text[end - 1]) <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString SetupRefusal(const QByteArray &first, const QByteArray &second)
{
    if (first != second)
        return StartupText::Different();
    if (Trimmed(first).isEmpty())
        return StartupText::Empty();
    if (first.contains(' '))
        return StartupText::HasSpace();
    return {};
}

EntryCheck CheckEntry(Dialogs &dialogs, const DataFiles &files,
                      std::shared_ptr<const ProtectionKey> *key, QByteArray *opened)
{
    // A protected record file needs no entry-password file, and is never taken for an orphan.
    if (RecordFileProtected(files))
        return UnlockProtected(dialogs, files, key, opened);
    return QFile::exists(files.entryFile) ? Unlock(dialogs, files) : FirstRunSetup(dialogs, files);
}

EntryCheck CheckUnlock(Dialogs &dialogs, const DataFiles &files,
                       std::shared_ptr<const ProtectionKey> *key, QByteArray *opened,
                       QByteArray *given)
{
    QByteArray entry = given ? std::exchange(*given, QByteArray()) : QByteArray();
    const bool isProtected = RecordFileProtected(files);
    SealedRecords records;
    if (isProtected) {
        records = readProtectedRecords(files.recordFile);
        if (!records.data) {
            dialogs.showMessage(records.problem + QLatin1Char('.'));
            return EntryCheck::Refused;
        }
    }

    // Without the entry-password file no password can be checked, however often it is typed.
    if (!isProtected && !QFile::exists(files.entryFile)) {
        wipe(entry);
        return dialogs.choose(StartupText::NoEntryFile(),
                              {StartupText::StayLocked(), StartupText::ExitTresmora()}) == 1
                   ? EntryCheck::Ended
                   : EntryCheck::Refused;
    }

    if (entry.isEmpty())
        entry = askSecret(dialogs, StartupText::Caption(), StartupText::InputEntry());
    // No stored password is empty: an empty entry is the box cancelled, and the lock stays.
    if (entry.isEmpty())
        return EntryCheck::Refused;

    const EntryOpening check = isProtected
                                   ? openProtectedRecords(entry, records, deriveKeyWhileBusy)
                                   : checkEntryFile(entry, files.entryFile);
    if (check.outcome == EntryOpening::NoMemory) {
        dialogs.showMessage(KeyText::NoMemory());
        return EntryCheck::Refused;
    }
    if (check.outcome == EntryOpening::Failed) {
        dialogs.showMessage(check.problem + QLatin1Char('.'));
        return EntryCheck::Refused;
    }
    if (check.outcome == EntryOpening::Opened) {
        if (key && check.key)
            *key = check.key;
        if (opened && check.opened)
            *opened = *check.opened;
        return EntryCheck::Unlocked;
    }
    dialogs.beep();
    dialogs.showMessage(StartupText::Incorrect());
    return EntryCheck::Refused;
}
