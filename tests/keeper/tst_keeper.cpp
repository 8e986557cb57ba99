// The record rules and the session, with no window: the keeper over an in-memory tree and a
// record file in a temporary folder.
#include "keeper/keeper.h"
#include "recordfixture.h"
#include "store/memorytree.h"
#include "testdir.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
// A record file of groups named G1, G2, ... holding the given numbers of items titled "T<n>".
QByteArray groupsOf(const QList<int> &itemCounts)
{
    QByteArray plain = "Tresmora Info File\n100\n";
    for (int g = 0; g < itemCounts.size(); ++g) {
        plain += "<Group=G" + QByteArray::number(g + 1) + ">\n";
        for (int i = 0; i < itemCounts[g]; ++i)
            plain += "<Title=T" + QByteArray::number(i) + ">\n<Login=l>\n<Password=p>\n<URL=>\n" +
                     "<Dscp>\n</Dscp>\n";
        plain += "</Group>\n";
    }
    return plain;
}

// A keeper opened on a record file made from plain lines, in a folder of its own.
struct Opened {
    TestDir dir;
    QStringList reported;
    MemoryNodeTree tree;
    Keeper keeper{[this](const QString &text) { reported << text; }};

    explicit Opened(const QByteArray &plain)
    {
        writeAllTo(QStringLiteral("Info.trm"), scrambledLines(plain));
        keeper.open({}, tree);
    }
    const RecordTables &tables() const { return keeper.tables(); }
    NodeTree::Node group(int g) const { return tree.root(g); }
    NodeTree::Node item(int g, int i) const { return tree.child(tree.root(g), i); }
    // What the file on disk holds now.
    RecordTables onDisk() const { return tablesOf(readAllOf(QStringLiteral("Info.trm"))); }
    // Every item's key agrees with its node's place.
    bool keysMatchTree() const
    {
        for (int k = 1; k <= tables().ItemCount; ++k) {
            const TDetail &item = tables().Items[k];
            const NodeTree::Node node = keeper.nodeOfItem(tree, k);
            if (!node || tree.text(node) != item.Title ||
                tree.text(tree.parent(node)) != item.Group)
                return false;
        }
        return true;
    }
};

ItemValues values(const QByteArray &title, const QByteArray &login = "me",
                  const QByteArray &password = "pw", QList<QByteArray> dscp = {})
{
    return {title, login, password, "https://x.example", std::move(dscp)};
}
} // namespace

Q_DECLARE_METATYPE(ItemValues)
Q_DECLARE_METATYPE(SearchQuery)

class TestKeeper : public QObject
{
    Q_OBJECT

private slots:
    void addItem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("group");
        QTest::addColumn<ItemValues>("added");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("beep");

        const QByteArray two = fixture(QStringLiteral("two-groups.txt"));
        QTest::newRow("added") << two << 1 << values("New") << QString() << false;
        QTest::newRow("group of 100")
            << groupsOf({100, 0}) << 0 << values("New") << KeeperText::GroupFull() << true;
        QTest::newRow("500 items") << groupsOf({100, 100, 100, 100, 100, 0}) << 5 << values("New")
                                   << KeeperText::MaxItemsReached() << true;
        QTest::newRow("no title") << two << 0 << values("") << KeeperText::EmptyValue() << true;
        QTest::newRow("no login") << two << 0 << values("New", "") << KeeperText::EmptyValue()
                                  << true;
        QTest::newRow("no password")
            << two << 0 << values("New", "me", "") << KeeperText::EmptyValue() << true;
        QTest::newRow("end tag as a line") << two << 0 << values("New", "me", "pw", {"</Dscp>"})
                                           << KeeperText::UnstorableLine() << false;
    }

    void addItem()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, group);
        QFETCH(ItemValues, added);
        QFETCH(QString, refusal);
        QFETCH(bool, beep);
        Opened o(file);
        const int before = o.tables().ItemCount;
        const int children = o.tree.childCount(o.group(group));

        NodeTree::Node node = nullptr;
        const Refusal refused = o.keeper.addItem(o.tree, o.group(group), added, &node);

        QCOMPARE(refused.text, refusal);
        QCOMPARE(refused.beep, beep);
        if (refused) {
            QCOMPARE(o.tables().ItemCount, before);
            QCOMPARE(o.tree.childCount(o.group(group)), children);
            return;
        }
        QCOMPARE(o.tables().ItemCount, before + 1);
        const TDetail &item = o.tables().Items[before + 1];
        QCOMPARE(item.Title, added.Title);
        QCOMPARE(item.Group, o.tree.text(o.group(group)));
        QCOMPARE(item.NodeKey, 100 * group + children);
        QCOMPARE(node, o.item(group, children));
        QVERIFY(o.keysMatchTree());
        QCOMPARE(o.onDisk().ItemCount, before + 1);
    }

    void commitEdit_data()
    {
        QTest::addColumn<ItemValues>("edit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("stored") << values("", "new login", "new pw", {"a", "", "b"}) << QString();
        QTest::newRow("no login") << values("", "", "pw") << KeeperText::EmptyValue();
        QTest::newRow("no password") << values("", "me", "") << KeeperText::EmptyValue();
        QTest::newRow("end tag") << values("", "me", "pw", {"x", "</Dscp>"})
                                 << KeeperText::UnstorableLine();
    }

    void commitEdit()
    {
        QFETCH(ItemValues, edit);
        QFETCH(QString, refusal);
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        const TDetail before = o.tables().Items[2];

        QCOMPARE(o.keeper.commitEdit(2, edit).text, refusal);

        const TDetail &item = o.tables().Items[2];
        QCOMPARE(item.Title, before.Title); // a commit never renames
        if (!refusal.isEmpty()) {
            QCOMPARE(item, before);
            return;
        }
        QCOMPARE(item.Login, edit.Login);
        QCOMPARE(item.Password, edit.Password);
        QCOMPARE(item.Dscp, edit.Dscp);
        QCOMPARE(o.onDisk().Items[2], item);
    }

    // Keys of the items after the deleted one in its group move down; other groups keep theirs.
    void deleteItem()
    {
        Opened o(groupsOf({3, 2}));
        QVERIFY(!o.keeper.deleteItem(o.tree, o.item(0, 1)));
        QCOMPARE(o.tables().ItemCount, 4);
        QCOMPARE(o.tables().Items[2].Title, QByteArray("T2"));
        QCOMPARE(o.tables().Items[2].NodeKey, 1);
        QCOMPARE(o.tables().Items[3].NodeKey, 100);
        QCOMPARE(o.tables().Items[5], TDetail());
        QVERIFY(o.keysMatchTree());
        QCOMPARE(o.onDisk().ItemCount, 4);
        // A group node is no item: nothing goes.
        QVERIFY(!o.keeper.deleteItem(o.tree, o.group(1)));
        QCOMPARE(o.tables().ItemCount, 4);
    }

    void deleteItemClearsTheSearch()
    {
        Opened o(groupsOf({3}));
        QVERIFY(!o.keeper.search({"T", true}));
        QCOMPARE(o.keeper.lastSearch().count(), 3);
        o.keeper.deleteItem(o.tree, o.item(0, 0));
        QCOMPARE(o.keeper.lastSearch().count(), 0);
        QCOMPARE(o.keeper.lastSearch().cursor(), -1);
    }

    void renameItem()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        QCOMPARE(o.keeper.renameItem(o.tree, o.item(0, 1), "").text, KeeperText::EmptyTitle());
        QCOMPARE(o.tables().Items[2].Title, QByteArray("Work mail"));
        QVERIFY(!o.keeper.renameItem(o.tree, o.item(0, 1), "Office"));
        QCOMPARE(o.tables().Items[2].Title, QByteArray("Office"));
        QCOMPARE(o.onDisk().Items[2].Title, QByteArray("Office"));
    }

    void nameGroup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("refusal");
        const QByteArray two = fixture(QStringLiteral("two-groups.txt"));
        QList<int> fifty(50, 0);
        QTest::newRow("renamed") << two << false << QByteArray("Post") << QString();
        QTest::newRow("renamed unchanged") << two << false << QByteArray("Mail") << QString();
        QTest::newRow("new") << two << true << QByteArray("Games") << QString();
        QTest::newRow("empty") << two << false << QByteArray() << KeeperText::EmptyGroupName();
        QTest::newRow("taken") << two << false << QByteArray("Shops") << KeeperText::GroupExists();
        QTest::newRow("new, taken")
            << two << true << QByteArray("Mail") << KeeperText::GroupExists();
        QTest::newRow("a 51st") << groupsOf(fifty) << true << QByteArray("More")
                                << KeeperText::GroupLimit();
    }

    void nameGroup()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, isNew);
        QFETCH(QByteArray, name);
        QFETCH(QString, refusal);
        Opened o(file);
        const RecordTables before = o.tables();
        NodeTree::Node node = isNew ? o.tree.addRoot("Input Group Name Here") : o.group(0);
        const QByteArray oldName = o.tree.text(node);

        QCOMPARE(o.keeper.nameGroup(o.tree, node, name, isNew).text, refusal);

        if (!refusal.isEmpty()) {
            QCOMPARE(o.tables().Groups, before.Groups);
            QCOMPARE(o.tables().GroupCount, before.GroupCount);
            return;
        }
        if (isNew) {
            QCOMPARE(o.tables().GroupCount, before.GroupCount + 1);
            QCOMPARE(o.tables().Groups[o.tables().GroupCount], name);
        } else {
            QCOMPARE(o.tables().Groups[1], name);
            // Items follow their group by name.
            for (int k = 1; k <= o.tables().ItemCount; ++k)
                QVERIFY(o.tables().Items[k].Group != oldName || oldName == name);
            QCOMPARE(o.onDisk().Groups[1], name);
        }
    }

    // Items added under a new group before its name came take that name with it.
    void newGroupTakesItsItems()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        NodeTree::Node node = o.tree.addRoot("Input Group Name Here");
        QVERIFY(!o.keeper.addItem(o.tree, node, values("Early"), nullptr));
        QVERIFY(!o.keeper.nameGroup(o.tree, node, "Games", true));
        QCOMPARE(o.tables().Items[o.tables().ItemCount].Group, QByteArray("Games"));
        QCOMPARE(o.onDisk().Items[o.onDisk().ItemCount].Group, QByteArray("Games"));
    }

    void deleteGroup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty group, keys after it move") << groupsOf({0, 2, 1}) << 0 << QString();
        QTest::newRow("holds items") << groupsOf({1, 0}) << 0 << KeeperText::GroupHasItems();
        QTest::newRow("the last") << groupsOf({0}) << 0 << KeeperText::LastGroup();
    }

    void deleteGroup()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, group);
        QFETCH(QString, refusal);
        Opened o(file);
        const int groups = o.tables().GroupCount;
        QCOMPARE(o.keeper.groupDeleteRefusal(o.tree, o.group(group), false).text, refusal);
        QCOMPARE(o.keeper.deleteGroup(o.tree, o.group(group), false).text, refusal);
        QCOMPARE(o.tables().GroupCount, refusal.isEmpty() ? groups - 1 : groups);
        QCOMPARE(o.tree.rootCount(), o.tables().GroupCount);
        QVERIFY(o.keysMatchTree());
        QCOMPARE(o.onDisk().GroupCount, o.tables().GroupCount);
    }

    // A new group's node has no entry yet: it goes, even when it is the only one.
    void deleteNewGroup()
    {
        Opened o(groupsOf({0}));
        NodeTree::Node node = o.tree.addRoot("Input Group Name Here");
        QVERIFY(!o.keeper.deleteGroup(o.tree, node, true));
        QCOMPARE(o.tables().GroupCount, 1);
        QCOMPARE(o.tree.rootCount(), 1);
    }

    void search_data()
    {
        QTest::addColumn<SearchQuery>("query");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QList<int>>("hits");
        QTest::newRow("title") << SearchQuery{"mail", true} << QString() << QList<int>{1, 2};
        QTest::newRow("case matters") << SearchQuery{"Mail", true} << QString() << QList<int>{};
        QTest::newRow("title and login")
            << SearchQuery{"me", true, true} << QString() << QList<int>{1};
        QTest::newRow("url") << SearchQuery{"example", false, false, true} << QString()
                             << QList<int>{1, 3};
        QTest::newRow("any description line")
            << SearchQuery{"blanks", false, false, false, true} << QString() << QList<int>{1};
        QTest::newRow("nothing ticked")
            << SearchQuery{"mail"} << KeeperText::NoCondition() << QList<int>{};
        QTest::newRow("no keyword")
            << SearchQuery{"", true} << KeeperText::NoKeyword() << QList<int>{};
    }

    void search()
    {
        QFETCH(SearchQuery, query);
        QFETCH(QString, refusal);
        QFETCH(QList<int>, hits);
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        QCOMPARE(o.keeper.search(query).text, refusal);
        const Search &s = o.keeper.lastSearch();
        QList<int> found;
        for (int h = 1; h <= s.count(); ++h)
            found << s.hits().at(h);
        QCOMPARE(found, hits);
        QCOMPARE(s.cursor(), refusal.isEmpty() ? 1 : -1);
    }

    void searchSteps()
    {
        Opened o(groupsOf({3}));
        QVERIFY(!o.keeper.search({"T", true}));
        const Search &s = o.keeper.lastSearch();
        QVERIFY(!o.keeper.prevHit());
        QVERIFY(s.hasNext());
        QVERIFY(o.keeper.nextHit());
        QVERIFY(o.keeper.nextHit());
        QCOMPARE(s.current(), 3);
        QVERIFY(!s.hasNext());
        QVERIFY(!o.keeper.nextHit());
        QVERIFY(o.keeper.prevHit());
        QCOMPARE(s.cursor(), 2);
    }

    void place_data()
    {
        QTest::addColumn<QByteArray>("changed");
        QTest::addColumn<QString>("found"); // "group/index" in the new tree, or empty
        const QByteArray two = fixture(QStringLiteral("two-groups.txt"));
        QByteArray swapped = two;
        swapped.replace("<Group=Mail>", "<Group=Post>");
        QByteArray retitled = two;
        retitled.replace("<Title=Work mail>", "<Title=Office>");
        QTest::newRow("same file") << two << "0/1";
        QTest::newRow("item gone: its group") << retitled << "0/";
        QTest::newRow("group gone: nothing") << swapped << "";
        QByteArray earlier = two;
        earlier.replace("<Group=Mail>\n", "<Group=Shops>\n</Group>\n<Group=Mail>\n<Title=Work "
                                          "mail>\n<Login=a>\n<Password=b>\n<URL=>\n<Dscp>\n"
                                          "</Dscp>\n");
        QTest::newRow("group moved, a namesake before it") << earlier << "1/0";
    }

    // The place taken before a reload or a lock is found again by name in the tree built anew.
    void place()
    {
        QFETCH(QByteArray, changed);
        QFETCH(QString, found);
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        const Place place = placeOf(o.tree, o.item(0, 1), {"Shops"});
        QCOMPARE(place.group, QByteArray("Mail"));
        QCOMPARE(place.title, QByteArray("Work mail"));
        QCOMPARE(place.occurrence, 0);

        writeAllTo(QStringLiteral("Info.trm"), scrambledLines(changed));
        o.keeper.close();
        MemoryNodeTree tree;
        o.keeper.open({}, tree);
        const NodeTree::Node node = findPlace(tree, place);
        QString at;
        if (node) {
            const bool isItem = tree.parent(node);
            at = QString::number(tree.indexOf(isItem ? tree.parent(node) : node)) + u'/' +
                 (isItem ? QString::number(tree.indexOf(node)) : QString());
        }
        QCOMPARE(at, found);
    }

    // The records are gone with the close; the next opening reads the file anew.
    void closeAndOpenAgain()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        o.keeper.close();
        QVERIFY(!o.keeper.isOpen());
        QCOMPARE(o.keeper.tables().ItemCount, 0);
        QCOMPARE(o.keeper.lastSearch().cursor(), -1);
        MemoryNodeTree tree;
        o.keeper.open({}, tree);
        QCOMPARE(o.keeper.tables().ItemCount, 3);
        QCOMPARE(tree.rootCount(), 2);
    }

    // A change the half-arrived file on disk held back is not lost with the close: it is kept
    // beside the file, as closing the program keeps it.
    void closeKeepsAChangeNotSaved()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        const QByteArray whole = readAllOf(QStringLiteral("Info.trm"));
        writeAllTo(QStringLiteral("Info.trm"), whole.left(whole.size() / 2));
        QVERIFY(!o.keeper.renameItem(o.tree, o.item(0, 1), "Office"));
        QCOMPARE(o.reported.size(), 1); // not saved: the change stays in the tables
        o.keeper.close();
        QCOMPARE(tablesOf(readAllOf(QStringLiteral("Info.trm.1.bak"))).Items[2].Title,
                 QByteArray("Office"));
        QCOMPARE(o.reported.size(), 2);
        QVERIFY(o.reported.last().contains(QStringLiteral("Info.trm.1.bak")));
    }

    // Opened again after a close, the keeper still hears of a copy dropped beside the file.
    void watchesTheFolderAfterAnOpeningAgain()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        o.keeper.close();
        MemoryNodeTree tree;
        o.keeper.open({}, tree);
        QSignalSpy changed(&o.keeper, &Keeper::diskMayHaveChanged);
        const QString copy = QStringLiteral("Info.sync-conflict-20260101-101010-ABCDEFG.trm");
        writeAllTo(copy, "not a record file");
        QVERIFY(changed.wait(5000));
        QCOMPARE(o.keeper.lookAtConflictCopies().unreadable, QStringList{copy});
        // Named once.
        QCOMPARE(o.keeper.lookAtConflictCopies().unreadable, QStringList());
    }

    void savedOntoNewerIsAnnounced()
    {
        Opened o(fixture(QStringLiteral("two-groups.txt")));
        // Another writer's version lands before the next save.
        writeAllTo(QStringLiteral("Info.trm.new"),
                   scrambledFixture(QStringLiteral("two-groups-elsewhere.txt")));
        QFile::remove(QStringLiteral("Info.trm"));
        QFile::rename(QStringLiteral("Info.trm.new"), QStringLiteral("Info.trm"));
        QSignalSpy merged(&o.keeper, &Keeper::savedOntoNewer);
        QVERIFY(!o.keeper.renameItem(o.tree, o.item(0, 1), "Office"));
        QCOMPARE(merged.size(), 1);
    }

    // What a lock keeps of what the user typed is sealed under the key while one is held: no
    // plain byte of it stays, and only the same key opens it again.
    void heldOverLock_data()
    {
        QTest::addColumn<bool>("sealed");
        QTest::addColumn<QByteArray>("openWith");
        QTest::addColumn<bool>("opens");
        QTest::newRow("plain") << false << QByteArray() << true;
        QTest::newRow("sealed, same password") << true << QByteArray("secret") << true;
        QTest::newRow("sealed, password changed meanwhile") << true << QByteArray("other") << false;
    }

    void heldOverLock()
    {
        QFETCH(bool, sealed);
        QFETCH(QByteArray, openWith);
        QFETCH(bool, opens);
        const KeyParameters parameters = KeyParameters::fresh({1, 8 * 1024});
        std::shared_ptr<const ProtectionKey> key, later;
        if (sealed) {
            key = ProtectionKey::derive("secret", parameters);
            later = ProtectionKey::derive(openWith, parameters);
        }
        HeldOverLock held;
        QByteArray typed("NewSecret-42");
        typed.detach();
        held.hold(typed, key);
        QVERIFY(typed.isEmpty());
        QVERIFY(!held.isEmpty());
        const std::optional<QByteArray> back = held.take(later);
        QCOMPARE(bool(back), opens);
        if (opens) {
            QCOMPARE(*back, "NewSecret-42");
            QVERIFY(held.isEmpty());
            QVERIFY(!held.take(later));
        } else {
            // Kept for an unlock with the password it was sealed under.
            QVERIFY(!held.isEmpty());
            QCOMPARE(held.take(key), std::optional<QByteArray>("NewSecret-42"));
        }
    }
};

QTEST_GUILESS_MAIN(TestKeeper)
#include "tst_keeper.moc"
