#pragma once

#include "store/protectedfile.h"

#include <QString>
#include <QStringList>

// The files beside the record file that hold records or the entry password in plain: every file
// of the folder whose name starts with the stem of the record file or of the entry-password file
// ("Info", "user") other than those two, a regular file of text that is not sealed. That takes in
// the program's numbered backups ("Info.trm.1.bak"), merged conflict copies ("....merged"), a
// sync program's conflict copies of the record file, of a backup and of the entry-password file,
// whatever each sync program calls them. Switching protection on names them: numbered backups
// first in their order, then the rest by name.
QStringList plainCopiesBeside(const QString &recordFile,
                              const QString &entryFile = QStringLiteral("user.dat"));

// Rewrites the copy at path sealed under key, in one atomic write, owner-only; false when it
// could not be read or written (it is then left as it was).
bool sealCopy(const QString &path, const ProtectionKey &key);
