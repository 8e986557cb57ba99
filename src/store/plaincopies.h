#pragma once

#include "store/protectedfile.h"

#include <QString>
#include <QStringList>

// The copies of the record file beside it that are not protected: the program's own numbered
// backups ("Info.trm.1.bak") and the conflict copies a sync program left. They hold every record
// in plain, so switching protection on names them.
QStringList plainCopiesBeside(const QString &recordFile);

// Rewrites the copy at path sealed under key, in one atomic write, owner-only; false when it
// could not be read or written (it is then left as it was).
bool sealCopy(const QString &path, const ProtectionKey &key);
