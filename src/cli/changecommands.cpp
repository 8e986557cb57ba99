// The commands that change the records: add, edit, rm, mkgroup, rmgroup and rename. Each is one
// keeper call with the window's rules and texts; the keeper saves, merging another writer's
// version found on disk.
#include "cli/cli.h"
#include "cli/generatoroptions.h"
#include "cli/session.h"
#include "store/wipe.h"

namespace
{

// The answer of a change: its refusal, or a save that did not happen.
int answered(const Session &session, const Refusal &refused)
{
    // A Refusal counts as true when the keeper turned the change down, and then carries the text
    // for the user.
    if (refused) {
        say(refused.text);
        return Refused;
    }
    // A change can pass the rules and still not be saved. Without this check the command would
    // exit with 0 although the disk holds the old records.
    return session.troubled() ? Refused : Done;
}

// The item's new password: generated, or asked as the entry password is (twice at a terminal).
std::optional<QByteArray> newPassword(Session &session, const QCommandLineParser &parser,
                                      const GeneratorOptions &generator, int *exit)
{
    // An empty result means that the reason has been printed and *exit set, so callers just return
    // their exit. On success *exit is left alone.
    if (parser.isSet(generator.generate)) {
        QString refusal;
        std::optional<QString> made = generator.generated(parser, &refusal);
        if (!made) {
            say(refusal);
            *exit = Refused;
            return std::nullopt;
        }
        QByteArray bytes = made->toUtf8();
        // toUtf8 made separate bytes, so wiping the generated text does not touch what is
        // returned.
        wipeHeld(*made);
        return bytes;
    }
    QString problem;
    std::optional<QByteArray> typed =
        session.secrets().read(QStringLiteral("Password of the item: "),
                               QStringLiteral("The same password again: "), &problem);
    if (!typed) {
        say(problem);
        *exit = Refused;
    }
    return typed;
}

QList<QByteArray> storedLines(const QStringList &lines)
{
    // This list hides the function of the same name inside the body, hence the :: in the loop.
    // Each line is converted by itself, so the order and number of the lines stay as given.
    QList<QByteArray> stored;
    for (const QString &line : lines)
        stored << ::stored(line);
    return stored;
}

} // namespace

// Goes from the cheap checks to the costly ones: arguments, generator options, records, group, and
// the password last. A mistyped group is therefore refused before anyone has to type a password
// twice.
int runAdd(CliContext &context)
{
    QCommandLineParser parser;
    const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("The login name."),
                                   QStringLiteral("L"));
    const QCommandLineOption url(QStringLiteral("url"), QStringLiteral("The URL."),
                                 QStringLiteral("U"));
    const QCommandLineOption line(QStringLiteral("line"),
                                  QStringLiteral("A description line; repeat it for more."),
                                  QStringLiteral("TEXT"));
    parser.addOptions({login, url, line});
    // The constructor adds its options to the parser, so this must come before parseCommand or
    // they would be unknown there. True asks for the --generate switch as well.
    GeneratorOptions generator(parser, true);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE"),
                      QStringLiteral("Adds an item to a group. Its password is generated with "
                                     "--generate, else asked as the entry password is: twice at "
                                     "a terminal, the next line of standard input with "
                                     "--password-stdin."),
                      &exit))
        return exit;
    // A title with spaces has to be quoted in the shell; unquoted it arrives as several arguments
    // and ends here.
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("add takes one item, GROUP/TITLE."),
                          QStringLiteral("add"));
    // Must pass before newPassword is called, as the recipe later takes the number of --length
    // without checking it again.
    if (!generator.check(parser, &exit))
        return exit;

    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    const QString path = parser.positionalArguments().constFirst();
    // The pair holds the group's node first and the title second. It is empty when the path leads
    // to no group.
    const auto place = session.groupAndTitle(path);
    if (!place) {
        // Names just the part before the first slash: for Mail/Work/Home the message speaks of
        // Mail.
        say(noGroup(path.section(QLatin1Char('/'), 0, 0)));
        return Refused;
    }
    std::optional<QByteArray> password = newPassword(session, parser, generator, &exit);
    if (!password)
        return exit;
    // Options left out give an empty login, an empty URL and no lines; a new item has no earlier
    // values to keep.
    ItemValues values{place->second, stored(parser.value(login)), *password,
                      stored(parser.value(url)), storedLines(parser.values(line))};
    wipeHeld(*password);
    const Refusal refused = session.keeper().addItem(session.tree(), place->first, values, nullptr);
    // Stands before the answer is worked out, so it runs whether the item was added or refused.
    wipeHeld(values.Password);
    return answered(session, refused);
}

// Starts from the item's present values and replaces those whose option was given, because
// commitEdit takes the full set of values. Nothing reaches the keeper before that last call, so
// each earlier return leaves the item as it was.
int runEdit(CliContext &context)
{
    QCommandLineParser parser;
    const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("A new login name."),
                                   QStringLiteral("L"));
    const QCommandLineOption url(QStringLiteral("url"), QStringLiteral("A new URL."),
                                 QStringLiteral("U"));
    const QCommandLineOption line(
        QStringLiteral("line"),
        QStringLiteral("A description line; repeat it for more. The lines given replace all."),
        QStringLiteral("TEXT"));
    const QCommandLineOption noLines(QStringLiteral("no-lines"),
                                     QStringLiteral("Remove every description line."));
    const QCommandLineOption password(
        QStringLiteral("password"),
        QStringLiteral("Change the password: asked as the entry password is."));
    parser.addOptions({login, url, line, noLines, password});
    GeneratorOptions generator(parser, true);
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE"),
                      QStringLiteral("Changes an item's login name, password, URL or "
                                     "description; what is not given stays."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("edit takes one item, GROUP/TITLE."),
                          QStringLiteral("edit"));
    // Refused because --no-lines is applied after --line below and would silently drop the lines
    // just given.
    if (parser.isSet(line) && parser.isSet(noLines))
        return usageError(QStringLiteral("--line and --no-lines go not together."),
                          QStringLiteral("edit"));
    // newPassword looks at --generate first, so with both options the user would never be asked
    // for the password that --password promises.
    if (parser.isSet(password) && parser.isSet(generator.generate))
        return usageError(QStringLiteral("--password and --generate go not together."),
                          QStringLiteral("edit"));
    if (!generator.check(parser, &exit))
        return exit;

    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    const QString path = parser.positionalArguments().constFirst();
    // The result holds the item twice: item is its index in the tables, which commitEdit takes,
    // and node its place in the tree, which deleting and renaming take.
    const auto found = session.item(path);
    if (!found) {
        say(noItem(path));
        return Refused;
    }
    const TDetail &item = session.tables().Items[found->item];
    ItemValues values{item.Title, item.Login, item.Password, item.URL, item.Dscp};
    // isSet decides here, not the value. Giving --login with an empty value passes an empty login
    // on, while leaving the option out keeps the present one.
    if (parser.isSet(login))
        values.Login = stored(parser.value(login));
    if (parser.isSet(url))
        values.URL = stored(parser.value(url));
    if (parser.isSet(line))
        values.Dscp = storedLines(parser.values(line));
    if (parser.isSet(noLines))
        values.Dscp.clear();
    // Asks for the password only after the item was found, so a wrong path does not cost the user
    // any typing.
    if (parser.isSet(password) || parser.isSet(generator.generate)) {
        std::optional<QByteArray> changed = newPassword(session, parser, generator, &exit);
        if (!changed)
            return exit;
        values.Password = *changed;
        wipeHeld(*changed);
    }
    const Refusal refused = session.keeper().commitEdit(found->item, values);
    wipeHeld(values.Password);
    return answered(session, refused);
}

// No question is asked here before the deletion: a path that matches an item is enough.
int runRm(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE"),
                      QStringLiteral("Deletes an item."), &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("rm takes one item, GROUP/TITLE."), QStringLiteral("rm"));
    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    const QString path = parser.positionalArguments().constFirst();
    const auto found = session.item(path);
    if (!found) {
        say(noItem(path));
        return Refused;
    }
    return answered(session, session.keeper().deleteItem(session.tree(), found->node));
}

int runMkgroup(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP"),
                      QStringLiteral("Adds an empty group after the others."), &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("mkgroup takes one group name."),
                          QStringLiteral("mkgroup"));
    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    // The same stored form goes to the tree and to the keeper, so the node and the group's record
    // start with one name.
    const QByteArray name = stored(parser.positionalArguments().constFirst());
    // A new group is a node first, named next, as in the window; refused, the node goes again.
    MemoryNodeTree &tree = session.tree();
    const NodeTree::Node node = tree.addRoot(name);
    // The last argument tells a new group from an old one: true here, false in runRename, which
    // calls the same method for a group that already exists.
    const Refusal refused = session.keeper().nameGroup(tree, node, name, true);
    // Without the removal the tree would keep a node for a group the keeper has turned down.
    if (refused)
        tree.remove(node);
    return answered(session, refused);
}

int runRmgroup(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP"),
                      QStringLiteral("Deletes an empty group."), &exit))
        return exit;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("rmgroup takes one group name."),
                          QStringLiteral("rmgroup"));
    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    // Kept as typed for the message; the lookup below needs the stored form.
    const QString name = parser.positionalArguments().constFirst();
    // A null node means that no group has this name.
    const NodeTree::Node group = session.group(stored(name));
    if (!group) {
        say(noGroup(name));
        return Refused;
    }
    return answered(session, session.keeper().deleteGroup(session.tree(), group, false));
}

// The new name is a bare name and not a path. Renaming Mail/Work to Home gives the item Work the
// title Home and leaves it in Mail, so this command does not move items between groups.
int runRename(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP|GROUP/TITLE NEW-NAME"),
                      QStringLiteral("Renames a group, or an item within its group. A group of "
                                     "the whole name is taken before an item."),
                      &exit))
        return exit;
    if (parser.positionalArguments().size() != 2)
        return usageError(QStringLiteral("rename takes what to rename and its new name."),
                          QStringLiteral("rename"));
    Session session(context, Session::Write);
    if (!session.open(&exit))
        return exit;
    const QString old = parser.positionalArguments().at(0);
    const QByteArray name = stored(parser.positionalArguments().at(1));
    // The whole argument, slash included, is tried as a group name first. If a group is called
    // A/B, it is renamed even when group A has an item B.
    if (const NodeTree::Node group = session.group(stored(old)))
        return answered(session, session.keeper().nameGroup(session.tree(), group, name, false));
    const auto found = session.item(old);
    if (!found) {
        say(QStringLiteral("There is no group or item %1.").arg(old));
        return Refused;
    }
    // The item is renamed through its node, with the tree passed along, where runEdit goes by the
    // index and leaves the title alone.
    return answered(session, session.keeper().renameItem(session.tree(), found->node, name));
}
