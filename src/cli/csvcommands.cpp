// Import and export, as File > Import... and File > Export... do.
#include "cli/cli.h"
#include "cli/session.h"
#include "store/csvexport.h"
#include "store/importsummary.h"
#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/wipe.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The file named on the command line, from the folder the command was started in.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Whether a file about to be written lands in the data folder or below it, by whatever path.
bool isInDataFolder(const QString &path, const QString &dataFolder)
{
    // Looks at the file's folder, as the file itself need not exist yet and canonicalPath is empty
    // for a missing path. Symbolic links are resolved on both sides, so a link leading into the
    // data folder is noticed.
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    const QString data = QDir(dataFolder).canonicalPath();
    // The added slash keeps neighbours apart: with the data in /home/u/rec, /home/u/rec/old counts
    // as inside but /home/u/rec2 does not. A folder that does not exist counts as outside.
    return !folder.isEmpty() && !data.isEmpty() &&
           (folder == data || folder.startsWith(data + QLatin1Char('/')));
}

} // namespace

int runImport(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("FILE"),
                      QStringLiteral("Imports a CSV password list, as File > Import... does, and "
                                     "says what came in and what was left out."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("import takes one FILE."), QStringLiteral("import"));
    const QString given = parser.positionalArguments().constFirst();
    const QString path = absolute(given);

    // Only a regular file: a device or a pipe named by mistake could be read for ever.
    std::optional<QByteArray> data = readRegularFile(path);
    if (!data) {
        say(ImportText::CannotRead().arg(given));
        return Refused;
    }
    // Opened after the file was read, so an unreadable file is refused first. The file's bytes may
    // hold plain passwords and are wiped on the failing path too.
    Session session(context, Session::Write);
    if (!session.open(&exit)) {
        wipeHeld(*data);
        return exit;
    }
    // Planning and applying are two steps. The keeper sees the plan only after its status proved
    // to be Planned, so the refusals below leave the records as they were.
    const ImportPlan plan = planImport(*data, session.tables());
    wipeHeld(*data);
    switch (plan.status) {
    case ImportStatus::NotCsv:
        say(ImportText::NotCsv().arg(given, QString::number(plan.errorLine)));
        return Refused;
    case ImportStatus::NoKnownHeader:
        say(ImportText::UnknownColumns().arg(given));
        return Refused;
    case ImportStatus::TooLarge:
        say(ImportText::tooLarge(given, plan));
        return Refused;
    case ImportStatus::Planned:
        break;
    }
    // When everything in the file was left out, the keeper is not called, but the summary is still
    // printed to say why nothing came in.
    if (!plan.items.isEmpty())
        session.keeper().applyImport(plan, session.tree());
    putLine(importSummary(plan, shown));
    return session.troubled() ? Refused : Done;
}

int runExport(CliContext &context)
{
    QCommandLineParser parser;
    const QCommandLineOption intoDataFolder(
        QStringLiteral("into-data-folder"),
        QStringLiteral("Write the file even inside the data folder, which a sync program or a "
                       "backup may copy elsewhere."));
    parser.addOption(intoDataFolder);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("FILE"),
                      QStringLiteral("Exports every item as a CSV file (Group, Title, Username, "
                                     "Password, URL, Notes), as File > Export... does. The file "
                                     "holds every password in plain text and is made readable "
                                     "by you only."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("export takes one FILE."), QStringLiteral("export"));
    const QString given = parser.positionalArguments().constFirst();
    const QString path = absolute(given);
    // Comes before the session, so a refused place costs no opening of the records.
    if (isInDataFolder(path, context.folder.path) && !parser.isSet(intoDataFolder)) {
        QString text = ExportText::ExportInDataFolder().arg(given);
        // Cuts the text after its last full stop to make room for the hint about the option.
        // "Inside. Really?" has 15 characters with the stop at 6, so 15 - 6 - 1 = 8 go and
        // "Inside." stays.
        text.chop(text.size() - text.lastIndexOf(QLatin1Char('.')) - 1);
        say(text + QStringLiteral(" Give --into-data-folder to export there all the same."));
        return Refused;
    }
    Session session(context, Session::Read);
    if (!session.open(&exit))
        return exit;
    // Every password in plain: overwritten once written, not left to the heap.
    QByteArray csv =
        exportCsv(session.tables(), [](const QByteArray &value) { return shown(value).toUtf8(); });
    const WriteResult written = writeFileAtomically(path, csv);
    // Stands before the result is looked at, so a failed write wipes the text as well.
    wipeHeld(csv);
    if (written != WriteResult::Written) {
        say(ExportText::CannotWrite().arg(given));
        return Refused;
    }
    // Goes to stderr by way of say, unlike the import summary, which is printed on stdout.
    say(ExportText::Exported().arg(counted(session.tables().ItemCount, "item", "items"), given));
    return Done;
}
