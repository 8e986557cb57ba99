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
#include <functional>

namespace AppText
{
static QString WhereItIs()
{
    return QCoreApplication::translate(
        "AppText", "Tresmora is already running, and its window is open on this desktop: switch "
                   "to it from the desktop's list of windows or its overview.");
}
} // namespace AppText

namespace
{
// What is printed before the window's application exists, in the user's language. Only when
// something is printed is an application object made for the translations: a start pays
// nothing for them.
QString inUsersLanguage(int &argc, char **argv, const std::function<QString()> &text)
{
    QCoreApplication words(argc, argv);
    installTranslations(words);
    return text();
}

void print(std::FILE *out, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fflush(out);
}
} // namespace

int main(int argc, char *argv[])
{
    forbidCoreDumps();
    ignoreFileSizeLimitSignal();
    // What a launcher gave this start to bring a window forward with: handed over to the running
    // program if there is one.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    const QStringList args = argumentsOf(argc, argv);
    const CommandLine line = parseCommandLine(args);
    if (line.action != CommandLine::Action::Start) {
        print(line.action == CommandLine::Action::Wrong ? stderr : stdout,
              inUsersLanguage(argc, argv, [&] { return parseCommandLine(args).text; }));
        return line.exitCode;
    }
    // Checked before the application object, whose failure to start a platform plug-in is an
    // abort with a message about plug-ins; ours says what is missing and which package brings it.
    const auto checked = [&] {
        return checkDisplay(QProcessEnvironment::systemEnvironment(), line.platformGiven,
                            platformPluginInstalled);
    };
    const DisplayCheck display = checked();
    if (!display.problem.isEmpty()) {
        print(stderr, inUsersLanguage(argc, argv, [&] { return checked().problem; }));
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
