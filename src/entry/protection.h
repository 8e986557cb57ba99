#pragma once

#include "entry/entrypassword.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/tables.h"

#include <QString>

#include <QCoreApplication>
#include <memory>

class Dialogs;

// Protection: the record file encrypted under a key made from the entry password, with no
// entry-password file beside it. Switched on and off from the File menu.

namespace ProtectionText
{
inline QString ExplainOnReasons()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "Protecting the files encrypts Info.trm with a key made from your entry password and "
        "removes user.dat, which holds the entry password. From then on only the entry password "
        "opens your records.\n\nIf you forget the entry password, the records can never be "
        "recovered, not even from user.dat.");
}
inline QString ExplainOn()
{
    return ExplainOnReasons() +
           QCoreApplication::translate("ProtectionText", "\n\nProtect the files now?");
}
inline QString PlainCopies()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "These copies of your records in the data folder are not protected, so anyone who can read "
        "the folder can read every password in them:\n\n%1\n\nSeal them under the new key as well "
        "(they then open with the entry password, as Info.trm does), or delete them?");
}
inline QString SealThem()
{
    return QCoreApplication::translate("ProtectionText", "Protect and Seal Them");
}
inline QString DeleteThem()
{
    return QCoreApplication::translate("ProtectionText", "Protect and Delete Them");
}
inline QString Cancel()
{
    return QCoreApplication::translate("ProtectionText", "Cancel");
}
inline QString NotSealed()
{
    return QCoreApplication::translate("ProtectionText",
                                       "The records are protected, but these copies could not be "
                                       "sealed and are left unprotected:\n\n%1");
}
inline QString NotDeleted()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "The records are protected, but these copies could not be deleted:\n\n%1");
}
inline QString OtherPasswordElsewhere()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "The files were protected with another entry password on another computer, so Info File no "
        "longer opens with the one this window was unlocked with.");
}
inline QString ProtectedElsewhere()
{
    return QCoreApplication::translate(
        "ProtectionText", "The files were protected with the entry password on another computer, "
                          "so Info File can no longer be read without it.");
}
inline QString Unsealed()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "Info.trm was replaced by an unprotected file while your files are protected. Anyone who "
        "can write into the data folder can make such a file, so Tresmora does not show it unless "
        "you say so.\n\nKeep your own protected version (the unprotected file is then kept beside "
        "it as a backup, sealed under your entry password), or switch protection off and take the "
        "unprotected file?");
}
inline QString KeepMine()
{
    return QCoreApplication::translate("ProtectionText", "Keep My Version");
}
inline QString TakeIt()
{
    return QCoreApplication::translate("ProtectionText", "Switch Off and Take It");
}
inline QString TookUnprotected()
{
    return QCoreApplication::translate(
        "ProtectionText", "Protection is switched off and the unprotected Info.trm is shown. Your "
                          "protected version is kept as \"%1\"; it opens with the entry password.");
}
inline QString NoLongerProtected()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "Info.trm in this data folder was protected when Tresmora last used it on this computer, "
        "but now it is not: it was replaced by an unprotected file, which anyone who can write "
        "into the folder could have made. Check its items before you trust them, and switch "
        "protection on again from the File menu if you want it.");
}
inline QString NoLongerProtectedNoEntryFile()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "Info.trm in this data folder was protected when Tresmora last used it on this computer, "
        "but now it is not, and user.dat is gone: the files were replaced, by a sync tool or by "
        "anyone who can write into the folder.\n\nSetting up anew starts a new, empty Info.trm "
        "under a new entry password and keeps the unprotected file beside it as a backup. Exit "
        "to look at the folder first, for example to put your protected Info.trm back.");
}
inline QString SetUpAnew()
{
    return QCoreApplication::translate("ProtectionText", "Set Up Anew");
}
inline QString ConfirmOff()
{
    return QCoreApplication::translate(
        "ProtectionText",
        "Stop protecting the files? Info.trm and user.dat will again be only scrambled, and anyone "
        "who can read the data folder can read every password in them.");
}
} // namespace ProtectionText

// The text of the box that asks before protecting: why, what it means, and the plain copies of
// the records found beside the record file, if any.
QString explainSwitchOn(const QStringList &plainCopies);

// The records as the protection commands rewrite them: the record file, the tables it saves, and
// the cost of the keys made for new files.
struct ProtectedRecords {
    RecordFile &file;
    const RecordTables &tables;
    KeyCost cost = {};
};

// Asks for the entry password once more and, when it is right, writes the protected record file
// and then removes the entry-password file. A wrong password changes nothing. Plain copies of the
// records beside the file are named first, and sealed under the new key or deleted as the user
// chooses.
void ProtectFiles(Dialogs &dialogs, ProtectedRecords records,
                  const QString &entryFile = EntryPasswordFile);

// Asks for the entry password once more and, when it is right, writes the entry-password file and
// then the plain record file. A wrong password changes nothing.
void UnprotectFiles(Dialogs &dialogs, ProtectedRecords records,
                    const QString &entryFile = EntryPasswordFile);

// The record file's step of a switch: the tables saved under key (none: plain), in one atomic
// write. When it fails the file and the protection stay as they were, and the record file has
// said why. A switch cut short between its two steps leaves both files, which the start-up opens
// with the same password as before.
bool SaveRecordsUnder(ProtectedRecords records, std::shared_ptr<const ProtectionKey> key);

// A plain record file was put in place of the protected one: asks for the entry password and,
// when it is right, keeps the records shown aside as a backup sealed under the key (*keptAs),
// writes the entry-password file again and drops the key, so that the plain file can be shown.
// A wrong password or a failed write changes nothing and returns false.
bool TakeUnprotectedFile(Dialogs &dialogs, ProtectedRecords records, QString *keptAs,
                         const QString &entryFile = EntryPasswordFile);

// Whether entry makes the key the records are protected with.
enum class KeyMatch { Right, Wrong, NoMemory };
KeyMatch matchesKey(const QByteArray &entry, const ProtectionKey &key);
