#include "platform/protectedfolders.h"

#include "platform/owneronly.h"
#include "platform/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString Key = QStringLiteral("Protected/Folders");

QString folderKey(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}
} // namespace

bool folderWasProtected(const UserSettings &settings, const QString &folder)
{
    const QSettings file(settings.path(), QSettings::IniFormat);
    return file.value(Key).toStringList().contains(folderKey(folder));
}

bool rememberFolderProtection(const UserSettings &settings, const QString &folder, bool isProtected)
{
    const QString key = folderKey(folder);
    QSettings file(settings.path(), QSettings::IniFormat);
    QStringList folders = file.value(Key).toStringList();
    if (folders.contains(key) == isProtected)
        return true;
    if (isProtected)
        folders << key;
    else
        folders.removeAll(key);
    makeOwnerOnly(settings.path());
    if (folders.isEmpty())
        file.remove(Key);
    else
        file.setValue(Key, folders);
    file.sync();
    return file.status() == QSettings::NoError;
}
