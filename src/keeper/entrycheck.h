#pragma once

#include "store/protectedfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The check of a typed entry password, for every front end: against the entry-password file
// beside a plain record file, or by the key it makes opening a protected one. The front end asks
// for the password and says the outcome in its own way; the texts are shared.

namespace EntryCheckText
{
inline QString Incorrect()
{
    return QCoreApplication::translate("StartupText", "Entry Password Incorrect");
}
// %1: the file, %2: why.
inline QString CannotRead()
{
    return QCoreApplication::translate("EntryCheckText", "Cannot read \"%1\": %2");
}
inline QString CannotOpen()
{
    return QCoreApplication::translate("EntryCheckText", "Cannot open \"%1\": %2");
}
} // namespace EntryCheckText

namespace KeyText
{
inline QString NoMemory()
{
    return QCoreApplication::translate(
        "KeyText", "There is not enough memory to make the key from the entry password.");
}
} // namespace KeyText

struct EntryOpening {
    enum Outcome {
        Opened,    // the password is right
        Incorrect, // wrong, or empty (no stored password is)
        Failed,    // a file could not be read: problem says which and why, without a full stop
        NoMemory,  // the key derivation found too little memory
    };
    Outcome outcome = Incorrect;
    QString problem;
    // For a protected file: the key that opened it and the very bytes it opened.
    std::shared_ptr<const ProtectionKey> key;
    std::optional<QByteArray> opened;
};

// Whether the record file is protected; one that cannot be read is left to the other paths,
// which name the error.
bool recordFileProtected(const QString &recordFile);

// Compares entry with the password stored in entryFile in constant time, then wipes entry.
EntryOpening checkEntryFile(QByteArray &entry, const QString &entryFile);

// A protected record file as read before any password is asked for: a damaged header or an
// absurd cost is refused at once, since no password opens it.
struct SealedRecords {
    std::optional<QByteArray> data; // none: problem says why
    KeyParameters parameters;
    QString problem;
};
SealedRecords readProtectedRecords(const QString &recordFile);

// Makes a key: the window's runs on a thread of its own behind a busy cursor.
using KeyDerivation = std::function<std::shared_ptr<const ProtectionKey>(
    const QByteArray &password, const KeyParameters &parameters)>;
// Derives the key of entry (wiped then) and tries it on the records read. An empty entry is
// wrong without the long derivation.
EntryOpening openProtectedRecords(QByteArray &entry, const SealedRecords &records,
                                  const KeyDerivation &derive);

// Byte-for-byte equality whose time does not depend on where the first difference lies.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);
