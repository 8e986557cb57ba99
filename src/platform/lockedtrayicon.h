#pragma once

#include <QIcon>

class QSystemTrayIcon;

// The tray icon's picture while the records are locked: the picture with a padlock drawn into
// its lower right corner, drawn anew at every size a tray asks for (16 to 128 pixels) rather than
// scaled, so it stays sharp and readable on light and dark panels.
QIcon withPadlock(const QIcon &picture);

// Shows the locked or the usual picture on the tray icon; the usual one is the picture the icon
// had at the first call.
void showLockOnTray(QSystemTrayIcon *tray, bool locked);
