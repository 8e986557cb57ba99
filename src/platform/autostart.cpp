#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString Autostart::entryPath(const QString &configHome)
{
    return QDir(configHome).filePath(QStringLiteral("autostart/tresmora.desktop"));
}

bool Autostart::isOn(const QString &entry)
{
    return QFileInfo::exists(entry);
}

bool Autostart::setOn(const QString &entry, bool on)
{
    if (!on)
        return !QFileInfo::exists(entry) || QFile::remove(entry);
    if (!QDir().mkpath(QFileInfo(entry).absolutePath()))
        return false;
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tresmora\n"
               "Comment=Keep your log-in records behind one entry password\n"
               "Exec=tresmora-launch\n"
               "Icon=tresmora\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n");
    return file.commit();
}
