#pragma once

#include "keeper/entrycheck.h"
#include "store/protectedfile.h"

#include <QString>

#include <QCoreApplication>
#include <memory>

class Dialogs;

// The entry check at start: unlocking a protected record file with the key the entry password
// makes, unlocking against the entry-password file, or the first-run set-up that chooses the
// password and writes both data files.

namespace StartupText
{
inline QString Caption()
{
    return QCoreApplication::translate("StartupText", "Tresmora");
}
inline QString InputEntry()
{
    return QCoreApplication::translate("StartupText", "Input Entry Password");
}
inline QString Incorrect()
{
    return EntryCheckText::Incorrect();
}
inline QString Welcome()
{
    return QCoreApplication::translate("StartupText",
                                       "Welcome to Tresmora. Set your Entry Password please. "
                                       "Password cannot be empty or have space character.");
}
inline QString SetEntry()
{
    return QCoreApplication::translate("StartupText", "Set your Entry Password please. ");
}
inline QString ReInput()
{
    return QCoreApplication::translate("StartupText", "Re-input Entry Password to confirm.");
}
inline QString Different()
{
    return QCoreApplication::translate("StartupText", "Passwords are different. Re-input please.");
}
inline QString Empty()
{
    return QCoreApplication::translate("StartupText", "Password cannot be empty.");
}
inline QString HasSpace()
{
    return QCoreApplication::translate("StartupText", "Password cannot have space character.");
}
inline QString NoEntryFile()
{
    return QCoreApplication::translate(
        "StartupText",
        "user.dat, which holds the entry password, is no longer in the data folder, so Tresmora "
        "cannot check the entry password and stays locked. Your changes were saved before the "
        "lock.\n\nTo go on, exit Tresmora and start it again.");
}
inline QString StayLocked()
{
    return QCoreApplication::translate("StartupText", "Stay Locked");
}
inline QString ExitTresmora()
{
    return QCoreApplication::translate("StartupText", "Exit Tresmora");
}
} // namespace StartupText

struct DataFiles {
    QString entryFile = QStringLiteral("user.dat");
    QString recordFile = QStringLiteral("Info.trm");
};

enum class EntryCheck {
    Unlocked, // go on: the record file may be loaded
    Refused,  // wrong password or a file that could not be read or written: the program ends
    Ended,    // the user chose to end the program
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
// and *key receives it, *opened the bytes it opened. Given a non-empty *entry (typed where the
// window shows it is locked), that is checked instead of asking, and wiped. Ended when the
// entry-password file is gone and the user chose to end the program.
EntryCheck CheckUnlock(Dialogs &dialogs, const DataFiles &files = {},
                       std::shared_ptr<const ProtectionKey> *key = nullptr,
                       QByteArray *opened = nullptr, QByteArray *entry = nullptr);

// Whether a set-up entry is refused, and with which message (empty when accepted).
QString SetupRefusal(const QByteArray &first, const QByteArray &second);

// Leading and trailing bytes 0 to 32 removed.
QByteArray Trimmed(const QByteArray &text);
