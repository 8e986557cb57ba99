#include "store/memorytree.h"
#include "store/merge.h"

#include <QTest>

// Putting this computer's changes since the base into the other computer's version: each kind of
// change on each side, what collides, and the tables' capacities.

Q_DECLARE_METATYPE(QList<MergeCollision>)

namespace
{

// Tables written as "Mail: Home=h, Work=w; Shops:": groups by ';', a group's items after its ':'
// by ',', each item its title and its login name; every password is "pw". A login of the form
// "a|b" gives the item a description line "b".
RecordTables tables(const QString &written)
{
    RecordTables t;
    if (written.trimmed().isEmpty())
        return t;
    for (const QString &groupText : written.split(u';')) {
        const QString name = groupText.section(u':', 0, 0).trimmed();
        t.Groups[++t.GroupCount] = name.toUtf8();
        const QString itemsText = groupText.section(u':', 1).trimmed();
        if (itemsText.isEmpty())
            continue;
        for (const QString &itemText : itemsText.split(u',')) {
            TDetail &item = t.Items[++t.ItemCount];
            item.Group = name.toUtf8();
            item.Title = itemText.section(u'=', 0, 0).trimmed().toUtf8();
            const QString value = itemText.section(u'=', 1).trimmed();
            item.Login = value.section(u'|', 0, 0).toUtf8();
            if (value.contains(u'|'))
                item.Dscp << value.section(u'|', 1).toUtf8();
            item.Password = "pw";
        }
    }
    return t;
}

// The tables written as above, items in the order the file keeps them.
QString written(const RecordTables &t)
{
    QStringList groups;
    for (int j = 1; j <= t.GroupCount; ++j) {
        QStringList items;
        for (int k = 1; k <= t.ItemCount; ++k) {
            const TDetail &item = t.Items[k];
            if (item.Group != t.Groups[j])
                continue;
            QString text = QString::fromUtf8(item.Title + '=' + item.Login);
            if (!item.Dscp.isEmpty())
                text += u'|' + QString::fromUtf8(item.Dscp.join('/'));
            items << text;
        }
        groups << QString::fromUtf8(t.Groups[j]) + u':' +
                      (items.isEmpty() ? QString() : u' ' + items.join(QStringLiteral(", ")));
    }
    return groups.join(QStringLiteral("; "));
}

// Groups g0 .. g(n-1), each with the given number of items t0=0 .. .
QString many(int groups, int itemsEach, int itemsInLast = -1)
{
    QStringList out;
    for (int g = 0; g < groups; ++g) {
        const int n = g == groups - 1 && itemsInLast >= 0 ? itemsInLast : itemsEach;
        QStringList items;
        for (int i = 0; i < n; ++i)
            items << QStringLiteral("t%1=%2").arg(i).arg(g);
        out << QStringLiteral("g%1:").arg(g) +
                   (items.isEmpty() ? QString() : u' ' + items.join(QStringLiteral(", ")));
    }
    return out.join(QStringLiteral("; "));
}

// The same, with the item t<i> of every group whose index i satisfies pick given another login.
QString manyEdited(int groups, int itemsEach, const QString &login, bool (*pick)(int))
{
    QStringList out;
    for (int g = 0; g < groups; ++g) {
        QStringList items;
        for (int i = 0; i < itemsEach; ++i)
            items << QStringLiteral("t%1=%2").arg(i).arg(pick(i) ? login : QString::number(g));
        out << QStringLiteral("g%1: ").arg(g) + items.join(QStringLiteral(", "));
    }
    return out.join(QStringLiteral("; "));
}

const QString Base = QStringLiteral("Mail: Home=h, Work=w; Shops: Books=b");

} // namespace

class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QList<MergeCollision>>("collisions");
        QTest::addColumn<QStringList>("messages");
        using C = QList<MergeCollision>;

        QTest::newRow("nothing changed") << Base << Base << Base << Base << C() << QStringList();

        // --- items, one side ---
        QTest::newRow("item added here")
            << Base << "Mail: Home=h, Work=w, New=n; Shops: Books=b" << Base
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b" << C() << QStringList();
        QTest::newRow("item added there")
            << Base << Base << "Mail: Home=h, Work=w; Shops: Books=b, Pens=p"
            << "Mail: Home=h, Work=w; Shops: Books=b, Pens=p" << C() << QStringList();
        QTest::newRow("item edited here")
            << Base << "Mail: Home=h2, Work=w; Shops: Books=b" << Base
            << "Mail: Home=h2, Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("description line added here")
            << Base << "Mail: Home=h|more, Work=w; Shops: Books=b" << Base
            << "Mail: Home=h|more, Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("item deleted here")
            << Base << "Mail: Work=w; Shops: Books=b" << Base << "Mail: Work=w; Shops: Books=b"
            << C() << QStringList();
        QTest::newRow("item deleted there")
            << Base << Base << "Mail: Home=h; Shops: Books=b"
            << "Mail: Home=h; Shops: Books=b" << C() << QStringList();
        QTest::newRow("item renamed here")
            << Base << "Mail: House=h, Work=w; Shops: Books=b" << Base
            << "Mail: House=h, Work=w; Shops: Books=b" << C() << QStringList();

        // --- items, both sides ---
        QTest::newRow("added on both sides, same group")
            << Base << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Mail: Home=h, Work=w, Other=o; Shops: Books=b"
            << "Mail: Home=h, Work=w, Other=o, New=n; Shops: Books=b" << C() << QStringList();
        QTest::newRow("the same item added on both sides")
            << Base << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b" << C() << QStringList();
        QTest::newRow("two items of one title added differently: both kept")
            << Base << "Mail: Home=h, Work=w, New=mine; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=theirs; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=theirs, New=mine; Shops: Books=b" << C() << QStringList();
        QTest::newRow("edited here, another edited there")
            << Base << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Home=h, Work=w; Shops: Books=b2"
            << "Mail: Home=h2, Work=w; Shops: Books=b2" << C() << QStringList();
        QTest::newRow("edited here, item put before it there")
            << Base << "Mail: Home=h, Work=w2; Shops: Books=b"
            << "Mail: Other=o, Home=h, Work=w; Shops: Books=b"
            << "Mail: Other=o, Home=h, Work=w2; Shops: Books=b" << C() << QStringList();
        QTest::newRow("deleted here, another edited there")
            << Base << "Mail: Work=w; Shops: Books=b"
            << "Mail: Home=h, Work=w2; Shops: Books=b"
            << "Mail: Work=w2; Shops: Books=b" << C() << QStringList();
        QTest::newRow("edited here, another deleted there")
            << Base << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Home=h; Shops: Books=b"
            << "Mail: Home=h2; Shops: Books=b" << C() << QStringList();
        QTest::newRow("the same edit on both sides")
            << Base << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Home=h2, Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("deleted on both sides")
            << Base << "Mail: Work=w; Shops: Books=b"
            << "Mail: Work=w; Shops: Books=b"
            << "Mail: Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("deleted here, changed there: stays")
            << Base << "Mail: Work=w; Shops: Books=b"
            << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Home=h2, Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("changed here, deleted there: stays")
            << Base << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Mail: Work=w; Shops: Books=b"
            << "Mail: Work=w, Home=h2; Shops: Books=b" << C()
            << QStringList{"\"Home\" in \"Mail\" was deleted on another computer but changed on "
                           "this one; it stays."};
        QTest::newRow("first of two namesakes deleted here, second edited there")
            << "Mail: A=1, A=2"
            << "Mail: A=2"
            << "Mail: A=1, A=3"
            << "Mail: A=3" << C() << QStringList();
        QTest::newRow("second of two namesakes edited here, first there")
            << "Mail: A=1, A=2"
            << "Mail: A=1, A=4"
            << "Mail: A=3, A=2"
            << "Mail: A=3, A=4" << C() << QStringList();

        // --- groups ---
        QTest::newRow("group added here, item added there")
            << Base << "Mail: Home=h, Work=w; Shops: Books=b; Games:"
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b; Games:" << C() << QStringList();
        QTest::newRow("groups added on both sides")
            << Base << "Mail: Home=h, Work=w; Shops: Books=b; Games: Chess=c"
            << "Mail: Home=h, Work=w; Shops: Books=b; Travel:"
            << "Mail: Home=h, Work=w; Shops: Books=b; Travel:; Games: Chess=c" << C()
            << QStringList();
        QTest::newRow("the same group added on both sides")
            << Base << "Mail: Home=h, Work=w; Shops: Books=b; Games: Chess=c"
            << "Mail: Home=h, Work=w; Shops: Books=b; Games: Go=g"
            << "Mail: Home=h, Work=w; Shops: Books=b; Games: Go=g, Chess=c" << C() << QStringList();
        QTest::newRow("group renamed here, item added to it there")
            << Base << "Email: Home=h, Work=w; Shops: Books=b"
            << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Email: Home=h, Work=w, New=n; Shops: Books=b" << C() << QStringList();
        QTest::newRow("group renamed there, item added to it here")
            << Base << "Mail: Home=h, Work=w, New=n; Shops: Books=b"
            << "Email: Home=h, Work=w; Shops: Books=b"
            << "Email: Home=h, Work=w, New=n; Shops: Books=b" << C() << QStringList();
        QTest::newRow("group renamed here, its item edited there")
            << Base << "Email: Home=h, Work=w; Shops: Books=b"
            << "Mail: Home=h2, Work=w; Shops: Books=b"
            << "Email: Home=h2, Work=w; Shops: Books=b" << C() << QStringList();
        QTest::newRow("empty group deleted here") << "Mail: Home=h; Games:"
                                                  << "Mail: Home=h"
                                                  << "Mail: Home=h; Games:"
                                                  << "Mail: Home=h" << C() << QStringList();
        QTest::newRow("empty group deleted there, item added to it here")
            << "Mail: Home=h; Games:"
            << "Mail: Home=h; Games: Chess=c"
            << "Mail: Home=h"
            << "Mail: Home=h; Games: Chess=c" << C() << QStringList();
        QTest::newRow("group deleted here but given items there: stays")
            << "Mail: Home=h; Games:"
            << "Mail: Home=h"
            << "Mail: Home=h; Games: Chess=c"
            << "Mail: Home=h; Games: Chess=c" << C()
            << QStringList{"The group \"Games\" was deleted on this computer but given items on "
                           "another one; it stays."};
        QTest::newRow("emptied and deleted here, an item added there: stays")
            << "Mail: Home=h; Games: Chess=c"
            << "Mail: Home=h"
            << "Mail: Home=h; Games: Chess=c, Go=g"
            << "Mail: Home=h; Games: Go=g" << C()
            << QStringList{"The group \"Games\" was deleted on this computer but given items on "
                           "another one; it stays."};
        QTest::newRow("renamed here to a name given there to another group")
            << Base << "Mail: Home=h, Work=w; Stores: Books=b"
            << "Mail: Home=h, Work=w; Shops: Books=b; Stores:"
            << "Mail: Home=h, Work=w; Shops: Books=b; Stores:" << C()
            << QStringList{"The group \"Shops\" could not be renamed \"Stores\": another computer "
                           "gave that name to another group."};

        // --- true collisions: ours is saved, theirs kept aside by the caller ---
        QTest::newRow("one item edited differently on both sides")
            << Base << "Mail: Home=mine, Work=w; Shops: Books=b"
            << "Mail: Home=theirs, Work=w; Shops: Books=b"
            << "Mail: Home=mine, Work=w; Shops: Books=b" << C{{"Mail", "Home"}} << QStringList();
        QTest::newRow("collision beside a clean merge")
            << Base << "Mail: Home=mine, Work=w2; Shops: Books=b"
            << "Mail: Home=theirs, Work=w; Shops: Books=b, Pens=p"
            << "Mail: Home=mine, Work=w2; Shops: Books=b, Pens=p" << C{{"Mail", "Home"}}
            << QStringList();
        QTest::newRow("one group renamed differently on both sides")
            << Base << "Email: Home=h, Work=w; Shops: Books=b"
            << "Post: Home=h, Work=w; Shops: Books=b"
            << "Email: Home=h, Work=w; Shops: Books=b" << C{{"Email", {}}} << QStringList();

        // --- capacities ---
        QTest::newRow("50 groups: one added on each side")
            << many(48, 0) << many(48, 0) + "; mine:" << many(48, 0) + "; theirs:"
            << many(48, 0) + "; theirs:; mine:" << C() << QStringList();
        QTest::newRow("51 groups do not fit")
            << many(49, 0) << many(49, 0) + "; mine:" << many(49, 0) + "; theirs:"
            << many(49, 0) + "; mine:" << C() << QStringList();
        QTest::newRow("100 items in a group: one added on each side")
            << many(1, 98) << many(1, 98) + ", mine=m" << many(1, 98) + ", theirs=t"
            << many(1, 98) + ", theirs=t, mine=m" << C() << QStringList();
        QTest::newRow("101 items in a group do not fit")
            << many(1, 99) << many(1, 99) + ", mine=m" << many(1, 99) + ", theirs=t"
            << many(1, 99) + ", mine=m" << C() << QStringList();
        QTest::newRow("500 items: one added on each side")
            << many(5, 100, 98) << many(5, 100, 98) + ", mine=m" << many(5, 100, 98) + ", theirs=t"
            << many(5, 100, 98) + ", theirs=t, mine=m" << C() << QStringList();
        QTest::newRow("501 items do not fit")
            << many(5, 100, 99) << many(5, 100, 99) + ", mine=m"
            << many(5, 100, 99) + "; g5: theirs=t" << many(5, 100, 99) + ", mine=m" << C()
            << QStringList();
        QTest::newRow("500 items: every other one edited on each side")
            << many(5, 100) << manyEdited(5, 100, "mine", [](int i) { return i % 2 == 0; })
            << manyEdited(5, 100, "theirs", [](int i) { return i % 2 == 1; }) <<
            [] {
                QStringList groups;
                for (int g = 0; g < 5; ++g) {
                    QStringList items;
                    for (int i = 0; i < 100; ++i)
                        items << QStringLiteral("t%1=").arg(i) +
                                     QString::fromLatin1(i % 2 ? "theirs" : "mine");
                    groups << QStringLiteral("g%1: ").arg(g) + items.join(", ");
                }
                return groups.join("; ");
            }()
            << C() << QStringList();
    }
    void merge()
    {
        QFETCH(QString, base);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QFETCH(QList<MergeCollision>, collisions);
        QFETCH(QStringList, messages);
        const MergeResult result = mergeTables(tables(base), tables(ours), tables(theirs));
        QCOMPARE(written(result.merged), merged);
        QCOMPARE(result.collisions, collisions);
        // The item changed here stays as this side has it: said, but quietly.
        QCOMPARE(result.messages + result.notes, messages);
        for (const QString &note : result.notes)
            QVERIFY(note.contains("was deleted on another computer but changed on this one"));
        QCOMPARE(result.fits, !QByteArray(QTest::currentDataTag()).contains("not fit"));

        // The merged tables are as a load of them would be: keys by place, groups in order.
        for (int k = 1; k <= result.merged.ItemCount; ++k) {
            const TDetail &item = result.merged.Items[k];
            const int g = FindGroup(result.merged, item.Group);
            QVERIFY(g > 0);
            if (result.fits)
                QCOMPARE(item.NodeKey / MaxItemsPerGroup, g - 1);
        }
        MemoryNodeTree tree;
        buildTree(result.merged, tree);
        QCOMPARE(tree.rootCount(), result.merged.GroupCount);
        if (result.fits) {
            for (int k = 1; k <= result.merged.ItemCount; ++k) {
                const TDetail &item = result.merged.Items[k];
                const NodeTree::Node node = tree.child(tree.root(item.NodeKey / MaxItemsPerGroup),
                                                       item.NodeKey % MaxItemsPerGroup);
                QCOMPARE(tree.text(node), item.Title);
            }
        }
    }

    // Their side kept where both changed: for a copy merged in, whose side stays in the copy.
    void collisionKeepingTheirs()
    {
        const MergeResult result = mergeTables(
            tables(Base), tables("Email: Home=mine, Work=w2; Shops: Books=b"),
            tables("Post: Home=theirs, Work=w; Shops: Books=b"), OnCollision::KeepTheirs);
        QCOMPARE(written(result.merged), "Post: Home=theirs, Work=w2; Shops: Books=b");
        QCOMPARE(result.collisions, (QList<MergeCollision>{{"Email", {}}, {"Email", "Home"}}));
    }

    void collisionsAreNamed()
    {
        QCOMPARE(collisionsNotice({{"Mail", "Home"}, {"Games", {}}}),
                 "Info File was changed on another computer too, and \"Home\" in \"Mail\", the "
                 "group \"Games\" changed differently there: this computer's version is saved.");
    }

    void differences_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("groups");
        QTest::newRow("alike") << Base << Base << 0 << 0;
        QTest::newRow("one added")
            << Base << "Mail: Home=h, Work=w, New=n; Shops: Books=b" << 1 << 0;
        QTest::newRow("one edited, one deleted")
            << Base << "Mail: Home=h2; Shops: Books=b" << 2 << 0;
        QTest::newRow("group renamed, nothing else")
            << Base << "Email: Home=h, Work=w; Shops: Books=b" << 0 << 1;
        QTest::newRow("group added")
            << Base << "Mail: Home=h, Work=w; Shops: Books=b; Games:" << 0 << 1;
        QTest::newRow("group with its items gone, another added")
            << Base << "Mail: Home=h, Work=w; Games:" << 1 << 2;
    }
    void differences()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, items);
        QFETCH(int, groups);
        for (const auto &[from, to] : {std::pair(a, b), std::pair(b, a)}) {
            const Differences d = ::differences(tables(from), tables(to));
            QCOMPARE(d.items, items);
            QCOMPARE(d.groups, groups);
        }
    }

    void differencesCounted_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << 0 << "Nothing differs";
        QTest::newRow("one item") << 1 << 0 << "1 item differs";
        QTest::newRow("items") << 3 << 0 << "3 items differ";
        QTest::newRow("one group") << 0 << 1 << "1 group differs";
        QTest::newRow("one of each") << 1 << 1 << "1 item and 1 group differ";
        QTest::newRow("both") << 2 << 3 << "2 items and 3 groups differ";
    }
    void differencesCounted()
    {
        QFETCH(int, items);
        QFETCH(int, groups);
        QFETCH(QString, text);
        QCOMPARE(counted(Differences{items, groups}), text);
    }

    // A copy of unknown descent merged with what the two share as its base: it adds what the
    // other lacks and neither deletes nor changes anything there.
    void sharedPartAddsOnly()
    {
        const RecordTables copy = tables("Mail: Home=old, Old=o; Shops: Books=b; Games: Go=g");
        const RecordTables current = tables("Mail: Home=h, Work=w; Shops: Books=b2");
        const MergeResult result = mergeTables(sharedPart(copy, current), copy, current);
        QCOMPARE(written(result.merged),
                 "Mail: Home=h, Work=w, Old=o; Shops: Books=b2; Games: Go=g");
        QVERIFY(result.collisions.isEmpty());
        QVERIFY(result.messages.isEmpty());
    }

    // What the other computer's version shows of one of our versions' own changes: it picks the
    // version a copy merges against among equally distant ones, so a false sign would take our
    // later changes for deleted there. Description lines are split at '/'.
    void showsChangesOf_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("shows");
        QTest::newRow("added, there with its values, lines changed")
            << "Mail: Home=h"
            << "Mail: Home=h"
            << "Mail: Home=h, New=n"
            << "Mail: Home=h, New=n|there" << true;
        QTest::newRow("added, there with another login") << "Mail: Home=h"
                                                         << "Mail: Home=h"
                                                         << "Mail: Home=h, New=n"
                                                         << "Mail: Home=h, New=x" << false;
        QTest::newRow("added, there in another group") << "Mail: Home=h; Shops:"
                                                       << "Mail: Home=h; Shops:"
                                                       << "Mail: Home=h; Shops: New=n"
                                                       << "Mail: Home=h, New=n; Shops:" << false;
        QTest::newRow("added, not there") << "Mail: Home=h"
                                          << "Mail: Home=h"
                                          << "Mail: Home=h, New=n"
                                          << "Mail: Home=h" << false;
        QTest::newRow("a line added, there among others") << "Mail: Home=h|a"
                                                          << "Mail: Home=h|a"
                                                          << "Mail: Home=h|a/mine"
                                                          << "Mail: Home=h|a/mine/there" << true;
        QTest::newRow("a line added, not there") << "Mail: Home=h|a"
                                                 << "Mail: Home=h|a"
                                                 << "Mail: Home=h|a/mine"
                                                 << "Mail: Home=h|a/there" << false;
        QTest::newRow("a line only taken out, gone there too") << "Mail: Home=h|a/b"
                                                               << "Mail: Home=h|a/b"
                                                               << "Mail: Home=h|a"
                                                               << "Mail: Home=h|a" << false;
        QTest::newRow("a login changed, there") << "Mail: Home=h"
                                                << "Mail: Home=h"
                                                << "Mail: Home=new"
                                                << "Mail: Home=new|there" << true;
        QTest::newRow("what it holds came with the version it was written onto")
            << "Mail: Home=h"
            << "Mail: Home=h, New=n"
            << "Mail: Home=h, New=n"
            << "Mail: Home=h, New=n" << false;
    }
    void showsChangesOf()
    {
        QFETCH(QString, before);
        QFETCH(QString, earlier);
        QFETCH(QString, after);
        QFETCH(QString, other);
        QFETCH(bool, shows);
        const auto withLines = [](const QString &w) {
            RecordTables t = tables(w);
            for (int k = 1; k <= t.ItemCount; ++k) {
                if (t.Items[k].Dscp.size() == 1)
                    t.Items[k].Dscp = t.Items[k].Dscp[0].split('/');
            }
            return t;
        };
        QCOMPARE(::showsChangesOf(withLines(other), withLines(after), withLines(before),
                                  withLines(earlier)),
                 shows);
    }
};

QTEST_MAIN(TestMerge)
#include "tst_merge.moc"
