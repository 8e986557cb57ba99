#pragma once

#include <QString>

// The entry that starts Tresmora when the user logs in: an XDG autostart file,
// <config home>/autostart/tresmora.desktop, which every desktop that follows the freedesktop
// autostart convention reads. It starts the launcher, as the menu entry does, so the data folder
// is chosen the same way.
namespace Autostart
{
// The entry's place for a config home ($XDG_CONFIG_HOME, else ~/.config).
QString entryPath(const QString &configHome);
bool isOn(const QString &entry);
// Writes or removes the entry; false when that failed (the state on disk is then unchanged).
bool setOn(const QString &entry, bool on);
} // namespace Autostart
