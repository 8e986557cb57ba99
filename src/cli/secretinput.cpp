/*
 * Gets a secret as bytes, either typed at the terminal with echo off or as the next line of
 * standard input. SecretInput::read picks the source, and both ways end in readLineFrom. The
 * terminal's settings are kept at file level while echo is off, because the signal handler that
 * puts them back is given nothing but the signal's number.
 */
#include "cli/secretinput.h"

#include "store/wipe.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace
{

termios savedTerminal;
// Of a type that a signal handler may read. It is set only while savedTerminal holds settings that
// need putting back.
volatile std::sig_atomic_t echoOff = 0;

// Ctrl+C while typing must not leave the terminal without echo.
void restoreAndQuit(int signal)
{
    if (echoOff)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    // With the default action back in place, the raised signal ends the process as if it had not
    // been caught, and the shell sees that. Without it the handler would be called again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Bytes up to the line end, read one at a time so that nothing after it is taken from the
// input; the buffer grows in place only, so no copy of the secret is left behind.
std::optional<QByteArray> readLineFrom(int fd)
{
    QByteArray line;
    line.reserve(1024);
    char c = 0;
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Tells an empty line from no line: a lone line end gives an empty secret, input that ends
        // at once gives none. A last line without a line end is still returned.
        any = true;
        if (c == '\n')
            break;
        // Checked before the append, which would otherwise move the bytes itself and leave the old
        // buffer unwiped. With a capacity of 1024 the move comes at 1023 bytes, to a buffer of
        // twice the size.
        if (line.size() + 1 >= line.capacity()) {
            QByteArray bigger;
            bigger.reserve(line.capacity() * 2);
            bigger.append(line);
            wipeHeld(line);
            line = std::move(bigger);
        }
        line.append(c);
    }
    c = 0;
    if (!any)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

std::optional<QByteArray> typed(const QString &prompt)
{
    std::fputs(qPrintable(prompt), stderr);
    std::fflush(stderr);
    tcgetattr(STDIN_FILENO, &savedTerminal);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    // The Enter key is still echoed, so the next output starts on a new line.
    quiet.c_lflag |= ECHONL;
    auto oldInt = std::signal(SIGINT, restoreAndQuit);
    auto oldTerm = std::signal(SIGTERM, restoreAndQuit);
    // Set before echo goes off and cleared after it is back, so a signal at either step still
    // restores the terminal.
    echoOff = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::optional<QByteArray> line = readLineFrom(STDIN_FILENO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    echoOff = 0;
    std::signal(SIGINT, oldInt);
    std::signal(SIGTERM, oldTerm);
    return line;
}

} // namespace

std::optional<QByteArray> readStdinLine()
{
    return readLineFrom(STDIN_FILENO);
}

std::optional<QByteArray> SecretInput::read(const QString &prompt, const QString &confirmPrompt,
                                            QString *problem)
{
    // A confirmation is not asked for here: one line is taken, whatever confirmPrompt says.
    if (m_fromStdin) {
        std::optional<QByteArray> line = readStdinLine();
        if (!line)
            *problem = QStringLiteral("standard input ended before the password");
        return line;
    }
    if (!isatty(STDIN_FILENO)) {
        *problem = QStringLiteral("no terminal to type the password at; give --password-stdin "
                                  "to read it from standard input");
        return std::nullopt;
    }
    std::optional<QByteArray> first = typed(prompt);
    if (!first) {
        *problem = QStringLiteral("no password was typed");
        return std::nullopt;
    }
    if (confirmPrompt.isEmpty())
        return first;
    std::optional<QByteArray> second = typed(confirmPrompt);
    // Input that ends at the second prompt counts as a difference.
    const bool same = second && *second == *first;
    if (second)
        wipeHeld(*second);
    if (!same) {
        wipeHeld(*first);
        *problem = QStringLiteral("Passwords are different. Re-input please.");
        return std::nullopt;
    }
    return first;
}
