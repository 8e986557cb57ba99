#include "app/commandline.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace
{

constexpr int UsageError = 2;

const QString ProgramName = QStringLiteral("tresmora");

// The options the application object reads for itself (platform plug-in, display, style, ...):
// they are taken here only so that they are not called unknown, and Qt still sees them in argv.
void letQtOptionsThrough(QCommandLineParser &parser)
{
    const char *withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    const char *flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine wrong(const QString &complaint)
{
    return {CommandLine::Action::Wrong,
            QCoreApplication::translate("CommandLine",
                                        "%1: %2\nTry '%1 --help' for more information.\n")
                .arg(ProgramName, complaint),
            UsageError};
}

} // namespace

CommandLine parseCommandLine(const QStringList &args)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform xcb), so one-dash words are whole
    // option names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Tresmora keeps log-in records, items in named groups, behind one entry password.\n"
        "It works in its working directory: Info.trm holds the groups and items, user.dat\n"
        "the entry password. tresmora-launch chooses the data folder, prepares it and\n"
        "starts Tresmora there; see tresmora(1) and tresmora-launch(1)."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    letQtOptionsThrough(parser);

    if (!parser.parse(args))
        return wrong(parser.errorText());
    if (parser.isSet(help)) {
        // The parser's usage line names the program only once an application object exists.
        const QString text = parser.helpText();
        return {CommandLine::Action::Help,
                QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(ProgramName) +
                    text.mid(text.indexOf('\n')),
                0};
    }
    if (parser.isSet(version))
        return {CommandLine::Action::Version,
                QStringLiteral("Tresmora %1\n").arg(QLatin1String(ProgramVersion)), 0};
    if (!parser.positionalArguments().isEmpty())
        return wrong(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().constFirst()));
    CommandLine start;
    start.platformGiven = parser.isSet(QStringLiteral("platform"));
    return start;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}
