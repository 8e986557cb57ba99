#pragma once

#include "entry/entrypassword.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/tables.h"

#include <QString>

#include <memory>

class Dialogs;

// Protection: the record file encrypted under a key made from the entry password, with no
// entry-password file beside it. Switched on and off from the File menu.

namespace ProtectionText
{
inline const QString ExplainOn = QStringLiteral(
    "Protecting the files encrypts Info.trm with a key made from your entry password and removes "
    "user.dat, which holds the entry password. From then on only the entry password opens your "
    "records.\n\nIf you forget the entry password, the records can never be recovered, not even "
    "from user.dat.\n\nProtect the files now?");
inline const QString ConfirmOff = QStringLiteral(
    "Stop protecting the files? Info.trm and user.dat will again be only scrambled, and anyone "
    "who can read the data folder can read every password in them.");
} // namespace ProtectionText

// The records as the protection commands rewrite them: the record file, the tables it saves, and
// the cost of the keys made for new files.
struct ProtectedRecords {
    RecordFile &file;
    const RecordTables &tables;
    KeyCost cost = {};
};

// Asks for the entry password once more and, when it is right, writes the protected record file
// and then removes the entry-password file. A wrong password changes nothing.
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
