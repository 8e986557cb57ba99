// The clipboard command: a value on the clipboard, forgotten after the options' time.
#include "cli/cli.h"
#include "cli/session.h"
#include "platform/clipboard.h"
#include "platform/usersettings.h"
#include "store/wipe.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Carries a signal into the event loop: interrupted writes to end 1 and the notifier in runClip
// watches end 0. It is at file scope because a signal handler is passed nothing but the signal's
// number.
int signalPipe[2] = {-1, -1};

// A handler may call only async-signal-safe functions. write is one, while Qt's clipboard calls
// are not, so the clearing is left to the event loop.
void interrupted(int)
{
    const char c = 1;
    // A failed write cannot be dealt with inside a handler, so the result is dropped.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

} // namespace

int runClip(CliContext &context)
{
    QCommandLineParser parser;
    const QCommandLineOption login(QStringLiteral("login"),
                                   QStringLiteral("The login name instead of the password."));
    parser.addOption(login);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE [SECONDS]"),
                      QStringLiteral("Puts an item's password (or login name) on the clipboard, "
                                     "with the hint that asks clipboard histories not to record "
                                     "it, and waits: after SECONDS (else the options' time) the "
                                     "clipboard is emptied if it still holds the value. Ctrl+C "
                                     "empties it at once."),
                      &exit))
        return exit;
    const QStringList given = parser.positionalArguments();
    if (given.isEmpty() || given.size() > 2)
        return usageError(QStringLiteral("clip takes one item, GROUP/TITLE, and the seconds."),
                          QStringLiteral("clip"));
    // The options' time holds unless SECONDS is given. SECONDS starts at 1, so the 0 for "never"
    // can come only from the options.
    int seconds = UserSettings().security().ClearClipboardSeconds;
    if (given.size() == 2) {
        bool ok = false;
        seconds = given.at(1).toInt(&ok);
        if (!ok || seconds < 1 || seconds > SettingsRange::ClearClipboardMax)
            return usageError(QStringLiteral("SECONDS is a number from 1 to %1.")
                                  .arg(SettingsRange::ClearClipboardMax),
                              QStringLiteral("clip"));
    }
    // The cast gives null when the program runs with a plain QCoreApplication, which has no
    // clipboard. Checked before the session, so no records are opened in vain.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        say(QStringLiteral("clip needs a desktop session (X11 or Wayland) to reach its "
                           "clipboard."));
        return Refused;
    }

    // Declared outside the block below so that it outlives the session.
    QString value;
    {
        // The records close (wiped) before the wait: only the value stays, until it is cleared.
        Session session(context, Session::Read);
        if (!session.open(&exit))
            return exit;
        const auto found = session.item(given.constFirst());
        if (!found) {
            say(noItem(given.constFirst()));
            return Refused;
        }
        const TDetail &item = session.tables().Items[found->item];
        value = shown(parser.isSet(login) ? item.Login : item.Password);
    }

    // The pipe must exist before the handlers are installed, since they write to it. The value has
    // already been read at this point, so a failure wipes it before returning.
    if (::pipe2(signalPipe, O_CLOEXEC) != 0) {
        wipeHeld(value);
        say(QStringLiteral("cannot wait for Ctrl+C"));
        return Refused;
    }
    QSocketNotifier onSignal(signalPipe[0], QSocketNotifier::Read);
    // From here these signals no longer end the process by themselves. One that comes before
    // exec() runs is not lost: its byte waits in the pipe until the notifier reports it.
    std::signal(SIGINT, interrupted);
    std::signal(SIGTERM, interrupted);
    std::signal(SIGHUP, interrupted);

    SystemClipboard clipboard;
    ClipboardForgetter forgetter(clipboard);
    // 0 in the options is "never": then only Ctrl+C ends the wait.
    forgetter.setClearAfterSeconds(seconds);
    if (parser.isSet(login))
        forgetter.copyText(value);
    else
        forgetter.copySecret(value);
    wipeHeld(value);
    std::fprintf(stderr, "%s\n",
                 qPrintable(seconds > 0
                                ? QStringLiteral("On the clipboard for %1 seconds; Ctrl+C clears "
                                                 "it now.")
                                      .arg(seconds)
                                : QStringLiteral("On the clipboard until Ctrl+C.")));

    // Shared by the signal and the timer, so both ways out clear before they quit. It captures by
    // reference, which holds because exec() returns before the locals go.
    const auto finish = [&] {
        forgetter.forget();
        QCoreApplication::quit();
    };
    QObject::connect(&onSignal, &QSocketNotifier::activated, finish);
    QTimer done;
    done.setSingleShot(true);
    // Ends the wait: 30 seconds start a timer of 30000 ms. With 0 no timer runs and a signal has
    // to end it.
    if (seconds > 0) {
        QObject::connect(&done, &QTimer::timeout, finish);
        done.start(seconds * 1000);
    }
    QCoreApplication::exec();
    return Done;
}
