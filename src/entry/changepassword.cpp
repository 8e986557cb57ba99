#include "entry/changepassword.h"

#include "entry/keyderivation.h"
#include "entry/secret.h"
#include "entry/startup.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include <QCoreApplication>

namespace
{
QByteArray askTrimmed(Dialogs &dialogs, const QString &prompt)
{
    QByteArray bytes = askSecret(dialogs, ChangePasswordText::Caption(), prompt);
    QByteArray trimmed = Trimmed(bytes);
    wipe(bytes);
    return trimmed;
}

// The new password, asked for twice; empty when it was refused, with the reason shown.
QByteArray askNewPassword(Dialogs &dialogs)
{
    QByteArray entry = askTrimmed(dialogs, ChangePasswordText::InputNew());
    if (entry.isEmpty()) {
        dialogs.showMessage(ChangePasswordText::Blank());
        return {};
    }
    if (entry.contains(' ')) {
        wipe(entry);
        dialogs.showMessage(ChangePasswordText::HasSpace());
        return {};
    }
    QByteArray confirmation = askTrimmed(dialogs, ChangePasswordText::ReInputNew());
    const bool same = entry == confirmation;
    wipe(confirmation);
    if (!same) {
        wipe(entry);
        dialogs.showMessage(ChangePasswordText::Different());
        return {};
    }
    return entry;
}

void WriteNewPassword(Dialogs &dialogs, QByteArray &entry, const QString &path)
{
    const WriteResult result = WriteEntryPassword(entry, path);
    wipe(entry);
    if (result == WriteResult::OpenFailed)
        dialogs.showMessage(ChangePasswordText::OpenError());
    else if (result == WriteResult::WriteFailed)
        dialogs.showMessage(ChangePasswordText::WriteError());
}

} // namespace

void ChangeEntryPassword(Dialogs &dialogs, const QString &path)
{
    QByteArray entry = askNewPassword(dialogs);
    if (!entry.isEmpty())
        WriteNewPassword(dialogs, entry, path);
}

void ChangeEntryPassword(Dialogs &dialogs, ProtectedRecords records, const QString &path)
{
    QByteArray entry = askNewPassword(dialogs);
    if (entry.isEmpty())
        return;
    if (!records.file.protection()) {
        WriteNewPassword(dialogs, entry, path);
        return;
    }
    const auto key = deriveKeyWhileBusy(entry, KeyParameters::fresh(records.cost));
    wipe(entry);
    if (!key) {
        dialogs.showMessage(
            KeyText::NoMemory() +
            QCoreApplication::translate("ChangePasswordText",
                                        " The previous entry password stays in force."));
        return;
    }
    // On failure the record file has said why, and the old key stays with the old file.
    SaveRecordsUnder(records, key);
}
