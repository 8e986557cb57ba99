#include "clirun.h"
#include "keeper/keeper.h"
#include "store/memorytree.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

// tresmora-cli as a user or a script runs it: each command's answer, its exit status and its
// messages, and what it leaves in the record file.
class TestCli : public QObject
{
    Q_OBJECT

    static QStringList args(const char *line)
    {
        return QString::fromUtf8(line).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }

private slots:
    // Commands that only read: their output, exit status and message, plain and protected.
    void reading_data()
    {
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("out");    // all of standard output, when not empty
        QTest::addColumn<QByteArray>("err");    // a part of standard error, when not empty
        QTest::addColumn<QByteArray>("absent"); // nowhere in the output

        const QByteArray right = "secret\n";
        for (const bool p : {false, true}) {
            const char *tag = p ? "protected: " : "plain: ";
            QTest::newRow(QByteArray(tag) + "ls groups")
                << p << args("ls") << right << 0 << QByteArray("First\nSecond\nThird\n")
                << QByteArray() << QByteArray();
            QTest::newRow(QByteArray(tag) + "ls a group's titles in the file's order")
                << p << args("ls|First") << right << 0 << QByteArray("One\nTwo\nThree\n")
                << QByteArray() << QByteArray();
            QTest::newRow(QByteArray(tag) + "wrong entry password")
                << p << args("ls") << QByteArray("wrong\n") << 1 << QByteArray()
                << QByteArray("Entry Password Incorrect") << QByteArray("First");
            QTest::newRow(QByteArray(tag) + "empty entry password")
                << p << args("ls") << QByteArray("\n") << 1 << QByteArray()
                << QByteArray("Entry Password Incorrect") << QByteArray("First");
            QTest::newRow(QByteArray(tag) + "show masks the password")
                << p << args("show|First/Two") << right << 0
                << QByteArray("Title: Two\nLogin name: login2\nPassword: ********\n"
                              "URL: https://two.example\nDescription:\n  about two\n"
                              "  second line of two\n")
                << QByteArray() << QByteArray("pass2");
        }
        QTest::newRow("no entry password at all")
            << false << args("ls") << QByteArray() << 2 << QByteArray()
            << QByteArray("standard input ended") << QByteArray("First");
        QTest::newRow("ls of a group that is not there")
            << false << args("ls|Fourth") << right << 1 << QByteArray()
            << QByteArray("There is no group Fourth.") << QByteArray();
        QTest::newRow("ls --json")
            << false << args("ls|Second|--json") << right << 0
            << QByteArray("[\n    \"Four\",\n    \"Five\"\n]\n") << QByteArray() << QByteArray();
        QTest::newRow("show --show-password")
            << false << args("show|--show-password|Second/Five") << right << 0
            << QByteArray("Title: Five\nLogin name: login5\nPassword: pass5\nURL: \n"
                          "Description:\n  about five\n")
            << QByteArray() << QByteArray();
        QTest::newRow("show --field password alone")
            << true << args("show|First/One|--field|password") << right << 0
            << QByteArray("pass1\n") << QByteArray() << QByteArray();
        QTest::newRow("show --field description, a line each")
            << false << args("show|First/Two|--field|description") << right << 0
            << QByteArray("about two\nsecond line of two\n") << QByteArray() << QByteArray();
        QTest::newRow("show --field of no such name")
            << false << args("show|First/Two|--field|colour") << right << 2 << QByteArray()
            << QByteArray("--field takes one of") << QByteArray();
        QTest::newRow("show --json leaves the password out")
            << false << args("show|First/One|--json") << right << 0 << QByteArray() << QByteArray()
            << QByteArray("pass1");
        QTest::newRow("show of an item that is not there")
            << false << args("show|First/Four") << right << 1 << QByteArray()
            << QByteArray("There is no item First/Four.") << QByteArray();
        QTest::newRow("search in titles")
            << false << args("search|ve|--in|title") << right << 0 << QByteArray("Second/Five\n")
            << QByteArray() << QByteArray();
        QTest::newRow("search: the text in every field named")
            << false << args("search|o|--in|title,url") << right << 0
            << QByteArray("First/Two\nSecond/Four\n") << QByteArray() << QByteArray();
        QTest::newRow("search in descriptions")
            << false << args("search|second line|--in|description") << right << 0
            << QByteArray("First/Two\n") << QByteArray() << QByteArray();
        QTest::newRow("search without a field: the window's refusal")
            << false << args("search|o|--in|,") << right << 1 << QByteArray()
            << QByteArray("You must choose one search condiction.") << QByteArray();
        QTest::newRow("search in a field that is not there")
            << false << args("search|o|--in|notes") << QByteArray() << 2 << QByteArray()
            << QByteArray("--in takes title, login, url and description") << QByteArray();
        QTest::newRow("search --json")
            << false << args("search|Fiv|--json") << right << 0
            << QByteArray("[\n    {\n        \"group\": \"Second\",\n        \"title\": \"Five\"\n"
                          "    }\n]\n")
            << QByteArray() << QByteArray();
        QTest::newRow("a password on the command line is refused")
            << false << args("ls|--password=secret") << right << 2 << QByteArray()
            << QByteArray("a password is never taken from the command line") << QByteArray();
        QTest::newRow("an unknown command") << false << args("list") << right << 2 << QByteArray()
                                            << QByteArray("unknown command 'list'") << QByteArray();
        QTest::newRow("an unknown option")
            << false << args("ls|--colour") << right << 2 << QByteArray()
            << QByteArray("Unknown option 'colour'") << QByteArray();
    }
    void reading()
    {
        QFETCH(bool, isProtected);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), isProtected);
        const QByteArray before = readAllOf(folder + QStringLiteral("/Info.trm"));
        const CliRun run = runOn(folder, arguments, input);
        QTEST(run.exit, "exit");
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(QByteArray, absent);
        if (!out.isEmpty())
            QCOMPARE(run.out, out);
        if (!err.isEmpty())
            QVERIFY2(run.err.contains(err), run.err.constData());
        else
            QCOMPARE(run.err, QByteArray());
        if (!absent.isEmpty())
            QVERIFY(!run.out.contains(absent) && !run.err.contains(absent));
        // Reading writes nothing.
        QCOMPARE(readAllOf(folder + QStringLiteral("/Info.trm")), before);
    }

    // Commands that change the records: the answer, then what a second command reads back.
    void changing_data()
    {
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<QStringList>("check");
        QTest::addColumn<QByteArray>("checked");

        const QByteArray right = "secret\n";
        for (const bool p : {false, true}) {
            const char *tag = p ? "protected: " : "plain: ";
            QTest::newRow(QByteArray(tag) + "add with a password read from stdin")
                << p
                << args("add|Third/New|--login|neu|--url|https://new.example|--line|a|--line|b")
                << QByteArray("secret\nfresh-pass\n") << 0 << QByteArray()
                << args("show|Third/New|--show-password")
                << QByteArray("Title: New\nLogin name: neu\nPassword: fresh-pass\n"
                              "URL: https://new.example\nDescription:\n  a\n  b\n");
            QTest::newRow(QByteArray(tag) + "rm")
                << p << args("rm|First/Two") << right << 0 << QByteArray() << args("ls|First")
                << QByteArray("One\nThree\n");
        }
        QTest::newRow("add: a title with a slash after its group")
            << false << args("add|Second/a/b|--login|x") << QByteArray("secret\npw\n") << 0
            << QByteArray() << args("ls|Second") << QByteArray("Four\nFive\na/b\n");
        QTest::newRow("add without a login: the window's refusal")
            << false << args("add|Third/New") << QByteArray("secret\npw\n") << 1
            << QByteArray("Title and Login Name and Password should not be empty!")
            << args("ls|Third") << QByteArray();
        QTest::newRow("add with an empty password")
            << false << args("add|Third/New|--login|x") << QByteArray("secret\n\n") << 1
            << QByteArray("Title and Login Name and Password should not be empty!")
            << args("ls|Third") << QByteArray();
        QTest::newRow("add with a line the file cannot keep")
            << false << args("add|Third/New|--login|x|--line|</Dscp>") << QByteArray("secret\npw\n")
            << 1
            << QByteArray("A description line cannot read \"</Dscp>\". Change that line, please.")
            << args("ls|Third") << QByteArray();
        QTest::newRow("add to a group that is not there")
            << false << args("add|Fourth/New|--login|x") << QByteArray("secret\npw\n") << 1
            << QByteArray("There is no group Fourth.") << args("ls")
            << QByteArray("First\nSecond\nThird\n");
        QTest::newRow("add --generate --length")
            << false << args("add|Third/New|--login|x|--generate|--length|33|--no-symbols") << right
            << 0 << QByteArray() << args("ls|Third") << QByteArray("New\n");
        QTest::newRow("add --length out of range")
            << false << args("add|Third/New|--login|x|--generate|--length|3") << right << 2
            << QByteArray("--length takes a number from 4 to 128.") << args("ls|Third")
            << QByteArray();
        QTest::newRow("edit the URL only")
            << false << args("edit|First/One|--url|https://uno.example") << right << 0
            << QByteArray() << args("show|First/One|--show-password")
            << QByteArray("Title: One\nLogin name: login1\nPassword: pass1\n"
                          "URL: https://uno.example\nDescription:\n  about one\n");
        QTest::newRow("edit the password and the lines")
            << true << args("edit|First/Two|--password|--no-lines")
            << QByteArray("secret\nchanged\n") << 0 << QByteArray()
            << args("show|First/Two|--show-password")
            << QByteArray("Title: Two\nLogin name: login2\nPassword: changed\n"
                          "URL: https://two.example\nDescription:\n");
        QTest::newRow("edit to an empty login: the window's refusal")
            << false
            << QStringList{QStringLiteral("edit"), QStringLiteral("First/One"),
                           QStringLiteral("--login"), QString()}
            << right << 1 << QByteArray("Title and Login Name and Password should not be empty!")
            << args("show|First/One|--field|login") << QByteArray("login1\n");
        QTest::newRow("edit of an item that is not there")
            << false << args("edit|First/Nine|--url|x") << right << 1
            << QByteArray("There is no item First/Nine.") << args("ls|First")
            << QByteArray("One\nTwo\nThree\n");
        QTest::newRow("rm of an item that is not there")
            << false << args("rm|Third/One") << right << 1
            << QByteArray("There is no item Third/One.") << args("ls|First")
            << QByteArray("One\nTwo\nThree\n");
        QTest::newRow("mkgroup") << true << args("mkgroup|Fourth") << right << 0 << QByteArray()
                                 << args("ls") << QByteArray("First\nSecond\nThird\nFourth\n");
        QTest::newRow("mkgroup of a name taken")
            << false << args("mkgroup|Second") << right << 1
            << QByteArray("There is already a group with this name.") << args("ls")
            << QByteArray("First\nSecond\nThird\n");
        QTest::newRow("mkgroup of an empty name")
            << false << QStringList{QStringLiteral("mkgroup"), QString()} << right << 1
            << QByteArray("A group name cannot be empty.") << args("ls")
            << QByteArray("First\nSecond\nThird\n");
        QTest::newRow("rmgroup of an empty group")
            << false << args("rmgroup|Third") << right << 0 << QByteArray() << args("ls")
            << QByteArray("First\nSecond\n");
        QTest::newRow("rmgroup of a group with items")
            << false << args("rmgroup|Second") << right << 1
            << QByteArray("This Group still has info itmes, delete the items first.") << args("ls")
            << QByteArray("First\nSecond\nThird\n");
        QTest::newRow("rename a group: its items go with it")
            << false << args("rename|Second|Zweite") << right << 0 << QByteArray()
            << args("ls|Zweite") << QByteArray("Four\nFive\n");
        QTest::newRow("rename a group to a name taken")
            << false << args("rename|Second|First") << right << 1
            << QByteArray("There is already a group with this name.") << args("ls")
            << QByteArray("First\nSecond\nThird\n");
        QTest::newRow("rename an item")
            << false << args("rename|First/Three|Drei") << right << 0 << QByteArray()
            << args("ls|First") << QByteArray("One\nTwo\nDrei\n");
        QTest::newRow("rename an item to nothing")
            << false
            << QStringList{QStringLiteral("rename"), QStringLiteral("First/Three"), QString()}
            << right << 1 << QByteArray("An item title cannot be empty.") << args("ls|First")
            << QByteArray("One\nTwo\nThree\n");
        QTest::newRow("a change with the wrong entry password")
            << false << args("rm|First/One") << QByteArray("wrong\n") << 1
            << QByteArray("Entry Password Incorrect") << args("ls|First")
            << QByteArray("One\nTwo\nThree\n");
    }
    void changing()
    {
        QFETCH(bool, isProtected);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, err);
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), isProtected);
        const QByteArray before = readAllOf(folder + QStringLiteral("/Info.trm"));
        const CliRun run = runOn(folder, arguments, input);
        QTEST(run.exit, "exit");
        if (err.isEmpty())
            QCOMPARE(run.err, QByteArray());
        else
            QVERIFY2(run.err.contains(err), run.err.constData());
        if (run.exit != 0)
            QCOMPARE(readAllOf(folder + QStringLiteral("/Info.trm")), before);
        // A protected file stays protected, under the same password.
        QCOMPARE(isProtectedFile(readAllOf(folder + QStringLiteral("/Info.trm"))), isProtected);
        QFETCH(QStringList, check);
        const CliRun after = runOn(folder, check);
        QCOMPARE(after.exit, 0);
        QTEST(after.out, "checked");
    }

    // Two changes at once, and a change while another writer holds the records open (the window):
    // nothing of either is lost.
    void concurrentWritesLoseNothing()
    {
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), false);
        QList<QProcess *> running;
        for (const char *title : {"Third/A", "Third/B", "Third/C", "Third/D"})
            running << startCli({QStringLiteral("--data-folder"), folder,
                                 QStringLiteral("--password-stdin"), QStringLiteral("add"),
                                 QString::fromUtf8(title), QStringLiteral("--login"),
                                 QStringLiteral("x")},
                                "secret\npw\n");
        for (QProcess *process : running) {
            const CliRun run = finishCli(process);
            QCOMPARE(run.exit, 0);
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        }
        QByteArrayList titles = runOn(folder, args("ls|Third")).out.split('\n');
        std::sort(titles.begin(), titles.end());
        QCOMPARE(titles, (QByteArrayList{"", "A", "B", "C", "D"}));
    }

    void changeWhileAnotherWriterHasTheRecordsOpen()
    {
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), false);
        QStringList said;
        Keeper window([&](const QString &m) { said << m; }, folder + QStringLiteral("/Info.trm"));
        MemoryNodeTree tree;
        window.open(nullptr, tree);

        QCOMPARE(
            runOn(folder, args("add|Second/By the command line|--login|cli"), "secret\npw\n").exit,
            0);
        // The window's own change after it, saved onto the version the command line wrote.
        const Refusal refused =
            window.addItem(tree, tree.root(0), {"By the window", "win", "pw2", {}, {}}, nullptr);
        QVERIFY(!refused);
        window.close();

        QCOMPARE(runOn(folder, args("ls|First")).out,
                 QByteArray("One\nTwo\nThree\nBy the window\n"));
        QCOMPARE(runOn(folder, args("ls|Second")).out,
                 QByteArray("Four\nFive\nBy the command line\n"));
    }

    void generate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("the window's defaults")
            << args("generate") << 0 << 20 << QString() << QByteArray();
        QTest::newRow("digits only")
            << args("generate|--length|12|--no-upper|--no-lower|--no-symbols") << 0 << 12
            << QStringLiteral("0123456789") << QByteArray();
        QTest::newRow("look-alikes left out")
            << args("generate|--length|64|--leave-out-look-alikes|--no-symbols") << 0 << 64
            << QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789")
            << QByteArray();
        QTest::newRow("nothing ticked")
            << args("generate|--no-upper|--no-lower|--no-digits|--no-symbols") << 1 << 0
            << QString() << QByteArray("Tick at least one kind of character.");
        QTest::newRow("too long") << args("generate|--length|129") << 2 << 0 << QString()
                                  << QByteArray("--length takes a number from 4 to 128.");
        QTest::newRow("both ways") << args("generate|--digits|--no-digits") << 2 << 0 << QString()
                                   << QByteArray("--digits and --no-digits go not together.");
    }
    void generate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, length);
        QFETCH(QString, allowed);
        QFETCH(QByteArray, err);
        TestDir dir;
        // No records are opened: no data folder, no password.
        const CliRun run = runCli(arguments);
        QTEST(run.exit, "exit");
        QVERIFY2(run.err.contains(err), run.err.constData());
        if (run.exit != 0)
            return;
        const QString password = QString::fromUtf8(run.out).chopped(1);
        QCOMPARE(password.size(), length);
        for (const QChar c : password)
            QVERIFY2(allowed.isEmpty() || allowed.contains(c), qPrintable(password));
    }

    void estimate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("weak") << args("estimate") << QByteArray("password\n") << 0
                              << QByteArray("Strength: 0 bits (weak)\n") << QByteArray();
        QTest::newRow("without a line end")
            << args("estimate") << QByteArray("Tq7#vLr9!mZ2&pWx4$Kd") << 0
            << QByteArray("Strength: ") << QByteArray();
        QTest::newRow("never from the command line")
            << args("estimate|password") << QByteArray() << 2 << QByteArray()
            << QByteArray("estimate reads the password from standard input");
        QTest::newRow("no input") << args("estimate") << QByteArray() << 1 << QByteArray()
                                  << QByteArray("standard input ended");
    }
    void estimate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        TestDir dir;
        const CliRun run = runCli(arguments, input);
        QTEST(run.exit, "exit");
        QVERIFY2(run.out.startsWith(out), run.out.constData());
        QVERIFY2(run.err.contains(err), run.err.constData());
    }

    void exportAndImportAgain()
    {
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), true);
        const CliRun exported = runOn(folder, args("export|out.csv"));
        QCOMPARE(exported.exit, 0);
        QVERIFY2(exported.err.contains("Exported 5 items to \"out.csv\"."),
                 exported.err.constData());
        const QByteArray csv = readAllOf(QStringLiteral("out.csv"));
        QVERIFY(csv.startsWith("Group,Title,Username,Password,URL,Notes\r\n"));
        QVERIFY(csv.contains("First,Two,login2,pass2,https://two.example,\"about two\nsecond line "
                             "of two\"\r\n"));
        QCOMPARE(QFile::permissions(QStringLiteral("out.csv")) & 0x0077,
                 QFileDevice::Permissions());

        const QString other =
            makeDataFolder(QStringLiteral("groups-one-item.txt"), false, QStringLiteral("other"));
        const CliRun imported = runOn(other, args("import|out.csv"));
        QCOMPARE(imported.exit, 0);
        QVERIFY2(imported.out.contains("5 items"), imported.out.constData());
        QCOMPARE(runOn(other, args("ls")).out, QByteArray("Only\nFirst\nSecond\n"));
        QCOMPARE(runOn(other, args("show|First/Two|--field|description")).out,
                 QByteArray("about two\nsecond line of two\n"));
    }

    void csvRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("import of a file that is not there")
            << args("import|missing.csv") << QByteArray()
            << QByteArray("Cannot read \"missing.csv\"; nothing was imported.");
        QTest::newRow("import of a quote never closed")
            << args("import|in.csv") << QByteArray("Group,Title,Username,Password\n\"a,b,c,d\n")
            << QByteArray("\"in.csv\" is not a CSV file that can be read: line 2");
        QTest::newRow("import of unknown columns")
            << args("import|in.csv") << QByteArray("colour,size\nred,big\n")
            << QByteArray("\"in.csv\" was not imported: its first row does not name the columns");
        QTest::newRow("export into the data folder")
            << args("export|data/out.csv") << QByteArray()
            << QByteArray("\"data/out.csv\" is in Tresmora's data folder.");
        QTest::newRow("export where no file can be made")
            << args("export|no/such/folder/out.csv") << QByteArray()
            << QByteArray("Cannot write \"no/such/folder/out.csv\"; nothing was exported.");
    }
    void csvRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, err);
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), false);
        const QByteArray before = readAllOf(folder + QStringLiteral("/Info.trm"));
        if (!file.isEmpty())
            writeAllTo(QStringLiteral("in.csv"), file);
        const CliRun run = runOn(folder, arguments);
        QCOMPARE(run.exit, 1);
        QVERIFY2(run.err.contains(err), run.err.constData());
        QCOMPARE(readAllOf(folder + QStringLiteral("/Info.trm")), before);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/out.csv")));
    }

    void analyze()
    {
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("health.txt"), true);
        // A breached list around the one password of the file that is in it, with more lines
        // than any one read of it takes, sorted by hash.
        QByteArrayList lines;
        for (int i = 0; i < 5000; ++i)
            lines << QCryptographicHash::hash("filler" + QByteArray::number(i),
                                              QCryptographicHash::Sha1)
                             .toHex()
                             .toUpper() +
                         ':' + QByteArray::number(i + 1);
        lines << QCryptographicHash::hash("password1", QCryptographicHash::Sha1).toHex().toUpper() +
                     ":2413945";
        std::sort(lines.begin(), lines.end());
        writeAllTo(QStringLiteral("breached.txt"), lines.join("\r\n") + "\r\n");

        const CliRun run = runOn(folder, args("analyze|--breached|breached.txt"));
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.out, QByteArray("Passwords of 6 items looked at.\n\n"
                                     "Weak passwords (below 40 bits): 2\n"
                                     "  Mail/Home: 3 bits (weak)\n"
                                     "  Shops/Games: 3 bits (weak)\n\n"
                                     "Passwords used by more than one item: 2\n"
                                     "  Mail/Home, Shops/Games\n"
                                     "  Mail/Work, Mail/Old, Shops/Books\n\n"
                                     "Passwords in the breached-password list: 2\n"
                                     "  Mail/Home: seen 2413945 times\n"
                                     "  Shops/Games: seen 2413945 times\n"));

        const CliRun json = runOn(folder, args("analyze|--json"));
        QCOMPARE(json.exit, 0);
        QVERIFY(json.out.contains("\"reused\""));
        QVERIFY(!json.out.contains("\"breached\""));
        QVERIFY(!json.out.contains("password1"));

        const CliRun missing = runOn(folder, args("analyze|--breached|none.txt"));
        QCOMPARE(missing.exit, 1);
        QVERIFY(missing.err.contains("Cannot read \"none.txt\""));
    }

    // The data folder is chosen as the launcher chooses it, and --help says which.
    void dataFolderChoice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("configLine");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("source");
        QTest::newRow("the option first")
            << QStringLiteral("a") << QStringLiteral("b") << QByteArray("c\n")
            << QStringLiteral("a") << QStringLiteral("the option --data-folder");
        QTest::newRow("the environment next")
            << QString() << QStringLiteral("b") << QByteArray("c\n") << QStringLiteral("b")
            << QStringLiteral("the environment variable TRESMORA_DATA_FOLDER");
        QTest::newRow("the config line, from the home folder")
            << QString() << QString() << QByteArray("  c  \r\nd\n") << QStringLiteral("c")
            << QStringLiteral("the file");
        QTest::newRow("the default")
            << QString() << QString() << QByteArray() << QStringLiteral("share/tresmora")
            << QStringLiteral("the default");
    }
    void dataFolderChoice()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QByteArray, configLine);
        TestDir dir;
        QProcessEnvironment env = cleanEnvironment();
        if (!environment.isEmpty())
            env.insert(QStringLiteral("TRESMORA_DATA_FOLDER"), environment);
        if (!configLine.isEmpty()) {
            QDir().mkpath(QStringLiteral("config/tresmora"));
            writeAllTo(QStringLiteral("config/tresmora/data-folder"), configLine);
        }
        QStringList arguments;
        if (!option.isEmpty())
            arguments << QStringLiteral("--data-folder") << option;
        const CliRun run = runCli(arguments << QStringLiteral("--help"), {}, env);
        QCOMPARE(run.exit, 0);
        QFETCH(QString, folder);
        QFETCH(QString, source);
        const QString expected = QStringLiteral("The data folder now is %1\n(from %2")
                                     .arg(QDir::current().absoluteFilePath(folder), source);
        QVERIFY2(QString::fromUtf8(run.out).contains(expected), run.out.constData());
    }

    void clip_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("the password for a second")
            << args("clip|First/One|1") << 0 << QByteArray("On the clipboard for 1 seconds");
        QTest::newRow("the login name") << args("clip|--login|First/One|1") << 0
                                        << QByteArray("On the clipboard for 1 seconds");
        QTest::newRow("an item that is not there")
            << args("clip|First/Nine|1") << 1 << QByteArray("There is no item First/Nine.");
        QTest::newRow("no time") << args("clip|First/One|0") << 2
                                 << QByteArray("SECONDS is a number from 1 to 600.");
    }
    void clip()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), false);
        const CliRun run = runOn(folder, arguments);
        QTEST(run.exit, "exit");
        QVERIFY2(run.err.contains(err), run.err.constData());
        QVERIFY(!run.out.contains("pass1") && !run.err.contains("pass1"));
    }

    // The wait ends at once on Ctrl+C or a termination, clearing the clipboard on the way out.
    void clipEndsOnASignal()
    {
        TestDir dir;
        const QString folder = makeDataFolder(QStringLiteral("items-three.txt"), false);
        QProcess *process =
            startCli({QStringLiteral("--data-folder"), folder, QStringLiteral("--password-stdin"),
                      QStringLiteral("clip"), QStringLiteral("First/One"), QStringLiteral("600")},
                     "secret\n");
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += process->readAllStandardError()).contains("On the clipboard"), 20000);
        QElapsedTimer waited;
        waited.start();
        process->terminate();
        const CliRun run = finishCli(process);
        QCOMPARE(run.exit, 0);
        QVERIFY(waited.elapsed() < 10000);
    }

    void noRecordsInTheFolder()
    {
        TestDir dir;
        QDir().mkpath(QStringLiteral("empty"));
        const CliRun run = runOn(QDir(QStringLiteral("empty")).absolutePath(), args("ls"));
        QCOMPARE(run.exit, 1);
        QVERIFY2(run.err.contains("There are no records in"), run.err.constData());
        // Nothing is set up in a folder that has no records.
        QVERIFY(QDir(QStringLiteral("empty")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
