#include "csvstore.h"
#include "store/csvexport.h"
#include "store/csvimport.h"

#include <QTest>

namespace QTest
{
template <> char *toString(const TDetail &d)
{
    return qstrdup(QByteArray("{" + d.Group.toHex(' ') + " | " + d.Title.toHex(' ') + " | " +
                              d.Login.toHex(' ') + " | " + d.Password.toHex(' ') + " | " +
                              d.URL.toHex(' ') + " | " + d.Dscp.join("\\n").toHex(' ') + " | key " +
                              QByteArray::number(d.NodeKey) + "}")
                       .constData());
}
} // namespace QTest

// Tables and tree built item by item, as the program holds them after additions.
struct BuiltStore {
    RecordTables tables;
    MemoryNodeTree tree;

    NodeTree::Node addGroup(const QByteArray &name)
    {
        tables.Groups[++tables.GroupCount] = name;
        return tree.addRoot(name);
    }
    void addItem(NodeTree::Node group, TDetail item)
    {
        item.Group = tree.text(group);
        item.NodeKey = NodeKeyOf(tree, tree.addChild(group, item.Title));
        tables.Items[++tables.ItemCount] = std::move(item);
    }
};

// The export's file, and export then import giving the same items.
class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    // The header, then the items in the tree's order; quotes only where a field needs them.
    void fileBytes()
    {
        BuiltStore store;
        const auto mail = store.addGroup("Web Mail");
        const auto shop = store.addGroup("eShop");
        store.addGroup("Empty");
        store.addItem(shop, detail({}, "Shop", "bob", "p,w", "https://shop.example/", {}));
        store.addItem(mail, detail({}, "Mail", "alice", "s3cret", "", {"first", "", "say \"hi\""}));
        store.addItem(mail, detail({}, " padded", "tab\t", "x", "", {"\tindented"}));

        QCOMPARE(exportCsv(store.tables, AsStored),
                 QByteArray("Group,Title,Username,Password,URL,Notes\r\n"
                            "Web Mail,Mail,alice,s3cret,,\"first\n\nsay \"\"hi\"\"\"\r\n"
                            "Web Mail,\" padded\",\"tab\t\",x,,\"\tindented\"\r\n"
                            "eShop,Shop,bob,\"p,w\",https://shop.example/,\r\n"));
    }

    // Every value goes through the conversion on its own, each description line too.
    void valuesAsExportedGivesThem()
    {
        BuiltStore store;
        store.addItem(store.addGroup("g"), detail({}, "t", "l", "p", "u", {"one", "", "two"}));
        const ExportedValue marked = [](const QByteArray &stored) { return '<' + stored + '>'; };
        QCOMPARE(exportCsv(store.tables, marked),
                 QByteArray("Group,Title,Username,Password,URL,Notes\r\n"
                            "<g>,<t>,<l>,<p>,<u>,\"<one>\n<>\n<two>\"\r\n"));
    }

    void nothingToExport()
    {
        BuiltStore store;
        store.addGroup("Web Mail");
        QCOMPARE(exportCsv(store.tables, AsStored),
                 QByteArray("Group,Title,Username,Password,URL,Notes\r\n"));
    }

    // Whatever bytes an item holds come back byte for byte through a new store.
    void roundTrip_data()
    {
        QTest::addColumn<TDetail>("item");
        QTest::newRow("plain") << detail("Web Mail", "Mail", "alice", "s3cret",
                                         "https://mail.example.org/", {"a note"});
        QTest::newRow("commas and quotes everywhere")
            << detail("a,\"b\"", "t,\"i\"", "\"", ",", "http://x/?a=\"1\",b", {"\"\"", ",,"});
        QTest::newRow("blanks around values")
            << detail(" g ", "\ttitle\t", " login", "pass ", " url ", {"  ", "\t", " x "});
        QTest::newRow("bytes that are not UTF-8")
            << detail("\xEF\xBB\xBFgroup", "caf\xE9", "\xFF\xFE", "\x80\x81\xC3",
                      "http://\xED\xA0\x80/", {"\xE9t\xE9", "\xC0\xAF"});
        QTest::newRow("control bytes") << detail("g", QByteArray("nul\0in", 6), "\x01\x1F", "\x7F",
                                                 "\x1B[0m", {QByteArray("\0", 1), "\x07"});
        QTest::newRow("description with empty lines and a lone CR")
            << detail("g", "t", "l", "p", "", {"", "one", "", "two\rthree", ""});
        QTest::newRow("no description") << detail("g", "t", "l", "p", "", {});
        QTest::newRow("line and paragraph separators in a description line")
            << detail("g", "t", "l", "p", "", {"x\xE2\x80\xA9y\xE2\x80\xA8z"});
    }
    void roundTrip()
    {
        QFETCH(TDetail, item);
        BuiltStore store;
        store.addGroup("Other");
        store.addItem(store.addGroup(item.Group), item);
        const QByteArray file = exportCsv(store.tables, AsStored);

        BuiltStore fresh;
        const ImportPlan plan = planImport(file, fresh.tables);
        QCOMPARE(plan.status, ImportStatus::Planned);
        QVERIFY(plan.leftOut.isEmpty());
        applyImport(plan, fresh.tables, fresh.tree);
        QCOMPARE(fresh.tables.ItemCount, 1);
        TDetail back = fresh.tables.Items[1];
        back.NodeKey = item.NodeKey = 0;
        QCOMPARE(back, item);
        QCOMPARE(exportCsv(fresh.tables, AsStored), file);
    }

    // What a round trip does not keep byte for byte: names the import reads as group paths, a
    // description of one empty line, and line breaks inside a description line.
    void roundTripExceptions_data()
    {
        QTest::addColumn<TDetail>("item");
        QTest::addColumn<TDetail>("back");
        QTest::newRow("group Root")
            << detail("Root", "t", "l", "p") << detail("Imported", "t", "l", "p");
        QTest::newRow("group with a slash")
            << detail("Web/Mail", "t", "l", "p") << detail("Mail", "t", "l", "p");
        QTest::newRow("one empty description line")
            << detail("g", "t", "l", "p", "", {""}) << detail("g", "t", "l", "p", "", {});
        QTest::newRow("description line ending in CR")
            << detail("g", "t", "l", "p", "", {"a\r", "b"})
            << detail("g", "t", "l", "p", "", {"a", "b"});
        QTest::newRow("description line holding an LF")
            << detail("g", "t", "l", "p", "", {"a\nb", "c"})
            << detail("g", "t", "l", "p", "", {"a", "b", "c"});
    }
    void roundTripExceptions()
    {
        QFETCH(TDetail, item);
        QFETCH(TDetail, back);
        BuiltStore store;
        store.addItem(store.addGroup(item.Group), item);
        BuiltStore fresh;
        applyImport(planImport(exportCsv(store.tables, AsStored), fresh.tables), fresh.tables,
                    fresh.tree);
        QCOMPARE(fresh.tables.ItemCount, 1);
        TDetail got = fresh.tables.Items[1];
        got.NodeKey = back.NodeKey = 0;
        QCOMPARE(got, back);
    }

    // A whole store: same groups with their items, in the same order.
    void roundTripOfAStore()
    {
        LoadedStore store(LoadedStore::generated({3, 0, 100, 1}));
        BuiltStore fresh;
        applyImport(planImport(exportCsv(store.tables, AsStored), fresh.tables), fresh.tables,
                    fresh.tree);
        QCOMPARE(fresh.tables.GroupCount, 3);
        QCOMPARE(fresh.tables.ItemCount, 104);
        for (int k = 1; k <= store.tables.ItemCount; ++k) {
            TDetail expected = store.tables.Items[k];
            // The empty group G1 holds no row, so the groups after it move up one place.
            if (expected.NodeKey >= 200)
                expected.NodeKey -= MaxItemsPerGroup;
            QCOMPARE(fresh.tables.Items[k], expected);
        }
    }
};

QTEST_APPLESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
