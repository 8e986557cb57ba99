// tresmora-cli: the records from a terminal or a script, through the same keeper as the window.
#include "cli/cli.h"
#include "version.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

#include <map>

namespace
{

// The run function gets the context main has filled and returns the process's exit status. The two
// texts serve only helpText and are string literals, so the bare pointers stay valid for the whole
// run.
struct Command {
    int (*run)(CliContext &);
    const char *syntax;
    const char *summary;
};

// The one table that main looks commands up in and helpText lists, so a new entry is found and
// shown without further change. It is built at the first call, and the map sorts by name: the help
// starts with add, analyze, clip, whatever the order written here.
const std::map<QString, Command> &commands()
{
    static const std::map<QString, Command> all = {
        {QStringLiteral("ls"), {runLs, "[GROUP]", "the groups, or a group's item titles"}},
        {QStringLiteral("show"),
         {runShow, "GROUP/TITLE", "an item (--show-password, --field NAME)"}},
        {QStringLiteral("search"), {runSearch, "TEXT", "the items holding TEXT (--in FIELDS)"}},
        {QStringLiteral("clip"),
         {runClip, "GROUP/TITLE [SECONDS]", "the password (or --login) to the clipboard"}},
        {QStringLiteral("add"),
         {runAdd, "GROUP/TITLE", "add an item (--login, --url, --line, --generate)"}},
        {QStringLiteral("edit"), {runEdit, "GROUP/TITLE", "change an item"}},
        {QStringLiteral("rm"), {runRm, "GROUP/TITLE", "delete an item"}},
        {QStringLiteral("mkgroup"), {runMkgroup, "GROUP", "add a group"}},
        {QStringLiteral("rmgroup"), {runRmgroup, "GROUP", "delete an empty group"}},
        {QStringLiteral("rename"), {runRename, "OLD NEW", "rename a group or an item"}},
        {QStringLiteral("generate"), {runGenerate, "", "print a generated password"}},
        {QStringLiteral("estimate"),
         {runEstimate, "", "the strength of a password read from standard input"}},
        {QStringLiteral("import"), {runImport, "FILE", "import a CSV password list"}},
        {QStringLiteral("export"), {runExport, "FILE", "export the items as CSV"}},
        {QStringLiteral("analyze"),
         {runAnalyze, "", "weak, reused and breached passwords (--breached FILE)"}},
    };
    return all;
}

QString helpText(const DataFolder &folder)
{
    QString text =
        QStringLiteral(
            "Usage: %1 [--data-folder DIR] [--password-stdin] COMMAND [ARGUMENTS]\n"
            "Reads and changes Tresmora's records from a terminal or a script, by the window's "
            "rules.\n\nCommands:\n")
            .arg(CliName);
    // A negative width pads on the right: "ls" gets six spaces, "estimate" fills its eight
    // exactly. The longest syntax, clip's, has 21 characters and fits the 22. A longer one would
    // not be cut but would push its summary out of the column.
    for (const auto &[name, command] : commands())
        text += QStringLiteral("  %1 %2 %3\n")
                    .arg(name, -8)
                    .arg(QLatin1String(command.syntax), -22)
                    .arg(QLatin1String(command.summary));
    text += QStringLiteral(
        "\nOptions:\n"
        "  --data-folder DIR   Use DIR as the data folder.\n"
        "  --password-stdin    Read the entry password (and an item's password) from standard\n"
        "                      input, a line each, instead of the terminal.\n"
        "  -h, --help          Show this help and exit; COMMAND --help shows a command's.\n"
        "  -v, --version       Show the version and exit.\n"
        "\nA password is never taken from the command line: every user of this computer can "
        "read a\nrunning program's command line, and the shell keeps it in its history.\n"
        "Exit status: 0 done, 1 refused or wrong password, 2 bad usage.\n\n"
        "The data folder is the first of: the option --data-folder, the environment variable\n"
        "TRESMORA_DATA_FOLDER, the first line of $XDG_CONFIG_HOME/tresmora/data-folder,\n"
        "$XDG_DATA_HOME/tresmora.\n");
    // An empty path is the sign that no folder could be chosen, and main tests the same. The help
    // is still printed then, with the reason, since it may be what the user needs to mend the
    // choice.
    if (folder.path.isEmpty())
        text += QStringLiteral("The data folder cannot be chosen now: %1.\n").arg(folder.problem);
    else
        text += QStringLiteral("The data folder now is %1\n(from %2).\n")
                    .arg(folder.path, folder.source);
    return text;
}

// A password given as an option would be in the process list and the shell's history.
bool givesPassword(const QString &argument)
{
    // Prefixes, compared with the start of the argument. "--password=" keeps its equals sign so
    // that --password-stdin passes, while "--entry-password" has none, so both
    // "--entry-password=x" and "--entry-password x" are caught.
    static const QStringList forms = {QStringLiteral("--password="),
                                      QStringLiteral("--entry-password"), QStringLiteral("--pass="),
                                      QStringLiteral("-p=")};
    for (const QString &form : forms) {
        if (argument.startsWith(form))
            return true;
    }
    return false;
}

// The command's name, read before any application object is made: only clip needs a display.
QString commandOf(int argc, char *argv[])
{
    // The value after --data-folder is stepped over, or a folder named like a command would be
    // taken for it: "--data-folder clip ls" gives "ls". The form "--data-folder=DIR" is one
    // argument and is passed by for its dash.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--data-folder")
            ++i;
        else if (!argument.startsWith('-'))
            return QString::fromLocal8Bit(argument);
    }
    // Without a command the empty name matches nothing in main, which then makes the plain
    // application.
    return {};
}

// A desktop session to reach: the window's platform rules, offscreen included for tests.
bool hasDisplay()
{
    // One of the three is enough, and a variable that is set but empty counts as not set.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication ends the process when it can reach no display, so clip without one gets the
    // plain application and can still answer by itself. Both kinds keep references to argc and
    // argv, which live as long as main does.
    const std::unique_ptr<QCoreApplication> app =
        commandOf(argc, argv) == QLatin1String("clip") && hasDisplay()
            ? std::make_unique<QGuiApplication>(argc, argv)
            : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(CliName);
    QCoreApplication::setApplicationVersion(QStringLiteral(TRESMORA_VERSION));
    const QStringList arguments = QCoreApplication::arguments();

    // All arguments are looked at, those after the command too, and before any parsing: the parser
    // would only call such an option unknown and not say why it is refused.
    for (const QString &argument : arguments) {
        if (givesPassword(argument))
            return usageError(
                QStringLiteral("a password is never taken from the command line: every user of "
                               "this computer can read a running program's command line, and the "
                               "shell keeps it in its history. Type it when asked, or give "
                               "--password-stdin and write it to standard input."));
    }

    QCommandLineParser parser;
    // Everything from the command's name on stays unparsed: "--password-stdin show A/B --json"
    // leaves "show", "A/B" and "--json" in rest. Without this mode the parser would refuse --json,
    // which only runShow's own parser knows.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption folder = dataFolderOption();
    const QCommandLineOption passwordStdin = passwordStdinOption();
    // The descriptions are empty because helpText writes its own list of options and the parser's
    // help is not used here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOptions({folder, passwordStdin, help, version});
    // parse() reports a failure where process() would end the program itself, so the message and
    // the status are those of usageError.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(folder) && parser.value(folder).isEmpty())
        return usageError(QStringLiteral("option '--data-folder' needs a folder"));

    CliContext context;
    context.folder = chooseDataFolder(parser.value(folder), parser.isSet(folder));
    context.passwordStdin = parser.isSet(passwordStdin);
    // The version and the general help come before the test of the folder, so both work when none
    // can be chosen. With both options given the version wins.
    if (parser.isSet(version)) {
        putLine(CliName + QLatin1Char(' ') + QStringLiteral(TRESMORA_VERSION));
        return Done;
    }
    const QStringList rest = parser.positionalArguments();
    // A bare call prints the same help as -h but ends with BadUsage, so a script that lost its
    // command notices.
    if (parser.isSet(help) || rest.isEmpty()) {
        put(helpText(context.folder).toUtf8());
        return rest.isEmpty() && !parser.isSet(help) ? BadUsage : Done;
    }
    const auto command = commands().find(rest.constFirst());
    if (command == commands().end())
        return usageError(QStringLiteral("unknown command '%1'").arg(rest.constFirst()));
    // The command's name stays first in the list: parseCommand reads it from there and then puts
    // the program's name in its place.
    context.arguments = rest;
    // A command's help needs no records, so it is let through without a folder; parseCommand
    // prints it before the command opens a session.
    const bool wantsHelp =
        rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"));
    if (context.folder.path.isEmpty() && !wantsHelp) {
        say(QStringLiteral("%1; the data folder cannot be chosen").arg(context.folder.problem));
        return Refused;
    }
    return command->second.run(context);
}
