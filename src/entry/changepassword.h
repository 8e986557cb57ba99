#pragma once

#include "entry/entrypassword.h"
#include "entry/protection.h"

#include <QCoreApplication>
#include <QString>

class Dialogs;

namespace ChangePasswordText
{
inline QString Caption()
{
    return QCoreApplication::translate("ChangePasswordText", "Tresmora");
}
inline QString InputNew()
{
    return QCoreApplication::translate("ChangePasswordText", "Input New Entry Password");
}
inline QString ReInputNew()
{
    return QCoreApplication::translate("ChangePasswordText", "Re-input New Entry Password");
}
inline QString Blank()
{
    return QCoreApplication::translate("ChangePasswordText", "New password cannot be blank.");
}
inline QString HasSpace()
{
    return QCoreApplication::translate("ChangePasswordText",
                                       "New Password cannot have sapce character.");
}
inline QString Different()
{
    return QCoreApplication::translate("ChangePasswordText",
                                       "New Entry Passwords are different, input again.");
}
inline QString OpenError()
{
    return QCoreApplication::translate("ChangePasswordText",
                                       "Open File error while changing password");
}
inline QString WriteError()
{
    return QCoreApplication::translate(
        "ChangePasswordText",
        "Write File error while changing password; the previous entry password stays in force.");
}
} // namespace ChangePasswordText

// Replaces the entry password for the next start. The current one is not asked for: the user
// has passed the entry check already.
void ChangeEntryPassword(Dialogs &dialogs, const QString &path = EntryPasswordFile);

// The same, and while the records are protected they are sealed under a key made from the new
// password and a new salt, in one atomic write, instead of writing the entry-password file.
void ChangeEntryPassword(Dialogs &dialogs, ProtectedRecords records,
                         const QString &path = EntryPasswordFile);
