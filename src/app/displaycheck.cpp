#include "app/displaycheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

DisplayCheck checkDisplay(const QProcessEnvironment &env, bool platformGiven,
                          const std::function<bool(const QString &)> &pluginInstalled)
{
    // A platform the user chose is the user's: Qt reports its own failure.
    if (platformGiven || !env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool x11 = !env.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool haveXcb = pluginInstalled(QStringLiteral("xcb"));
    const bool haveWayland = pluginInstalled(QStringLiteral("wayland"));

    if (wayland && !haveWayland) {
        // Qt picks Wayland in a Wayland session; through the X server beside it, if there is
        // one, the window still comes up.
        if (x11 && haveXcb)
            return {QByteArrayLiteral("xcb"), {}};
        return {{},
                QCoreApplication::translate(
                    "DisplayCheck",
                    "tresmora: cannot show a window: this is a Wayland session without "
                    "an X server, and Qt's Wayland platform plug-in is not installed.\n"
                    "Install the package qt6-wayland (sudo apt-get install "
                    "qt6-wayland) and start Tresmora again.\n")};
    }
    if (wayland)
        return {};
    if (!x11)
        return {{},
                QCoreApplication::translate(
                    "DisplayCheck", "tresmora: cannot show a window: there is no display (neither "
                                    "WAYLAND_DISPLAY nor DISPLAY is set).\nStart Tresmora from a "
                                    "desktop session.\n")};
    if (!haveXcb)
        return {{},
                QCoreApplication::translate(
                    "DisplayCheck",
                    "tresmora: cannot show a window: Qt's X11 platform plug-in is not "
                    "installed.\nInstall the package libqt6gui6 and start Tresmora "
                    "again.\n")};
    return {};
}

bool platformPluginInstalled(const QString &name)
{
    const QString file = name == u"wayland" ? QStringLiteral("libqwayland-generic.so")
                                            : QStringLiteral("libq%1.so").arg(name);
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    // QT_PLUGIN_PATH adds folders Qt searches as well.
    const QString extra = qEnvironmentVariable("QT_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders += extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        if (QFileInfo::exists(folder + QStringLiteral("/platforms/") + file))
            return true;
    }
    return false;
}
