#include "entry/protection.h"

#include "entry/keyderivation.h"
#include "entry/secret.h"
#include "entry/startup.h"
#include "entry/strengthnotice.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include "store/plaincopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QByteArray askEntryPassword(Dialogs &dialogs)
{
    return askSecret(dialogs, StartupText::Caption(), StartupText::InputEntry());
}

void refuse(Dialogs &dialogs)
{
    dialogs.beep();
    dialogs.showMessage(StartupText::Incorrect());
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << u'"' + name + u'"';
    return quoted.join(u'\n');
}

enum class CopiesChoice { Seal, Delete, NotProtecting };

// The box before protecting, led by the entry password's strength: a plain question, or, with
// plain copies beside the file, the question what to do with them.
CopiesChoice askBeforeProtecting(Dialogs &dialogs, const QString &strength,
                                 const QStringList &plainCopies)
{
    const QString text = strength + explainSwitchOn(plainCopies);
    if (plainCopies.isEmpty())
        return dialogs.confirm(text) ? CopiesChoice::Seal : CopiesChoice::NotProtecting;
    switch (dialogs.choose(text, {ProtectionText::SealThem(), ProtectionText::DeleteThem(),
                                  ProtectionText::Cancel()})) {
    case 0:
        return CopiesChoice::Seal;
    case 1:
        return CopiesChoice::Delete;
    default:
        return CopiesChoice::NotProtecting;
    }
}

void settleCopies(Dialogs &dialogs, const QString &recordFile, const QStringList &copies,
                  CopiesChoice choice, const ProtectionKey &key)
{
    const QDir folder = QFileInfo(recordFile).absoluteDir();
    QStringList failed;
    for (const QString &name : copies) {
        const QString path = folder.filePath(name);
        const bool done = choice == CopiesChoice::Seal ? sealCopy(path, key) : QFile::remove(path);
        if (!done)
            failed << name;
    }
    if (failed.isEmpty())
        return;
    dialogs.showMessage(
        (choice == CopiesChoice::Seal ? ProtectionText::NotSealed() : ProtectionText::NotDeleted())
            .arg(quotedList(failed)));
}

} // namespace

QString explainSwitchOn(const QStringList &plainCopies)
{
    if (plainCopies.isEmpty())
        return ProtectionText::ExplainOn();
    return ProtectionText::ExplainOnReasons() + QStringLiteral("\n\n") +
           ProtectionText::PlainCopies().arg(quotedList(plainCopies));
}

KeyMatch matchesKey(const QByteArray &entry, const ProtectionKey &key)
{
    // No stored password is empty: a cancelled box is wrong without the long derivation.
    if (entry.isEmpty())
        return KeyMatch::Wrong;
    const auto typed = deriveKeyWhileBusy(entry, key.parameters());
    if (!typed)
        return KeyMatch::NoMemory;
    return typed->sameKey(key) ? KeyMatch::Right : KeyMatch::Wrong;
}

bool SaveRecordsUnder(ProtectedRecords records, std::shared_ptr<const ProtectionKey> key)
{
    return records.file.saveUnder(records.tables, std::move(key));
}

void ProtectFiles(Dialogs &dialogs, ProtectedRecords records, const QString &entryFile)
{
    if (records.file.protection())
        return;
    const QStringList plainCopies = plainCopiesBeside(records.file.path());
    const CopiesChoice choice =
        askBeforeProtecting(dialogs, strengthNoticeFor(entryFile), plainCopies);
    if (choice == CopiesChoice::NotProtecting)
        return;
    QByteArray entry = askEntryPassword(dialogs);
    QString error;
    auto stored = ReadEntryPassword(entryFile, &error);
    if (!stored) {
        wipe(entry);
        dialogs.showMessage(
            QCoreApplication::translate("ProtectionText",
                                        "Cannot read \"%1\": %2. The files are not protected.")
                .arg(entryFile, error));
        return;
    }
    const bool right = !stored->isEmpty() && constantTimeEquals(entry, *stored);
    wipe(*stored);
    if (!right) {
        wipe(entry);
        refuse(dialogs);
        return;
    }
    const auto key = deriveKeyWhileBusy(entry, KeyParameters::fresh(records.cost));
    wipe(entry);
    if (!key) {
        dialogs.showMessage(
            KeyText::NoMemory() +
            QCoreApplication::translate("ProtectionText", " The files are not protected."));
        return;
    }
    if (!SaveRecordsUnder(records, key))
        return;
    QFile old(entryFile);
    if (old.exists() && !old.remove())
        dialogs.showMessage(
            QCoreApplication::translate("ProtectionText",
                                        "The records are protected, but \"%1\" could not be "
                                        "removed: %2. Tresmora tries again at the next start.")
                .arg(entryFile, old.errorString()));
    settleCopies(dialogs, records.file.path(), plainCopies, choice, *key);
}

// Asks for the entry password the held key was made from; none, after saying why, when the
// typed one is wrong or its key cannot be made.
static std::optional<QByteArray> askPasswordOfKey(Dialogs &dialogs, const ProtectionKey &key)
{
    QByteArray entry = askEntryPassword(dialogs);
    const KeyMatch match = matchesKey(entry, key);
    if (match == KeyMatch::Right)
        return entry;
    wipe(entry);
    if (match == KeyMatch::NoMemory)
        dialogs.showMessage(
            KeyText::NoMemory() +
            QCoreApplication::translate("ProtectionText", " The files stay protected."));
    else
        refuse(dialogs);
    return std::nullopt;
}

bool TakeUnprotectedFile(Dialogs &dialogs, ProtectedRecords records, QString *keptAs,
                         const QString &entryFile)
{
    const auto current = records.file.protection();
    if (!current)
        return false;
    std::optional<QByteArray> typed = askPasswordOfKey(dialogs, *current);
    if (!typed)
        return false;
    QByteArray &entry = *typed;
    // The version shown goes aside first, sealed while the key is still held.
    *keptAs = records.file.keepTablesAside(records.tables);
    if (keptAs->isEmpty()) {
        wipe(entry);
        dialogs.showMessage(QCoreApplication::translate(
            "ProtectionText", "Your protected version could not be kept beside Info File. The "
                              "files stay protected."));
        return false;
    }
    const WriteResult written = WriteEntryPassword(entry, entryFile);
    wipe(entry);
    if (written != WriteResult::Written) {
        dialogs.showMessage(QCoreApplication::translate(
                                "ProtectionText", "Cannot write \"%1\". The files stay protected.")
                                .arg(entryFile));
        return false;
    }
    records.file.setProtection(nullptr);
    return true;
}

void UnprotectFiles(Dialogs &dialogs, ProtectedRecords records, const QString &entryFile)
{
    const auto current = records.file.protection();
    if (!current || !dialogs.confirm(ProtectionText::ConfirmOff()))
        return;
    std::optional<QByteArray> typed = askPasswordOfKey(dialogs, *current);
    if (!typed)
        return;
    QByteArray &entry = *typed;
    const WriteResult written = WriteEntryPassword(entry, entryFile);
    wipe(entry);
    if (written != WriteResult::Written) {
        dialogs.showMessage(QCoreApplication::translate(
                                "ProtectionText", "Cannot write \"%1\". The files stay protected.")
                                .arg(entryFile));
        return;
    }
    // Back to the state before: the protected file alone.
    if (!SaveRecordsUnder(records, nullptr))
        QFile::remove(entryFile);
}
