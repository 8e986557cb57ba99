// The commands that only read the records: ls, show and search.
#include "cli/cli.h"
#include "cli/session.h"
#include "keeper/health.h"
#include "store/wipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// One object for the three commands: each adds it to its parser and asks for it with the same
// object, so its name is written once.
const QCommandLineOption JsonOption(QStringLiteral("json"),
                                    QStringLiteral("Print the answer as JSON, for scripts."));

// Takes an array or an object only: a string or a number would pass through toObject and come out
// as an empty object.
void putJson(const QJsonValue &value)
{
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    put(document.toJson(QJsonDocument::Indented));
}

// One JSON string for each stored line, so a script sees the line breaks without splitting text.
QJsonArray lines(const QList<QByteArray> &dscp)
{
    QJsonArray array;
    for (const QByteArray &line : dscp)
        array.append(shown(line));
    return array;
}

} // namespace

int runLs(CliContext &context)
{
    QCommandLineParser parser;
    parser.addOption(JsonOption);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("[GROUP]"),
                      QStringLiteral("Lists the groups, or the titles of a group's items, in the "
                                     "file's order."),
                      &exit))
        return exit;
    // Bad usage is answered before the session opens, so nobody types the entry password for a
    // command that cannot run. The other two commands keep the same order.
    if (parser.positionalArguments().size() > 1)
        return usageError(QStringLiteral("ls takes one group at most."), QStringLiteral("ls"));

    // Read access takes no lock on the folder, so a listing does not wait for a command that is
    // changing the records.
    Session session(context, Session::Read);
    if (!session.open(&exit))
        return exit;
    const MemoryNodeTree &tree = session.tree();
    QList<QByteArray> names;
    // The roots of the tree are the groups and their children the items, so both listings fill the
    // same list of names and share the printing below.
    if (parser.positionalArguments().isEmpty()) {
        for (int g = 0; g < tree.rootCount(); ++g)
            names << tree.text(tree.root(g));
    } else {
        const QString name = parser.positionalArguments().constFirst();
        // The name is turned into stored bytes first, since the group is found by comparing bytes
        // exactly.
        const NodeTree::Node group = session.group(stored(name));
        if (!group) {
            say(QStringLiteral("There is no group %1.").arg(name));
            return Refused;
        }
        for (int i = 0; i < tree.childCount(group); ++i)
            names << tree.text(tree.child(group, i));
    }
    // A group without items is no error: it prints "[]" here or nothing as text, and the command
    // ends with Done.
    if (parser.isSet(JsonOption)) {
        QJsonArray array;
        for (const QByteArray &name : names)
            array.append(shown(name));
        putJson(array);
    } else {
        for (const QByteArray &name : names)
            putLine(shown(name));
    }
    return Done;
}

int runShow(CliContext &context)
{
    QCommandLineParser parser;
    parser.addOption(JsonOption);
    const QCommandLineOption showPassword(
        QStringLiteral("show-password"), QStringLiteral("Show the password too (masked without)."));
    const QCommandLineOption field(
        QStringLiteral("field"),
        QStringLiteral("Print only the value of NAME (title, login, password, url or "
                       "description), alone, for scripts."),
        QStringLiteral("NAME"));
    parser.addOptions({showPassword, field});
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE"),
                      QStringLiteral("Shows an item: title, login name, URL and description; "
                                     "the password only when asked."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("show takes one item, GROUP/TITLE."),
                          QStringLiteral("show"));
    // Lower case, so "--field URL" works too. An empty value is not in the list below and is
    // refused like an unknown name.
    const QString fieldName = parser.value(field).toLower();
    // The order counts: the branches below pick the value by its index here, and the last one,
    // description, is told apart again when the line end is added.
    static const QStringList fields = {QStringLiteral("title"), QStringLiteral("login"),
                                       QStringLiteral("password"), QStringLiteral("url"),
                                       QStringLiteral("description")};
    if (parser.isSet(field) && !fields.contains(fieldName))
        return usageError(
            QStringLiteral("--field takes one of %1.").arg(fields.join(QStringLiteral(", "))),
            QStringLiteral("show"));

    Session session(context, Session::Read);
    if (!session.open(&exit))
        return exit;
    const QString path = parser.positionalArguments().constFirst();
    const auto found = session.item(path);
    if (!found) {
        say(noItem(path));
        return Refused;
    }
    // found->item is an index into Items, and the reference is good only while the session lives.
    const TDetail &item = session.tables().Items[found->item];
    // This branch returns before the masking below, so "--field password" prints the password
    // without --show-password: naming the field is asking for it.
    if (parser.isSet(field)) {
        // The value alone, the stored bytes as the window would copy them.
        QByteArray value;
        if (fieldName == fields[0])
            value = shown(item.Title).toUtf8();
        else if (fieldName == fields[1])
            value = shown(item.Login).toUtf8();
        else if (fieldName == fields[2])
            value = shown(item.Password).toUtf8();
        else if (fieldName == fields[3])
            value = shown(item.URL).toUtf8();
        else
            for (const QByteArray &line : item.Dscp)
                value += shown(line).toUtf8() + '\n';
        // Each line of the description has brought its own line end. An empty description
        // therefore prints nothing at all, while an empty login name still prints a bare line end.
        if (fieldName != fields[4])
            value += '\n';
        put(value);
        wipeHeld(value);
        return Done;
    }
    const bool reveal = parser.isSet(showPassword);
    // The mask has eight stars whatever the password is, so it tells neither its length nor
    // whether there is one.
    const QString password = reveal ? shown(item.Password) : QStringLiteral("********");
    if (parser.isSet(JsonOption)) {
        QJsonObject object{{QStringLiteral("group"), shown(item.Group)},
                           {QStringLiteral("title"), shown(item.Title)},
                           {QStringLiteral("login"), shown(item.Login)},
                           {QStringLiteral("url"), shown(item.URL)},
                           {QStringLiteral("description"), lines(item.Dscp)}};
        // Without --show-password the key is left out rather than filled with the mask, so a
        // script cannot take the stars for a password.
        if (reveal)
            object.insert(QStringLiteral("password"), password);
        putJson(object);
        return Done;
    }
    // The four values are put in by one call of arg, in a single pass. With chained calls a title
    // holding "%3" would itself be filled with a later value.
    QString text =
        QStringLiteral("Title: %1\nLogin name: %2\nPassword: %3\nURL: %4\nDescription:\n")
            .arg(shown(item.Title), shown(item.Login), password, shown(item.URL));
    for (const QByteArray &line : item.Dscp)
        text += QStringLiteral("  ") + shown(line) + QLatin1Char('\n');
    QByteArray bytes = text.toUtf8();
    put(bytes);
    wipeHeld(bytes);
    wipeHeld(text);
    return Done;
}

int runSearch(CliContext &context)
{
    QCommandLineParser parser;
    parser.addOption(JsonOption);
    // The default makes parser.value(in) "title" when the option is not given, so the loop below
    // needs no case for that.
    const QCommandLineOption in(
        QStringLiteral("in"),
        QStringLiteral("The fields the text must all hold, of title, login, url and description "
                       "(default: title)."),
        QStringLiteral("FIELDS"), QStringLiteral("title"));
    parser.addOption(in);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("TEXT"),
                      QStringLiteral("Lists the items that hold TEXT, as the window's search "
                                     "finds them."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("search takes one TEXT."), QStringLiteral("search"));
    SearchQuery query;
    query.keyword = stored(parser.positionalArguments().constFirst());
    // Names are trimmed and lowered and empty parts dropped: "Title,, URL" sets title and url. The
    // first unknown name ends the command with bad usage, quoted as it was given.
    for (const QString &name : parser.value(in).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString f = name.trimmed().toLower();
        if (f == QLatin1String("title"))
            query.title = true;
        else if (f == QLatin1String("login"))
            query.login = true;
        else if (f == QLatin1String("url"))
            query.url = true;
        else if (f == QLatin1String("description"))
            query.dscp = true;
        else
            return usageError(QStringLiteral("--in takes title, login, url and description, not "
                                             "\"%1\".")
                                  .arg(name),
                              QStringLiteral("search"));
    }

    Session session(context, Session::Read);
    if (!session.open(&exit))
        return exit;
    // The search leaves its result in the keeper, so lastSearch is read only after the refusal has
    // been ruled out.
    if (const Refusal refused = session.keeper().search(query)) {
        say(refused.text);
        return Refused;
    }
    const Search &hits = session.keeper().lastSearch();
    const RecordTables &tables = session.tables();
    if (parser.isSet(JsonOption)) {
        QJsonArray array;
        // Hits are numbered from 1 to count() inclusive, so the element at index 0 is not read.
        // Each hit is in turn an index into Items. With a count of 0 the answer is "[]" or no
        // line, and the status still Done.
        for (int h = 1; h <= hits.count(); ++h) {
            const TDetail &item = tables.Items[hits.hits()[size_t(h)]];
            array.append(QJsonObject{{QStringLiteral("group"), shown(item.Group)},
                                     {QStringLiteral("title"), shown(item.Title)}});
        }
        putJson(array);
    } else {
        for (int h = 1; h <= hits.count(); ++h)
            putLine(itemName(tables, hits.hits()[size_t(h)]));
    }
    return Done;
}
