#include "csvstore.h"
#include "store/csvcolumns.h"
#include "store/csvimport.h"

#include <QTest>

using Details = QList<TDetail>;
using LeftOuts = QList<LeftOutRow>;

bool operator==(const LeftOutRow &a, const LeftOutRow &b)
{
    return a.line == b.line && a.title == b.title && a.reason == b.reason && a.kind == b.kind;
}

namespace QTest
{
template <> char *toString(const TDetail &d)
{
    return qstrdup(QByteArray("{" + d.Group + " | " + d.Title + " | " + d.Login + " | " +
                              d.Password + " | " + d.URL + " | " + d.Dscp.join("\\n") + " | key " +
                              QByteArray::number(d.NodeKey) + "}")
                       .constData());
}
template <> char *toString(const LeftOutRow &r)
{
    return qstrdup(QByteArray("{line " + QByteArray::number(r.line) + " | " + r.title +
                              " | reason " + QByteArray::number(int(r.reason)) + " " + r.kind + "}")
                       .constData());
}
} // namespace QTest

// Planning an import against the tables, and adding it to them and the tree.
class TestCsvImport : public QObject
{
    Q_OBJECT

    static QByteArray csvFixture(const char *name)
    {
        const QByteArray data = fixture(QStringLiteral("csv/") + QLatin1String(name));
        if (data.isEmpty())
            qFatal("missing fixture %s", name);
        return data;
    }

    // Rows of a file with the given header, one line each.
    static QByteArray csvOf(const QByteArray &header, const QByteArrayList &rows)
    {
        QByteArray out = header + '\n';
        for (const QByteArray &row : rows)
            out += row + '\n';
        return out;
    }

private slots:
    // One fixture for each header form the import knows, into a store that already holds
    // groups; items go into an existing group of their name, else a new one.
    void headerForms_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArrayList>("newGroups");
        QTest::addColumn<int>("groupsReceiving");
        QTest::addColumn<Details>("items");

        QTest::newRow("own export, group paths")
            << csvFixture("own-export.csv") << QByteArrayList{"Mail", "Imported"} << 3
            << Details{detail("Mail", "Mail box", "alice", "s3cret", "https://mail.example.org/",
                              {"first line"}),
                       detail("Imported", "Bank", "bob", "pin1234"),
                       detail("Imported", "Forum", "carol", "pw", "https://forum.example.net/"),
                       detail("Web Mail", "Old mail", "dave", "hunter2")};
        QTest::newRow("browser, named")
            << csvFixture("browser-named.csv") << QByteArrayList{"Imported"} << 1
            << Details{detail("Imported", "mail.example.org", "alice@example.org", "s3cret",
                              "https://mail.example.org/login", {"work account"}),
                       detail("Imported", "shop.example.com", "bob", "p@ss",
                              "https://shop.example.com/")};
        QTest::newRow("browser, no title column")
            << csvFixture("browser-untitled.csv") << QByteArrayList{"Imported"} << 1
            << Details{detail("Imported", "www.example.org", "alice", "s3cret",
                              "https://www.example.org:8443/sign-in?next=1"),
                       detail("Imported", "Untitled", "bob", "pw2", "not a place")};
        QTest::newRow("browser, empty names")
            << csvFixture("browser-empty-name.csv") << QByteArrayList{"Imported"} << 1
            << Details{detail("Imported", "mail.example.org", "alice", "s3cret",
                              "https://mail.example.org/login"),
                       detail("Imported", "Shop", "bob", "p@ss", "https://shop.example.com/"),
                       detail("Imported", "Untitled", "carol", "pw")};
        QTest::newRow("semicolons, as spreadsheets in many languages write")
            << csvFixture("semicolons.csv") << QByteArrayList{"Mail"} << 1
            << Details{detail("Mail", "Mail box", "alice", "s3cret,1",
                              "https://mail.example.org/?a=1,2", {"one;two", "three"})};
        QTest::newRow("tabs") << csvFixture("tabs.csv") << QByteArrayList{"Imported"} << 1
                              << Details{detail("Imported", "Shop, the big one", "bob", "p;ss",
                                                "https://shop.example.com/")};
        for (const char *name : {"utf16le.csv", "utf16be.csv"}) {
            QTest::newRow(name) << csvFixture(name) << QByteArrayList{"Imported"} << 1
                                << Details{detail("Imported", "Caf\xC3\xA9", "zo\xC3\xAB",
                                                  "p\xC3\xA4ss \xF0\x9F\x94\x91",
                                                  "https://cafe.example/", {"two", "lines"})};
        }
        QTest::newRow("folder form")
            << csvFixture("folder-form.csv") << QByteArrayList{"Social", "Imported"} << 2
            << Details{detail("Social", "Chat", "carol", "c4rol!", "https://chat.example.com",
                              {"two", "lines"}),
                       detail("Imported", "Repo", "dan", "d@n", "https://code.example.com")};
        // "extra" names the notes in one export; here the notes have a column of their own.
        QTest::newRow("any letter case and order, blanks around names, extra column")
            << csvFixture("any-order.csv") << QByteArrayList{} << 1
            << Details{detail("Web Mail", "Shuffled", "erin", "pw", "https://x.example/",
                              {"note text", "extra: ignored"})};
        QTest::newRow("quoting, byte-order mark, bytes that are not UTF-8")
            << csvFixture("quoting.csv") << QByteArrayList{} << 1
            << Details{detail("eShop", "Shop, the big one", "say \"hi\"", "  padded  ",
                              "https://shop.example/?a=1&b=2",
                              {"line one", "line two", "", "line four"}),
                       detail("eShop", "Caf\xC3\xA9", "\xFF\xFE login", "p\xE4ss", "",
                              {"a \"quoted\" note, with comma"})};
    }
    void headerForms()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArrayList, newGroups);
        QFETCH(int, groupsReceiving);
        QFETCH(Details, items);

        LoadedStore store(StartedStore);
        const ImportPlan plan = planImport(csv, store.tables);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QCOMPARE(plan.leftOut, LeftOuts{});
        QCOMPARE(plan.newGroups, newGroups);
        QCOMPARE(plan.groupsReceiving, groupsReceiving);
        QCOMPARE(plan.items, items);
    }

    // The notes become description lines as a memo's text would: LF or CR LF end a line.
    void notesLines_data()
    {
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("none") << QByteArray() << QByteArrayList{};
        QTest::newRow("one line") << QByteArray(" one ") << QByteArrayList{" one "};
        QTest::newRow("LF") << QByteArray("a\nb") << QByteArrayList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
        QTest::newRow("CRs doubled before LF")
            << QByteArray("a\r\r\nb") << QByteArrayList{"a", "b"};
        QTest::newRow("break at the end") << QByteArray("a\r\n") << QByteArrayList{"a", ""};
        QTest::newRow("empty lines") << QByteArray("\n\nc") << QByteArrayList{"", "", "c"};
        QTest::newRow("lone CR kept") << QByteArray("a\rb") << QByteArrayList{"a\rb"};
        QTest::newRow("CR at the very end kept") << QByteArray("a\r") << QByteArrayList{"a\r"};
        QTest::newRow("separators kept") << QByteArray("a\xE2\x80\xA8z\xE2\x80\xA9")
                                         << QByteArrayList{"a\xE2\x80\xA8z\xE2\x80\xA9"};
    }
    void notesLines()
    {
        QFETCH(QByteArray, notes);
        QFETCH(QByteArrayList, lines);
        QByteArray csv = "Title,Username,Password,Notes\nt,l,p,\"";
        csv += notes + "\"\n";
        const ImportPlan plan = planImport(csv, RecordTables());
        QCOMPARE(plan.items.size(), 1);
        QCOMPARE(plan.items.constFirst().Dscp, lines);
    }

    void recognition_data()
    {
        QTest::addColumn<QByteArrayList>("header");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QList<int>>("columns"); // group, title, login, password, url, notes

        QTest::newRow("export header")
            << QByteArrayList{"Group", "Title", "Username", "Password", "URL", "Notes"} << true
            << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("browser header")
            << QByteArrayList{"name", "url", "username", "password", "note"} << true
            << QList<int>{-1, 0, 2, 3, 1, 4};
        QTest::newRow("folder header")
            << QByteArrayList{"folder",         "favorite",       "type",      "name",
                              "notes",          "fields",         "reprompt",  "login_uri",
                              "login_username", "login_password", "login_totp"}
            << true << QList<int>{0, 3, 8, 9, 7, 4};
        QTest::newRow("login and password alone")
            << QByteArrayList{"PASSWORD", "USERNAME"} << true << QList<int>{-1, -1, 1, 0, -1, -1};
        QTest::newRow("first of a repeated name counts")
            << QByteArrayList{"username", "password", "username"} << true
            << QList<int>{-1, -1, 0, 1, -1, -1};
        QTest::newRow("title before name, group before folder")
            << QByteArrayList{"name", "folder", "title", "group", "username", "password"} << true
            << QList<int>{3, 2, 4, 5, -1, -1};
        QTest::newRow("no password column")
            << QByteArrayList{"Group", "Title", "Username", "URL"} << false << QList<int>{};
        QTest::newRow("no login column")
            << QByteArrayList{"name", "url", "password"} << false << QList<int>{};
        QTest::newRow("other names")
            << QByteArrayList{"Account", "Login Name", "Password", "Web Site"} << true
            << QList<int>{-1, 0, 1, 2, 3, -1};
        QTest::newRow("punctuation and case do not count")
            << QByteArrayList{"LOGIN_NAME", "pass-word", "!group_name", "Web  Site"} << true
            << QList<int>{2, -1, 0, 1, 3, -1};
        QTest::newRow("German") << QByteArrayList{"Titel",    "Benutzername", "Passwort",
                                                  "Webseite", "Notizen",      "Gruppe"}
                                << true << QList<int>{5, 0, 1, 2, 3, 4};
        QTest::newRow("Dutch") << QByteArrayList{"Groep", "Naam", "Gebruikersnaam", "Wachtwoord",
                                                 "Opmerkingen"}
                               << true << QList<int>{0, 1, 2, 3, -1, 4};
        QTest::newRow("an e-mail column stands in for the login name")
            << QByteArrayList{"name", "email", "password"} << true
            << QList<int>{-1, 0, -1, 2, -1, -1};
        QTest::newRow("unknown names")
            << QByteArrayList{"Where", "Who", "Secret Word"} << false << QList<int>{};
        QTest::newRow("no header") << QByteArrayList{} << false << QList<int>{};
    }
    void recognition()
    {
        QFETCH(QByteArrayList, header);
        QFETCH(bool, known);
        QFETCH(QList<int>, columns);
        const auto c = recogniseColumns(header);
        QCOMPARE(c.has_value(), known);
        if (c)
            QCOMPARE((QList<int>{c->group, c->title, c->login, c->password, c->url, c->notes}),
                     columns);
    }

    // Rows the record file could not keep are left out, each with its line and reason; the rest
    // of the file is imported.
    void leftOutRows()
    {
        LoadedStore store(StartedStore);
        const ImportPlan plan = planImport(csvFixture("left-out.csv"), store.tables);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QCOMPARE(plan.leftOut, (LeftOuts{{3, "No login", LeftOutReason::NoLogin},
                                         {4, "No password", LeftOutReason::NoPassword},
                                         {5, "Bad note", LeftOutReason::UnstorableLine},
                                         {8, "Break only", LeftOutReason::NoLogin}}));
        // Line breaks in one-line values become spaces, or go where they end the value.
        QCOMPARE(plan.items, (Details{detail("Imported", "Untitled", "nobody", "pw"),
                                      detail("Imported", "Title with break", "lo gin", "pass"),
                                      detail("Imported", "Kept", "hank", "pw")}));
        QCOMPARE(plan.newGroups, QByteArrayList{"Imported"});
    }

    // The tables stop at 50 groups, 100 items a group and 500 items: rows past them are left
    // out, rows that still fit are imported.
    void capacities_data()
    {
        QTest::addColumn<QList<int>>("itemsPerGroup");
        QTest::addColumn<QByteArrayList>("rows"); // Group,Title,Username,Password
        QTest::addColumn<QByteArrayList>("importedTitles");
        QTest::addColumn<LeftOuts>("leftOut");

        QTest::newRow("a full group goes on in another")
            << QList<int>{99, 0} << QByteArrayList{"G0,a,l,p", "G0,b,l,p", "G1,c,l,p"}
            << QByteArrayList{"a", "b", "c"} << LeftOuts{};
        QTest::newRow("a group going on takes the fiftieth place")
            << (QList<int>(48, 0) << 100) << QByteArrayList{"G48,a,l,p", "New,b,l,p", "G48,c,l,p"}
            << QByteArrayList{"a", "c"} << LeftOuts{{3, "b", LeftOutReason::TooManyGroups}};
        QTest::newRow("fiftieth group is the last")
            << QList<int>(48, 0) << QByteArrayList{"A,a,l,p", "B,b,l,p", "C,c,l,p", "A,d,l,p"}
            << QByteArrayList{"a", "b", "d"} << LeftOuts{{4, "c", LeftOutReason::TooManyGroups}};
        QTest::newRow("500 items")
            << QList<int>{100, 100, 100, 100, 99}
            << QByteArrayList{"G5,a,l,p", "G4,b,l,p", "G5,c,l,p"} << QByteArrayList{"a"}
            << LeftOuts{{3, "b", LeftOutReason::TooManyItems},
                        {4, "c", LeftOutReason::TooManyItems}};
        QTest::newRow("left-out rows take no room")
            << QList<int>{99} << QByteArrayList{"G0,a,,p", "G0,b,l,p"} << QByteArrayList{"b"}
            << LeftOuts{{2, "a", LeftOutReason::NoLogin}};
    }
    void capacities()
    {
        QFETCH(QList<int>, itemsPerGroup);
        QFETCH(QByteArrayList, rows);
        QFETCH(QByteArrayList, importedTitles);
        QFETCH(LeftOuts, leftOut);

        LoadedStore store(LoadedStore::generated(itemsPerGroup));
        const ImportPlan plan =
            planImport(csvOf("Group,Title,Username,Password", rows), store.tables);
        QCOMPARE(plan.leftOut, leftOut);
        QByteArrayList titles;
        for (const TDetail &item : plan.items)
            titles << item.Title;
        QCOMPARE(titles, importedTitles);

        // What the plan lets in fits: the record file keeps all of it on the next start.
        applyImport(plan, store.tables, store.tree);
        QVERIFY(store.tables.GroupCount <= MaxGroups);
        QVERIFY(store.tables.ItemCount <= MaxItems);
        RecordTables reloaded;
        MemoryNodeTree tree;
        QVERIFY(parseRecordFile(serialiseRecordFile(store.tables, LineKey()), LineKey(), reloaded,
                                tree, [](const QString &message) { QFAIL(qPrintable(message)); }));
        QCOMPARE(reloaded.ItemCount, store.tables.ItemCount);
    }

    // A group holds 100 items: the rest go on in "Name 2", "Name 3", ..., existing ones first
    // where they have room; the plan names them.
    void fullGroupsGoOn_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("rowGroup");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perGroup"); // items planned in each receiving group
        QTest::addColumn<QByteArrayList>("newGroups");
        QTest::addColumn<QByteArrayList>("continued");

        QTest::newRow("480 rows without a group")
            << QByteArray("Tresmora Info File\n100\n") << QByteArray("name,url,username,password")
            << QByteArray() << 480 << QList<int>{100, 100, 100, 100, 80}
            << QByteArrayList{"Imported", "Imported 2", "Imported 3", "Imported 4", "Imported 5"}
            << QByteArrayList{"Imported 2", "Imported 3", "Imported 4", "Imported 5"};
        QTest::newRow("a group the file names")
            << QByteArray(StartedStore) << QByteArray("Group,Title,Username,Password")
            << QByteArray("Forum,") << 150 << QList<int>{100, 50} << QByteArrayList{"Forum 2"}
            << QByteArrayList{"Forum 2"};
        QTest::newRow("an existing full group, and its next one with room")
            << QByteArray(LoadedStore::generated({0, 100}) + "<Group=G1 2>\n</Group>\n")
            << QByteArray("Group,Title,Username,Password") << QByteArray("G1,") << 3
            << QList<int>{3} << QByteArrayList{} << QByteArrayList{"G1 2"};
    }
    void fullGroupsGoOn()
    {
        QFETCH(QByteArray, store);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, rowGroup);
        QFETCH(int, rows);
        QFETCH(QList<int>, perGroup);
        QFETCH(QByteArrayList, newGroups);
        QFETCH(QByteArrayList, continued);

        QByteArrayList lines;
        for (int i = 0; i < rows; ++i) {
            const QByteArray n = QByteArray::number(i);
            lines << (header.startsWith("name") ? "t" + n + ",https://x.example/,l,p"
                                                : rowGroup + "t" + n + ",l,p");
        }
        LoadedStore loaded(store);
        const ImportPlan plan = planImport(csvOf(header, lines), loaded.tables);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QCOMPARE(plan.leftOut, LeftOuts{});
        QCOMPARE(plan.newGroups, newGroups);
        QCOMPARE(plan.continuedGroups, continued);
        QList<int> counts;
        QByteArrayList order;
        for (const TDetail &item : plan.items) {
            if (!order.contains(item.Group)) {
                order << item.Group;
                counts << 0;
            }
            ++counts[order.indexOf(item.Group)];
        }
        QCOMPARE(counts, perGroup);
        QCOMPARE(plan.groupsReceiving, int(perGroup.size()));

        // Added in one go, every item is found from its node and the next start reads them all.
        const int before = loaded.tables.ItemCount;
        applyImport(plan, loaded.tables, loaded.tree);
        QCOMPARE(loaded.tables.ItemCount, before + rows);
        for (int k = 1; k <= loaded.tables.ItemCount; ++k) {
            const TDetail &item = loaded.tables.Items[k];
            const auto node = loaded.tree.child(loaded.tree.root(item.NodeKey / MaxItemsPerGroup),
                                                item.NodeKey % MaxItemsPerGroup);
            QCOMPARE(FindItemForNode(loaded.tables, loaded.tree, node), std::optional<int>(k));
        }
        RecordTables reloaded;
        MemoryNodeTree tree;
        QVERIFY(parseRecordFile(serialiseRecordFile(loaded.tables, LineKey()), LineKey(), reloaded,
                                tree, [](const QString &message) { QFAIL(qPrintable(message)); }));
        QCOMPARE(reloaded.ItemCount, loaded.tables.ItemCount);
    }

    // A file that on its own holds more than the record file keeps is refused whole, with the
    // numbers, whatever the store holds; rows left out do not count.
    void fileBeyondTheLimits_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<ImportStatus>("status");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("groups");

        const auto rows = [](int n, int groups, bool withLogin) {
            QByteArrayList lines;
            for (int i = 0; i < n; ++i)
                lines << "G" + QByteArray::number(i % groups) + ",t" + QByteArray::number(i) +
                             (withLogin ? ",l,p" : ",,p");
            return csvOf("Group,Title,Username,Password", lines);
        };
        QTest::newRow("10,000 rows")
            << rows(10000, 1, true) << ImportStatus::TooLarge << 10000 << 100;
        QTest::newRow("501 rows") << rows(501, 10, true) << ImportStatus::TooLarge << 501 << 10;
        QTest::newRow("51 groups") << rows(51, 51, true) << ImportStatus::TooLarge << 51 << 51;
        QTest::newRow("500 rows in 50 groups fit")
            << rows(500, 50, true) << ImportStatus::Planned << 0 << 0;
        QTest::newRow("rows left out do not count")
            << rows(600, 60, false) << ImportStatus::Planned << 0 << 0;
    }
    void fileBeyondTheLimits()
    {
        QFETCH(QByteArray, csv);
        QFETCH(ImportStatus, status);
        QFETCH(int, items);
        QFETCH(int, groups);
        LoadedStore store(StartedStore);
        const ImportPlan plan = planImport(csv, store.tables);
        QCOMPARE(plan.status, status);
        QCOMPARE(plan.fileItems, items);
        QCOMPARE(plan.fileGroups, groups);
        if (status == ImportStatus::TooLarge) {
            QVERIFY(plan.items.isEmpty());
            QVERIFY(plan.newGroups.isEmpty());
            QVERIFY(plan.leftOut.isEmpty());
        }
    }

    // A row left out is named by its title, else its URL's host, else its line.
    void leftOutRowsNamed()
    {
        const ImportPlan plan = planImport(
            csvOf("name,url,username,password",
                  {"Titled,,,p", ",https://host.example/,,p", ",,,p", ",not a place,,p"}),
            RecordTables());
        QCOMPARE(plan.leftOut, (LeftOuts{{2, "Titled", LeftOutReason::NoLogin},
                                         {3, "host.example", LeftOutReason::NoLogin},
                                         {4, "", LeftOutReason::NoLogin},
                                         {5, "", LeftOutReason::NoLogin}}));
    }

    // A column name holding a line break still gives one description line per value.
    void nameWithALineBreak()
    {
        const ImportPlan plan =
            planImport("\"Security\nquestion\",username,password\nfirst pet,l,p\n", RecordTables());
        QCOMPARE(plan.items.size(), 1);
        QCOMPARE(plan.items.constFirst().Dscp, QByteArrayList{"Security question: first pet"});
        QCOMPARE(plan.keptAsLines, QByteArrayList{"Security question"});
    }

    // Roles chosen for a file without names: the first row is data, the columns go where they
    // were given, an unread column is not read and the others are kept as "Column N" lines.
    void chosenLayout()
    {
        ImportLayout layout;
        layout.firstRowNames = false;
        layout.read.separator = ';';
        layout.roles = {ColumnRole::Title,  ColumnRole::Login, ColumnRole::Password,
                        ColumnRole::Unread, ColumnRole::Line,  ColumnRole::Url};
        const ImportPlan plan = planImport("Mail;alice;pw,1;42;blue;https://m.example/\n"
                                           "Shop;bob;pw2;43;;\n",
                                           RecordTables(), layout);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QCOMPARE(plan.items, (Details{detail("Imported", "Mail", "alice", "pw,1",
                                             "https://m.example/", {"Column 5: blue"}),
                                      detail("Imported", "Shop", "bob", "pw2")}));
        QCOMPARE(plan.keptAsLines, QByteArrayList{"Column 5"});
        QCOMPARE(plan.unread, QByteArrayList{"Column 4"});

        // Without a password column nothing can be imported.
        layout.roles = {ColumnRole::Title, ColumnRole::Login};
        QCOMPARE(planImport("a;b\n", RecordTables(), layout).status, ImportStatus::NoKnownHeader);
    }

    // Applying adds groups and items as the Add Item dialog would and leaves the rest alone.
    void applyAddsNodesWithTheirKeys()
    {
        LoadedStore store(StartedStore);
        // A group node added and not named yet stands after every named group.
        store.tree.addRoot("Input Group Name Here");
        const RecordTables before = store.tables;

        const ImportPlan plan =
            planImport(csvOf("Group,Title,Username,Password",
                             {"Forum,f1,l,p", "New,n1,l,p", "Web Mail,w2,l,p", "Forum,f2,l,p"}),
                       store.tables);
        const NodeTree::Node last = applyImport(plan, store.tables, store.tree);

        QCOMPARE(store.tables.GroupCount, 4);
        QCOMPARE(store.tables.Groups[4], "New");
        QCOMPARE(store.tables.ItemCount, 5);
        QCOMPARE(store.tables.Items[1], before.Items[1]);
        const QList<QByteArray> titles{"f1", "n1", "w2", "f2"};
        const QList<int> keys{200, 400, 1, 201};
        for (int n = 0; n < 4; ++n) {
            const TDetail &item = store.tables.Items[2 + n];
            QCOMPARE(item.Title, titles.at(n));
            QCOMPARE(item.NodeKey, keys.at(n));
        }
        QCOMPARE(store.tree.rootCount(), 5);
        QCOMPARE(store.tree.text(store.tree.root(3)), "Input Group Name Here");
        QCOMPARE(store.tree.text(store.tree.root(4)), "New");
        QCOMPARE(store.tree.childCount(store.tree.root(2)), 2);
        QCOMPARE(last, store.tree.child(store.tree.root(2), 1));
        // Every item node finds its own item.
        for (int k = 1; k <= store.tables.ItemCount; ++k) {
            const TDetail &item = store.tables.Items[k];
            const int g = item.NodeKey / MaxItemsPerGroup;
            const auto node = store.tree.child(store.tree.root(g), item.NodeKey % MaxItemsPerGroup);
            QCOMPARE(FindItemForNode(store.tables, store.tree, node), std::optional<int>(k));
            QCOMPARE(store.tree.text(node), item.Title);
        }
    }

    // Items go into the first of two groups of one name, as the tables look groups up.
    void firstGroupOfANameReceives()
    {
        // A load keeps two groups of one name apart; tables may still hold them from elsewhere.
        LoadedStore store("Tresmora Info File\n100\n<Group=Twin>\n</Group>\n<Group=Other>\n"
                          "</Group>\n");
        store.tables.Groups[2] = "Twin";
        const ImportPlan plan =
            planImport(csvOf("Group,Title,Username,Password", {"Twin,t,l,p"}), store.tables);
        QVERIFY(plan.newGroups.isEmpty());
        applyImport(plan, store.tables, store.tree);
        QCOMPARE(store.tables.Items[1].NodeKey, 0);
        QCOMPARE(store.tree.childCount(store.tree.root(0)), 1);
        QCOMPARE(store.tree.childCount(store.tree.root(1)), 0);
    }

    // A file that is not CSV, or whose columns are not known, plans nothing.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<ImportStatus>("status");
        QTest::addColumn<int>("errorLine");
        QTest::newRow("quoted field never closed")
            << csvFixture("unclosed-quote.csv") << ImportStatus::NotCsv << 2;
        QTest::newRow("unknown column names")
            << csvFixture("unknown-header.csv") << ImportStatus::NoKnownHeader << 0;
        QTest::newRow("unknown column names, semicolons")
            << csvFixture("unknown-header-semicolons.csv") << ImportStatus::NoKnownHeader << 0;
        QTest::newRow("empty file") << QByteArray() << ImportStatus::NoKnownHeader << 0;
        QTest::newRow("only blank lines")
            << QByteArray("\n\r\n\n") << ImportStatus::NoKnownHeader << 0;
        QTest::newRow("binary data") << QByteArray("\x7F"
                                                   "ELF\x02\x01\x01\x00\"\x00",
                                                   10)
                                     << ImportStatus::NotCsv << 1;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, csv);
        QFETCH(ImportStatus, status);
        QFETCH(int, errorLine);
        LoadedStore store(StartedStore);
        const ImportPlan plan = planImport(csv, store.tables);
        QCOMPARE(plan.status, status);
        QCOMPARE(plan.errorLine, errorLine);
        QVERIFY(plan.items.isEmpty());
        QVERIFY(plan.newGroups.isEmpty());
        QVERIFY(plan.leftOut.isEmpty());
    }

    // A header with no rows below it imports nothing and leaves nothing out.
    void headerAlone()
    {
        LoadedStore store(StartedStore);
        const ImportPlan plan = planImport("name,url,username,password\r\n", store.tables);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QVERIFY(plan.items.isEmpty());
        QVERIFY(plan.leftOut.isEmpty());
        QCOMPARE(plan.groupsReceiving, 0);
        QCOMPARE(applyImport(plan, store.tables, store.tree), nullptr);
        QCOMPARE(store.tables.ItemCount, 1);
    }
};

QTEST_APPLESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
