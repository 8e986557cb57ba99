#include "app/commandline.h"
#include "app/displaycheck.h"
#include "main/frmMain.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/languages.h"
#include "platform/plainbuttonsstyle.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/singleinstance.h"
#include "platform/taskbar.h"
#include "platform/usersettings.h"
#include "store/leftovers.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <QSystemTrayIcon>

#include <cstdio>

namespace AppText
{
static QString WhereItIs()
{
    return QCoreApplication::translate(
        "AppText", "Tresmora is already running, and its window is open on this desktop: switch "
                   "to it from the desktop's list of windows or its overview.");
}
} // namespace AppText

int main(int argc, char *argv[])
{
    forbidCoreDumps();
    ignoreFileSizeLimitSignal();
    // What a launcher gave this start to bring a window forward with: handed over to the running
    // program if there is one.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    bool platformGiven = false;
    if (const auto exitCode = handleCommandLine(argc, argv, &platformGiven))
        return *exitCode;
    // Checked before the application object, whose failure to start a platform plug-in is an
    // abort with a message about plug-ins; ours says what is missing and which package brings it.
    const DisplayCheck display = checkDisplay(QProcessEnvironment::systemEnvironment(),
                                              platformGiven, platformPluginInstalled);
    if (!display.problem.isEmpty()) {
        std::fputs(display.problem.toLocal8Bit().constData(), stderr);
        return 1;
    }
    if (!display.platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", display.platforms);
    QApplication app(argc, argv);
    // Programs started from here (the browser, the help viewer) choose their own platform.
    if (!display.platforms.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setStyle(new PlainButtonsStyle);
    installTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Tresmora"));
    QApplication::setDesktopFileName(QStringLiteral("tresmora")); // ties the window to its entry
    // The bitmap icon, drawn for every size up to 128 pixels: the SVG engine would be loaded
    // before the unlock box. The main window, built after the box, takes the SVG.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tresIcon.ico")));
    QApplication::setQuitOnLastWindowClosed(false); // the window closes into the tray's end

    QtDialogs dialogs;
    SingleInstance instance(QDir::currentPath());
    if (!instance.claim()) {
        // Wayland lets no program raise its own window without the launcher's token, and
        // without a tray the running one stays where it is: without a token the user is told
        // where.
        const bool cannotComeForward =
            QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
            !QSystemTrayIcon::isSystemTrayAvailable();
        instance.handOverToRunning(dialogs, activationToken,
                                   cannotComeForward ? AppText::WhereItIs() : QString());
        return 0;
    }
    // Only now is no other instance writing the data files.
    QStringList keptLeftovers;
    removeAtomicWriteLeftovers(QDir::currentPath(),
                               {QStringLiteral("Info.trm"), QStringLiteral("user.dat")},
                               &keptLeftovers);

    DesktopShell shell;
    SystemClipboard clipboard;
    DesktopTaskbar taskbar;
    UserSettings settings;
    TfrmMain frmMain(Platform{dialogs, shell, clipboard, taskbar, settings});
    if (frmMain.closing())
        return 1;
    dialogs.setParent(&frmMain);

    QObject::connect(&frmMain, &TfrmMain::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::showRequested, &frmMain,
                     &TfrmMain::showFromAnotherStart);
    frmMain.show();
    frmMain.nameKeptLeftovers(keptLeftovers, QDir::currentPath());
    return app.exec();
}
