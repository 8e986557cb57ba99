#include "entry/protection.h"

#include "entry/keyderivation.h"
#include "entry/secret.h"
#include "entry/startup.h"
#include "entry/strengthnotice.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <QFile>

namespace
{

QByteArray askEntryPassword(Dialogs &dialogs)
{
    QString typed = dialogs.inputBox(StartupText::Caption, StartupText::InputEntry);
    QByteArray entry = toBytes(typed);
    wipe(typed);
    return entry;
}

void refuse(Dialogs &dialogs)
{
    dialogs.beep();
    dialogs.showMessage(StartupText::Incorrect);
}

// Whether entry makes the key the records are protected with.
enum class Match { Right, Wrong, NoMemory };
Match matchesKey(const QByteArray &entry, const ProtectionKey &key)
{
    // No stored password is empty: a cancelled box is wrong without the long derivation.
    if (entry.isEmpty())
        return Match::Wrong;
    const auto typed = deriveKeyWhileBusy(entry, key.parameters());
    if (!typed)
        return Match::NoMemory;
    return typed->sameKey(key) ? Match::Right : Match::Wrong;
}

} // namespace

bool SaveRecordsUnder(ProtectedRecords records, std::shared_ptr<const ProtectionKey> key)
{
    auto previous = records.file.protection();
    records.file.setProtection(std::move(key));
    if (records.file.SaveRecordFile(records.tables))
        return true;
    records.file.setProtection(std::move(previous));
    return false;
}

void ProtectFiles(Dialogs &dialogs, ProtectedRecords records, const QString &entryFile)
{
    if (records.file.protection() ||
        !dialogs.confirm(strengthNoticeFor(entryFile) + ProtectionText::ExplainOn))
        return;
    QByteArray entry = askEntryPassword(dialogs);
    QString error;
    auto stored = ReadEntryPassword(entryFile, &error);
    if (!stored) {
        wipe(entry);
        dialogs.showMessage(QStringLiteral("Cannot read \"%1\": %2. The files are not protected.")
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
        dialogs.showMessage(KeyText::NoMemory + QStringLiteral(" The files are not protected."));
        return;
    }
    if (!SaveRecordsUnder(records, key))
        return;
    QFile old(entryFile);
    if (old.exists() && !old.remove())
        dialogs.showMessage(QStringLiteral("The records are protected, but \"%1\" could not be "
                                           "removed: %2. Tresmora tries again at the next start.")
                                .arg(entryFile, old.errorString()));
}

void UnprotectFiles(Dialogs &dialogs, ProtectedRecords records, const QString &entryFile)
{
    const auto current = records.file.protection();
    if (!current || !dialogs.confirm(ProtectionText::ConfirmOff))
        return;
    QByteArray entry = askEntryPassword(dialogs);
    const Match match = matchesKey(entry, *current);
    if (match != Match::Right) {
        wipe(entry);
        if (match == Match::NoMemory)
            dialogs.showMessage(KeyText::NoMemory + QStringLiteral(" The files stay protected."));
        else
            refuse(dialogs);
        return;
    }
    const WriteResult written = WriteEntryPassword(entry, entryFile);
    wipe(entry);
    if (written != WriteResult::Written) {
        dialogs.showMessage(
            QStringLiteral("Cannot write \"%1\". The files stay protected.").arg(entryFile));
        return;
    }
    // Back to the state before: the protected file alone.
    if (!SaveRecordsUnder(records, nullptr))
        QFile::remove(entryFile);
}
