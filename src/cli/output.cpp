/*
 * Writes messages to standard error and answers to standard output, so that a script can pipe the
 * answers alone, and does the parsing the commands share. A command adds its own options to a
 * parser and hands it to parseCommand, which adds the common ones and brings the context up to
 * date. When that returns false, the help or an error has been printed and the command must return
 * *exit at once.
 */
#include "cli/cli.h"

#include <cstdio>

void say(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(CliName), text.toUtf8().constData());
}

int usageError(const QString &text, const QString &command)
{
    say(text);
    const QString help = command.isEmpty()
                             ? CliName + QStringLiteral(" --help")
                             : CliName + QLatin1Char(' ') + command + QStringLiteral(" --help");
    std::fprintf(stderr, "Try '%s' for more information.\n", qPrintable(help));
    return BadUsage;
}

void put(const QByteArray &bytes)
{
    // The length is given, so a zero byte inside the value is written too and does not end the
    // output.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void putLine(const QString &line)
{
    put(line.toUtf8() + '\n');
}

// The caller's own options must be in the parser already, and context.arguments must not be empty,
// as its first element is replaced below.
bool parseCommand(QCommandLineParser &parser, CliContext &context, const QString &syntax,
                  const QString &description, int *exit)
{
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption folder = dataFolderOption();
    const QCommandLineOption passwordStdin = passwordStdinOption();
    parser.addOptions({help, folder, passwordStdin});
    parser.addPositionalArgument(syntax, QString());
    const QString command = context.arguments.value(0);
    QStringList arguments = context.arguments;
    // The parser takes the first element for the program's name and skips it, so "ls", "Work"
    // leaves only "Work" as a positional argument. The help text also shows this name.
    arguments[0] = CliName + QLatin1Char(' ') + command;
    if (!parser.parse(arguments)) {
        *exit = usageError(parser.errorText(), command);
        return false;
    }
    // The common options may follow the command as well. A folder given here replaces the one main
    // chose; without it that choice stands.
    if (parser.isSet(folder))
        context.folder = chooseDataFolder(parser.value(folder), true);
    if (parser.isSet(passwordStdin))
        context.passwordStdin = true;
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The first line names the program by its path and puts the options first.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, lineEnd,
                     QStringLiteral("Usage: %1 %2 %3 [options]").arg(CliName, command, syntax));
        // The section of arguments would only repeat the syntax of the first line. It comes last,
        // so cutting there loses nothing else, and the one character kept is the line end before
        // it.
        const qsizetype arguments = text.indexOf(QStringLiteral("\nArguments:"));
        if (arguments >= 0)
            text.truncate(arguments + 1);
        put(text.toUtf8());
        *exit = Done;
        return false;
    }
    return true;
}

QCommandLineOption dataFolderOption()
{
    return {QStringLiteral("data-folder"), QStringLiteral("Use DIR as the data folder."),
            QStringLiteral("DIR")};
}

QCommandLineOption passwordStdinOption()
{
    return {QStringLiteral("password-stdin"),
            QStringLiteral("Read the entry password (and then an item's password) from standard "
                           "input, a line each, instead of the terminal.")};
}
