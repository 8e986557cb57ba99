#include "store/memorytree.h"
#include "store/tables.h"

#include <QTest>

namespace
{
// Groups A, B, C with 2, 3 and 1 items, entered in tree order with their keys.
void buildABC(RecordTables &tables, MemoryNodeTree &tree)
{
    const QList<QPair<QByteArray, int>> groups = {{"A", 2}, {"B", 3}, {"C", 1}};
    for (int g = 0; g < groups.size(); ++g) {
        tables.Groups[++tables.GroupCount] = groups[g].first;
        auto root = tree.addRoot(groups[g].first);
        for (int i = 0; i < groups[g].second; ++i) {
            TDetail &item = tables.Items[++tables.ItemCount];
            item.Title = groups[g].first + QByteArray::number(i);
            item.Group = groups[g].first;
            item.NodeKey = 100 * g + i;
            tree.addChild(root, item.Title);
        }
    }
}
} // namespace

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void keysFollowThePlaceOfTheNode_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("child");
        QTest::addColumn<int>("key");
        QTest::newRow("first item of A") << 0 << 0 << 0;
        QTest::newRow("third item of B") << 1 << 2 << 102;
        QTest::newRow("first item of C") << 2 << 0 << 200;
    }
    void keysFollowThePlaceOfTheNode()
    {
        QFETCH(int, group);
        QFETCH(int, child);
        QFETCH(int, key);
        RecordTables tables;
        MemoryNodeTree tree;
        buildABC(tables, tree);
        const auto node = tree.child(tree.root(group), child);
        QCOMPARE(NodeKeyOf(tree, node), key);
        const auto k = FindItemForNode(tables, tree, node);
        QVERIFY(k);
        QCOMPARE(tables.Items[*k].Title, tree.text(node));
    }

    void groupNodesAndNoNodeFindNothing()
    {
        RecordTables tables;
        MemoryNodeTree tree;
        buildABC(tables, tree);
        tables.Items[1].NodeKey = -1; // a record being removed must not match a group either
        QVERIFY(!FindItemForNode(tables, tree, nullptr));
        for (int g = 0; g < 3; ++g)
            QVERIFY(!FindItemForNode(tables, tree, tree.root(g)));
    }

    void emptyTablesFindNothing()
    {
        RecordTables tables;
        MemoryNodeTree tree;
        auto root = tree.addRoot("A");
        QVERIFY(!FindItemForNode(tables, tree, tree.addChild(root, "x")));
    }

    void firstMatchWins()
    {
        RecordTables tables;
        MemoryNodeTree tree;
        buildABC(tables, tree);
        tables.Items[3].NodeKey = 0; // a duplicate key later in the table
        QCOMPARE(FindItemForNode(tables, tree, tree.child(tree.root(0), 0)), std::optional<int>(1));
    }

    void preorderWalkVisitsGroupsThenTheirItems()
    {
        RecordTables tables;
        MemoryNodeTree tree;
        buildABC(tables, tree);
        QCOMPARE(tree.count(), 9);
        QByteArrayList texts;
        for (int i = 0; i < tree.count(); ++i)
            texts << tree.text(tree.nodeAt(i));
        QCOMPARE(texts, (QByteArrayList{"A", "A0", "A1", "B", "B0", "B1", "B2", "C", "C0"}));
        QVERIFY(!tree.nodeAt(9));
    }
};

QTEST_APPLESS_MAIN(TestTables)
#include "tst_tables.moc"
