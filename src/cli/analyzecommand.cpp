// The password health check.
#include "cli/cli.h"
#include "cli/session.h"
#include "keeper/health.h"
#include "store/breachedlist.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// Holds what both kinds of finding need to point at an item; k is an index into tables.Items.
// Callers add their own fields to the object returned. The password itself does not go in.
QJsonObject named(const RecordTables &tables, int k)
{
    return {{QStringLiteral("group"), shown(tables.Items[k].Group)},
            {QStringLiteral("title"), shown(tables.Items[k].Title)}};
}

// The "breached" key is there only when a list was checked. A script can so tell an empty array,
// nothing found, from a missing key, nothing looked up.
QJsonObject asJson(const PasswordHealth &health, const RecordTables &tables)
{
    QJsonArray weak;
    for (const PasswordHealth::Weak &w : health.weak) {
        QJsonObject item = named(tables, w.item);
        item.insert(QStringLiteral("bits"), w.strength.bits);
        item.insert(QStringLiteral("strength"), w.strength.word);
        weak.append(item);
    }
    QJsonArray reused;
    // Items sharing one password form an inner array. If items 2 and 5 share one password and 3, 7
    // and 8 another, "reused" holds two arrays, of two and three objects.
    for (const QList<int> &alike : health.reused) {
        QJsonArray items;
        for (const int k : alike)
            items.append(named(tables, k));
        reused.append(items);
    }
    QJsonObject report{{QStringLiteral("items"), health.items},
                       {QStringLiteral("weak"), weak},
                       {QStringLiteral("reused"), reused}};
    if (health.breachedChecked) {
        QJsonArray breached;
        for (const PasswordHealth::Breached &b : health.breached) {
            QJsonObject item = named(tables, b.item);
            // Goes in as a double, which holds whole numbers exactly up to 2^53.
            item.insert(QStringLiteral("count"), double(b.count));
            breached.append(item);
        }
        report.insert(QStringLiteral("breached"), breached);
    }
    return report;
}

} // namespace

int runAnalyze(CliContext &context)
{
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the report as JSON, for scripts."));
    const QCommandLineOption breachedOption(
        QStringLiteral("breached"),
        QStringLiteral("Also name the items whose password is in FILE, a local copy of a "
                       "breached-password list of \"SHA-1 hash:count\" lines sorted by hash."),
        QStringLiteral("FILE"));
    parser.addOptions({json, breachedOption});
    // parseCommand also returns false for --help and then leaves Done here, so the return below
    // hands back exit and not a fixed status.
    int exit = Done;
    if (!parseCommand(parser, context, QString(),
                      QStringLiteral("Reports weak passwords, passwords used by more than one "
                                     "item and, given a list, breached ones. Nothing leaves the "
                                     "computer."),
                      &exit))
        return exit;
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("analyze takes no arguments."), QStringLiteral("analyze"));
    // Declared outside the if because checkPasswordHealth gets its address further down. The list
    // is opened before the session, so a wrong path ends the command before the records are
    // opened.
    BreachedList list;
    if (parser.isSet(breachedOption)) {
        const QString given = parser.value(breachedOption);
        QString error;
        if (!list.open(QFileInfo(given).absoluteFilePath(), &error)) {
            say(QStringLiteral("Cannot read \"%1\": %2.").arg(given, error));
            return Refused;
        }
    }
    Session session(context, Session::Read);
    if (!session.open(&exit))
        return exit;
    // A null pointer stands for "no list given"; a list that could not be opened does not get this
    // far.
    const PasswordHealth health =
        checkPasswordHealth(session.tables(), parser.isSet(breachedOption) ? &list : nullptr);
    if (parser.isSet(json))
        put(QJsonDocument(asJson(health, session.tables())).toJson(QJsonDocument::Indented));
    else
        put(passwordHealthText(health, session.tables()).toUtf8());
    // The report is already on stdout here. The status 1 tells a script that its breached part may
    // be incomplete.
    if (!health.breachedProblem.isEmpty()) {
        say(QStringLiteral("The breached-password list could not be read to the end."));
        return Refused;
    }
    return Done;
}
