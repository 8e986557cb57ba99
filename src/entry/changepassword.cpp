#include "entry/changepassword.h"

#include "entry/secret.h"
#include "entry/startup.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace
{
QByteArray askTrimmed(Dialogs &dialogs, const QString &prompt)
{
    QString typed = dialogs.inputBox(ChangePasswordText::Caption, prompt);
    QByteArray bytes = toBytes(typed);
    wipe(typed);
    QByteArray trimmed = Trimmed(bytes);
    wipe(bytes);
    return trimmed;
}
} // namespace

void ChangeEntryPassword(Dialogs &dialogs, const QString &path)
{
    QByteArray entry = askTrimmed(dialogs, ChangePasswordText::InputNew);
    if (entry.isEmpty()) {
        dialogs.showMessage(ChangePasswordText::Blank);
        return;
    }
    if (entry.contains(' ')) {
        wipe(entry);
        dialogs.showMessage(ChangePasswordText::HasSpace);
        return;
    }
    QByteArray confirmation = askTrimmed(dialogs, ChangePasswordText::ReInputNew);
    const bool same = entry == confirmation;
    wipe(confirmation);
    if (!same) {
        wipe(entry);
        dialogs.showMessage(ChangePasswordText::Different);
        return;
    }
    const WriteResult result = WriteEntryPassword(entry, path);
    wipe(entry);
    if (result == WriteResult::OpenFailed)
        dialogs.showMessage(ChangePasswordText::OpenError);
    else if (result == WriteResult::WriteFailed)
        dialogs.showMessage(ChangePasswordText::WriteError);
}
