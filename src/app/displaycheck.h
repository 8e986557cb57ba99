#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Whether a window can be shown at all, decided before the application object exists. Qt ends a
// program whose platform plug-in cannot start with an abort and a message about plug-ins that
// a user launching from a menu never sees and cannot act on; a Wayland session without Qt's
// Wayland plug-in (the package qt6-wayland) and without an X server is the common case.
struct DisplayCheck {
    // A platform list for QT_QPA_PLATFORM that can start where Qt's own choice cannot, or empty
    // to leave the choice to Qt.
    QByteArray platforms;
    // What to tell the user on stderr when no platform can start; empty when one can.
    QString problem;
};

// platformGiven: -platform on the command line. pluginInstalled answers for "xcb" and "wayland".
DisplayCheck checkDisplay(const QProcessEnvironment &env, bool platformGiven,
                          const std::function<bool(const QString &)> &pluginInstalled);

// True when Qt's platform plug-in of that name is installed where this Qt looks for it.
bool platformPluginInstalled(const QString &name);
