#pragma once

#include "entry/entrypassword.h"
#include "entry/protection.h"

#include <QString>

class Dialogs;

namespace ChangePasswordText
{
inline const QString Caption = QStringLiteral("Tresmora");
inline const QString InputNew = QStringLiteral("Input New Entry Password");
inline const QString ReInputNew = QStringLiteral("Re-input New Entry Password");
inline const QString Blank = QStringLiteral("New password cannot be blank.");
inline const QString HasSpace = QStringLiteral("New Password cannot have sapce character.");
inline const QString Different = QStringLiteral("New Entry Passwords are different, input again.");
inline const QString OpenError = QStringLiteral("Open File error while changing password");
inline const QString WriteError = QStringLiteral(
    "Write File error while changing password; the previous entry password stays in force.");
} // namespace ChangePasswordText

// Replaces the entry password for the next start. The current one is not asked for: the user
// has passed the entry check already.
void ChangeEntryPassword(Dialogs &dialogs, const QString &path = EntryPasswordFile);

// The same, and while the records are protected they are sealed under a key made from the new
// password and a new salt, in one atomic write, instead of writing the entry-password file.
void ChangeEntryPassword(Dialogs &dialogs, ProtectedRecords records,
                         const QString &path = EntryPasswordFile);
