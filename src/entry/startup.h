#pragma once

#include "keeper/entrycheck.h"
#include "store/protectedfile.h"

#include <QString>

#include <memory>

class Dialogs;

// The entry check at start: unlocking a protected record file with the key the entry password
// makes, unlocking against the entry-password file, or the first-run set-up that chooses the
// password and writes both data files.

namespace StartupText
{
inline const QString Caption = QStringLiteral("Tresmora");
inline const QString InputEntry = QStringLiteral("Input Entry Password");
inline const QString Incorrect = EntryCheckText::Incorrect;
inline const QString Welcome =
    QStringLiteral("Welcome to Tresmora. Set your Entry Password please. Password cannot be "
                   "empty or have space character.");
inline const QString SetEntry = QStringLiteral("Set your Entry Password please. ");
inline const QString ReInput = QStringLiteral("Re-input Entry Password to confirm.");
inline const QString Different = QStringLiteral("Passwords are different. Re-input please.");
inline const QString Empty = QStringLiteral("Password cannot be empty.");
inline const QString HasSpace = QStringLiteral("Password cannot have space character.");
} // namespace StartupText

struct DataFiles {
    QString entryFile = QStringLiteral("user.dat");
    QString recordFile = QStringLiteral("Info.trm");
};

enum class EntryCheck {
    Unlocked, // go on: the record file may be loaded
    Refused,  // wrong password or a file that could not be read or written: the program ends
};

// When a protected record file was unlocked, *key receives its key, to be held for the session,
// and *opened the very bytes it opened: the records are loaded from those, not from a file that
// may have been put in place while the box was up.
EntryCheck CheckEntry(Dialogs &dialogs, const DataFiles &files = {},
                      std::shared_ptr<const ProtectionKey> *key = nullptr,
                      QByteArray *opened = nullptr);

// The entry check of an unlock after a lock: the start's box and texts, but nothing in it ends
// the program. Unlocked, or Refused after saying why (a wrong password, a file that cannot be
// read) or quietly on Cancel. A protected record file is checked by the key its header makes,
// and *key receives it, *opened the bytes it opened.
EntryCheck CheckUnlock(Dialogs &dialogs, const DataFiles &files = {},
                       std::shared_ptr<const ProtectionKey> *key = nullptr,
                       QByteArray *opened = nullptr);

// Whether a set-up entry is refused, and with which message (empty when accepted).
QString SetupRefusal(const QByteArray &first, const QByteArray &second);

// Leading and trailing bytes 0 to 32 removed.
QByteArray Trimmed(const QByteArray &text);
