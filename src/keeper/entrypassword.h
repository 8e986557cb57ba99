#pragma once

#include "store/safefile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The entry-password file: one scrambled line, the password that unlocks the program.

inline const QString EntryPasswordFile = QStringLiteral("user.dat");

// The password of the file's first line (an empty file reads as an empty line); none when the
// file cannot be opened or read, with the reason in *error.
std::optional<QByteArray> ReadEntryPassword(const QString &path = EntryPasswordFile,
                                            QString *error = nullptr);

// Replaces the file atomically, owner-only, with the one scrambled line of password.
WriteResult WriteEntryPassword(const QByteArray &password, const QString &path = EntryPasswordFile);
