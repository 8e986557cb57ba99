#pragma once

#include <QString>

class UserSettings;

// Which data folders were protected when this computer last used them, kept as one list in the
// user's options file ("[Protected] Folders=..."), by each folder's absolute path with symbolic
// links resolved. A start that finds one of them plain can then say that its record file was
// replaced, which the folder alone cannot tell. Belongs to the computer, like the options.
bool folderWasProtected(const UserSettings &settings, const QString &folder);
// Remembers whether folder is protected now; false when the options file could not be written.
bool rememberFolderProtection(const UserSettings &settings, const QString &folder,
                              bool isProtected);
