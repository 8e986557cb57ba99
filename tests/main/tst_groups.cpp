/*
 * Drives the main window's tree as a user would, through buttons, menu actions and keys, and
 * checks that groups and items are added, renamed and deleted consistently. Each test loads a
 * fixture into its own MainWindow, performs an edit and then compares three views of the result:
 * the tree nodes, the in-memory RecordTables and the record file read back from disk. Tests that
 * must tell whether anything was saved delete the file before the decisive step, so its existence
 * afterwards shows a write. A refused edit has its message announced before the key or click that
 * triggers it.
 */
#include "mainwindow.h"

#include "support/modalanswer.h"
#include "ui_frmAddItem.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace
{

// Caption a new group's node carries while its editor is open. Confirming the editor untouched
// turns this caption into the group's real name.
const QString NewGroup = QStringLiteral("Input Group Name Here");
const QString GroupLimit = QStringLiteral("Group number exceeds limit");
const QString GroupHasItems =
    QStringLiteral("This Group still has info itmes, delete the items first.");
const QString LastGroup = QStringLiteral("Cannot delete the last group");
const QString GroupExists = QStringLiteral("There is already a group with this name.");
const QString EmptyGroupName = QStringLiteral("A group name cannot be empty.");
const QString EmptyTitle = QStringLiteral("An item title cannot be empty.");

// A relative path, so it resolves against the current working directory. The tests delete this
// file after the window has loaded and later check whether it exists again.
const QString InfoFile = QStringLiteral("Info.trm");

// One group of the record file as read back: its name and its items' titles.
struct DiskGroup {
    QByteArray name;
    QByteArrayList titles;
    // Lets QCOMPARE compare whole lists of groups. Titles are compared in order, so two groups
    // holding the same titles in a different order are unequal.
    bool operator==(const DiskGroup &) const = default;
};

// Rebuilds the groups from the file's opening tags and skips other lines. A title belongs to the
// group opened most recently before it. A title ahead of the first group is dropped, because
// last() may not be called on an empty list.
QList<DiskGroup> groupsOnDisk(const QByteArrayList &lines)
{
    QList<DiskGroup> groups;
    for (const QByteArray &line : lines) {
        // Both tags are seven characters long up to and including the equals sign, so
        // "<Group=Mail>" loses seven characters in front and the closing bracket behind, leaving
        // "Mail".
        if (line.startsWith("<Group="))
            groups.append({line.mid(7).chopped(1), {}});
        else if (line.startsWith("<Title=") && !groups.isEmpty())
            groups.last().titles.append(line.mid(7).chopped(1));
    }
    return groups;
}

// Entries in the tables count from 1, whereas nodes in the tree count from 0. The node at index 4
// therefore belongs to Groups[5].
QByteArrayList groupNames(const RecordTables &t)
{
    QByteArrayList names;
    for (int j = 1; j <= t.GroupCount; ++j)
        names << t.Groups[j];
    return names;
}

// Captions of the top-level nodes in display order. An unnamed new group is included here although
// groupNames() does not list it yet, so the two lists can differ while an editor is open.
QStringList nodeTexts(const QTreeWidget &tree)
{
    QStringList texts;
    for (int g = 0; g < tree.topLevelItemCount(); ++g)
        texts << tree.topLevelItem(g)->text(0);
    return texts;
}

// Keys in table order. In the fixtures a key is the group's node index times 100 plus the item's
// index within the group, so the second item of the second group has 1 * 100 + 1 = 101.
QList<int> nodeKeys(const RecordTables &t)
{
    QList<int> keys;
    for (int k = 1; k <= t.ItemCount; ++k)
        keys << t.Items[k].NodeKey;
    return keys;
}

// The in-place editor open on node, if any.
QLineEdit *editorOf(const QTreeWidget &tree, QTreeWidgetItem *node)
{
    return qobject_cast<QLineEdit *>(tree.itemWidget(node, 0));
}

// Types into the open in-place editor of node (the old text starts selected, so typing replaces
// it; "\b" empties it) and ends the edit with key.
void typeIntoEditor(const QTreeWidget &tree, QTreeWidgetItem *node, const QString &text,
                    Qt::Key key)
{
    // QPointer becomes null once the editor is destroyed, which is what the wait below relies on.
    // A plain pointer would dangle instead.
    QPointer<QLineEdit> editor = editorOf(tree, node);
    // A failing QVERIFY2 returns from this helper but not from the test that called it. Callers
    // that go on to inspect results therefore ask QTest::currentTestFailed() first.
    QVERIFY2(editor, "no in-place editor open on the node");
    // An empty text sends no keys, so the editor keeps what it holds and the closing key confirms
    // or cancels exactly that.
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
    // The editor is not assumed to be gone as soon as the key is handled. Waiting keeps the event
    // loop running until it is destroyed, so later checks see the finished edit.
    QTRY_VERIFY(editor.isNull());
}

} // namespace

// Makes the list usable as a column type in the data tables. The macro has to stand at global
// scope, outside the anonymous namespace, and ahead of the code that adds or fetches such a
// column.
Q_DECLARE_METATYPE(QList<DiskGroup>)

// Adding, renaming and deleting groups, and renaming items, in the tree.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    // The last column gives the group names expected afterwards. Five names mean the group was
    // accepted, and the four original ones mean it was cancelled or refused. Cancelling gives no
    // message, unlike an empty or duplicate name.
    void addGroup_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArrayList>("groups");

        const QByteArrayList before{"Spare", "Mail", "Shops", "Later"};
        QTest::newRow("button, name typed")
            << false << "Bank" << int(Qt::Key_Return) << "" << before + QByteArrayList{"Bank"};
        QTest::newRow("menu, name typed")
            << true << "Bank" << int(Qt::Key_Enter) << "" << before + QByteArrayList{"Bank"};
        QTest::newRow("confirmed untouched") << false << "" << int(Qt::Key_Return) << ""
                                             << before + QByteArrayList{NewGroup.toUtf8()};
        QTest::newRow("cancelled") << false << "Bank" << int(Qt::Key_Escape) << "" << before;
        QTest::newRow("emptied") << false << "\b" << int(Qt::Key_Return) << EmptyGroupName
                                 << before;
        QTest::newRow("name of another group")
            << true << "Shops" << int(Qt::Key_Return) << GroupExists << before;
        // Group names are compared with regard to letter case, so "shops" may stand beside "Shops"
        // and no message appears.
        QTest::newRow("another group's name in other letter case")
            << false << "shops" << int(Qt::Key_Return) << "" << before + QByteArrayList{"shops"};
    }

    void addGroup()
    {
        QFETCH(bool, viaMenu);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QByteArrayList, groups);

        MainWindow m(QStringLiteral("groups-four.txt"));
        QVERIFY(QFile::remove(InfoFile));
        if (viaMenu)
            m.ui().mnuAddGrp->trigger();
        else
            QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);

        // A new group exists as a node before it exists as an entry: five nodes against a
        // GroupCount of 4. The entry is made when the name is confirmed, which is why HeldNodeText
        // is still empty at this point.
        QCOMPARE(m.tree().topLevelItemCount(), 5);
        QTreeWidgetItem *node = m.group(4);
        QCOMPARE(node->text(0), NewGroup);
        QCOMPARE(m.tree().currentItem(), node);
        QVERIFY(m.ui().btnEditGrp->isEnabled());
        QCOMPARE(m.ui().lblLogin->text(), QString());
        QVERIFY(m.tables().HeldNodeText.isEmpty());
        QCOMPARE(m.tables().GroupCount, 4);
        // Must precede the closing key, because confirming the edit is what brings up the message.
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        typeIntoEditor(m.tree(), node, typed, Qt::Key(key));
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(groupNames(m.tables()), groups);
        // No group node stays without its entry.
        QTRY_COMPARE(nodeTexts(m.tree()).size(), groups.size());
        QStringList expectedNodes;
        for (const QByteArray &name : groups)
            expectedNodes << QString::fromUtf8(name);
        QCOMPARE(nodeTexts(m.tree()), expectedNodes);
        // Doubles as the expectation for saving: an accepted group writes the file again, while a
        // cancelled or refused one leaves it deleted.
        const bool named = groups.size() == 5;
        QCOMPARE(QFile::exists(InfoFile), named);
        if (named) {
            QCOMPARE(m.tables().HeldNodeText, groups.last());
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE(groupsOnDisk(m.fileLines()).last(), (DiskGroup{groups.last(), {}}));
            QCOMPARE(groupsOnDisk(m.fileLines()).size(), 5);
        }
    }

    // Each row gives the way the editor is opened, the node index, the text typed and either a
    // message or the complete file content expected. Rows with a message leave onDisk empty,
    // because the test returns before reading it.
    void renameGroup_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<DiskGroup>>("onDisk");

        const DiskGroup spare{"Spare", {}};
        const DiskGroup mail{"Mail", {"Home mail", "Work mail"}};
        const DiskGroup shops{"Shops", {"Books"}};
        const DiskGroup later{"Later", {}};
        QTest::newRow("group with items")
            << "button" << 1 << "Post"
            << "" << QList<DiskGroup>{spare, {"Post", mail.titles}, shops, later};
        QTest::newRow("empty group") << "button" << 0 << "Reserve"
                                     << "" << QList<DiskGroup>{{"Reserve", {}}, mail, shops, later};
        // Confirming the old name is not a duplicate of itself: no message is due and the file is
        // written again with the same content.
        QTest::newRow("own name, unchanged") << "button" << 1 << "Mail"
                                             << "" << QList<DiskGroup>{spare, mail, shops, later};
        // The two items of "Mail" move to "shops" while "Books" stays in "Shops". Since items
        // refer to their group by name, this row would expose a rename that ignored letter case.
        QTest::newRow("another group's name in other letter case")
            << "button" << 1 << "shops"
            << "" << QList<DiskGroup>{spare, {"shops", mail.titles}, shops, later};
        QTest::newRow("name of another group")
            << "button" << 1 << "Shops" << GroupExists << QList<DiskGroup>{};
        // Here the taken name belongs to an empty group further down, so the duplicate check has
        // to cover groups without items and those after the renamed one.
        QTest::newRow("name of a later empty group")
            << "button" << 0 << "Later" << GroupExists << QList<DiskGroup>{};
        QTest::newRow("group with items, F2 in the tree")
            << "F2" << 1 << "Post"
            << "" << QList<DiskGroup>{spare, {"Post", mail.titles}, shops, later};
        QTest::newRow("empty group, tree menu")
            << "menu" << 3 << "Later on"
            << "" << QList<DiskGroup>{spare, mail, shops, {"Later on", {}}};
        QTest::newRow("emptied") << "button" << 1 << "\b" << EmptyGroupName << QList<DiskGroup>{};
    }

    // Opens the editor by button, menu or F2, confirms the typed text and checks that the name
    // changed everywhere or nowhere. A rename leaves positions alone, so the node keys must be the
    // same before and after in both outcomes.
    void renameGroup()
    {
        QFETCH(QString, start);
        QFETCH(int, group);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QList<DiskGroup>, onDisk);

        MainWindow m(QStringLiteral("groups-four.txt"));
        const QByteArrayList namesBefore = groupNames(m.tables());
        const QList<int> keysBefore = nodeKeys(m.tables());
        QTreeWidgetItem *node = m.group(group);
        const QString oldName = node->text(0);
        m.select(node);
        QVERIFY(QFile::remove(InfoFile));
        if (start == "F2")
            QTest::keyClick(&m.tree(), Qt::Key_F2);
        else if (start == "menu")
            m.ui().mnuEditGrp->trigger();
        else
            QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        QVERIFY(editorOf(m.tree(), node));
        QCOMPARE(editorOf(m.tree(), node)->text(), oldName);
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        typeIntoEditor(m.tree(), node, typed, Qt::Key_Return);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(m.tables().GroupCount, 4);
        QCOMPARE(nodeKeys(m.tables()), keysBefore);
        if (!message.isEmpty()) {
            QCOMPARE(node->text(0), oldName);
            QCOMPARE(groupNames(m.tables()), namesBefore);
            QVERIFY(!QFile::exists(InfoFile));
            return;
        }
        QCOMPARE(node->text(0), typed);
        // The node index counts from 0 and the table from 1, so renaming node 1 must change
        // Groups[2]. HeldNodeText has to follow to the new name as well.
        QCOMPARE(m.tables().Groups[group + 1], typed.toUtf8());
        QCOMPARE(m.tables().HeldNodeText, typed.toUtf8());
        // Items store their group's name rather than a reference to it, so a rename has to rewrite
        // that name in each child's entry. An item left with the old name would no longer match
        // its group.
        for (int i = 0; i < node->childCount(); ++i) {
            const auto k =
                FindItemForNode(m.tables(), TreeWidgetNodeTree(&m.tree()), node->child(i));
            QVERIFY(k);
            QCOMPARE(m.tables().Items[*k].Group, typed.toUtf8());
        }
        QCOMPARE(groupsOnDisk(m.fileLines()), onDisk);
    }

    // The second rename starts without selecting the node again, so it depends on the state the
    // first one left behind. Had that state kept "Mail", the second edit would look for a name
    // that is gone. Items 1 and 2 must follow both times, and item 3 must stay in "Shops".
    void renamingTwiceRenamesTheSameEntry()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        m.select(m.group(1));
        QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        typeIntoEditor(m.tree(), m.group(1), QStringLiteral("Post"), Qt::Key_Return);
        QTRY_COMPARE(m.group(1)->text(0), "Post");
        m.ui().mnuEditGrp->trigger();
        typeIntoEditor(m.tree(), m.group(1), QStringLiteral("Letters"), Qt::Key_Return);
        QTRY_COMPARE(m.group(1)->text(0), "Letters");

        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"Spare", "Letters", "Shops", "Later"}));
        QCOMPARE(m.tables().Items[1].Group, "Letters");
        QCOMPARE(m.tables().Items[2].Group, "Letters");
        QCOMPARE(m.tables().Items[3].Group, "Shops");
        QCOMPARE(groupsOnDisk(m.fileLines()),
                 (QList<DiskGroup>{{"Spare", {}},
                                   {"Letters", {"Home mail", "Work mail"}},
                                   {"Shops", {"Books"}},
                                   {"Later", {}}}));
    }

    // A freshly named group stays the current node, so Edit Group can follow directly. The second
    // edit must change the fifth entry and not append a sixth, hence the checks for five nodes and
    // five groups on disk.
    void addingThenRenamingRenamesTheNewEntry()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        typeIntoEditor(m.tree(), m.group(4), QStringLiteral("Bank"), Qt::Key_Return);
        QTRY_COMPARE(m.group(4)->text(0), "Bank");
        QCOMPARE(m.tree().currentItem(), m.group(4));
        QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        typeIntoEditor(m.tree(), m.group(4), QStringLiteral("Banking"), Qt::Key_Return);
        QTRY_COMPARE(m.group(4)->text(0), "Banking");

        QCOMPARE(m.tree().topLevelItemCount(), 5);
        QCOMPARE(groupNames(m.tables()),
                 (QByteArrayList{"Spare", "Mail", "Shops", "Later", "Banking"}));
        QCOMPARE(groupsOnDisk(m.fileLines()).size(), 5);
        QCOMPARE(groupsOnDisk(m.fileLines()).last(), (DiskGroup{"Banking", {}}));
    }

    // Moving the selection away from an open editor confirms it, for the node it was opened on.
    void leavingTheEditorConfirmsIt_data()
    {
        QTest::addColumn<bool>("newGroup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArrayList>("groups");

        QTest::newRow("renamed group") << false << "Post"
                                       << "" << QByteArrayList{"Spare", "Post", "Shops", "Later"};
        QTest::newRow("new group")
            << true << "Bank"
            << "" << QByteArrayList{"Spare", "Mail", "Shops", "Later", "Bank"};
        QTest::newRow("new group, name taken")
            << true << "Shops" << GroupExists << QByteArrayList{"Spare", "Mail", "Shops", "Later"};
    }

    void leavingTheEditorConfirmsIt()
    {
        QFETCH(bool, newGroup);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArrayList, groups);

        MainWindow m(QStringLiteral("groups-four.txt"));
        // The edited node is kept by pointer, because by the time its edit is confirmed another
        // node is the current one.
        QTreeWidgetItem *edited = nullptr;
        if (newGroup) {
            QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
            edited = m.group(4);
        } else {
            edited = m.group(1);
            m.select(edited);
            QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        }
        QVERIFY(QFile::remove(InfoFile));
        QTest::keyClicks(editorOf(m.tree(), edited), typed);
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        // This selection is what ends the edit, with no key pressed. The expected message, if
        // there is one, has to be announced before it.
        m.select(m.group(2));

        QStringList expectedNodes;
        for (const QByteArray &name : groups)
            expectedNodes << QString::fromUtf8(name);
        QTRY_COMPARE(nodeTexts(m.tree()), expectedNodes);
        QCOMPARE(groupNames(m.tables()), groups);
        QCOMPARE(m.tree().currentItem(), m.group(2));
        // The held text must belong to the group just selected, not to the one whose edit was
        // confirmed on the way.
        QCOMPARE(m.tables().HeldNodeText, "Shops");
        // Item 1 sits in the second group, so at(1) expects "Post" after the rename and "Mail" in
        // the rows that add a group. Item 3 shows that the typed name did not land on the newly
        // selected "Shops".
        QCOMPARE(m.tables().Items[1].Group, groups.at(1));
        QCOMPARE(m.tables().Items[3].Group, "Shops");
        QCOMPARE(QFile::exists(InfoFile), message.isEmpty());
        if (message.isEmpty()) {
            QByteArrayList onDisk;
            for (const DiskGroup &g : groupsOnDisk(m.fileLines()))
                onDisk << g.name;
            QCOMPARE(onDisk, groups);
        }
    }

    // A second Add Group while the first new node is still in its editor names the first one.
    void addingAgainWhileNamingKeepsBothNodesApart()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        QTest::keyClicks(editorOf(m.tree(), m.group(4)), QStringLiteral("Bank"));
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        // Both nodes are present right after the second click, and the first already shows its
        // name. The open editor is now the one on node 5, which is where the next text goes.
        QCOMPARE(m.tree().topLevelItemCount(), 6);
        QCOMPARE(m.group(4)->text(0), "Bank");
        typeIntoEditor(m.tree(), m.group(5), QStringLiteral("Cards"), Qt::Key_Return);

        QTRY_COMPARE(m.group(5)->text(0), "Cards");
        QCOMPARE(m.tree().topLevelItemCount(), 6);
        QCOMPARE(groupNames(m.tables()),
                 (QByteArrayList{"Spare", "Mail", "Shops", "Later", "Bank", "Cards"}));
        QCOMPARE(m.tables().HeldNodeText, "Cards");
    }

    // Opening the group changes its picture; the name typed so far stays in the editor.
    void openingTheGroupKeepsTheTypedName()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        m.select(m.group(1));
        QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        // The same editor object is read again after the group is expanded, so the test also
        // requires that expanding does not replace the editor.
        QLineEdit *editor = editorOf(m.tree(), m.group(1));
        QTest::keyClicks(editor, QStringLiteral("Post"));
        m.tree().expandItem(m.group(1));
        QCOMPARE(editor->text(), "Post");
        // Sends only the Return key, so the name confirmed is the one typed before the group was
        // opened.
        typeIntoEditor(m.tree(), m.group(1), QString(), Qt::Key_Return);

        QTRY_COMPARE(m.group(1)->text(0), "Post");
        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"Spare", "Post", "Shops", "Later"}));
    }

    // An item added while the new group's name is still being typed goes with the name.
    void itemAddedWhileNamingANewGroup()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        QTest::keyClicks(editorOf(m.tree(), m.group(4)), QStringLiteral("Bank"));
        // Set up before the click on Add Item, since the dialog is modal and the click does not
        // return until it is closed. The callback fills in the form and presses OK from within the
        // dialog.
        ModalAnswer answer([&m](QWidget *) {
            Ui::TfrmAddItem &form = *m.addItem->form();
            QTest::keyClicks(form.edtTitle, QStringLiteral("Savings"));
            QTest::keyClicks(form.edtLogin, QStringLiteral("saver"));
            QTest::keyClicks(form.edtPw, QStringLiteral("coins"));
            QTest::mouseClick(form.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(m.ui().btnAddItem, Qt::LeftButton);
        QVERIFY(answer.answered());

        QTRY_COMPARE(m.group(4)->text(0), "Bank");
        QCOMPARE(m.item(4, 0)->text(0), "Savings");
        QCOMPARE(groupNames(m.tables()),
                 (QByteArrayList{"Spare", "Mail", "Shops", "Later", "Bank"}));
        // The fixture has three items, so the new one is the fourth. It must carry "Bank" and not
        // the placeholder caption the node had when the group was added.
        QCOMPARE(m.tables().Items[4].Group, "Bank");
        QCOMPARE(groupsOnDisk(m.fileLines()).last(), (DiskGroup{"Bank", {"Savings"}}));
    }

    void renameItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("new title") << "Work post"
                                   << "";
        // Item titles, unlike group names, may repeat, even within one group. Only an empty title
        // is refused.
        QTest::newRow("title of another item") << "Home mail"
                                               << "";
        QTest::newRow("emptied") << "\b" << EmptyTitle;
    }

    void renameItem()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);

        MainWindow m(QStringLiteral("groups-four.txt"));
        // The second item of the second group is "Work mail", entry 2 in the table with key 101.
        // Its neighbours "Home mail" and "Books" are checked to show that the rename reached no
        // other entry.
        QTreeWidgetItem *node = m.item(1, 1);
        m.select(node);
        QVERIFY(QFile::remove(InfoFile));
        QTest::keyClick(&m.tree(), Qt::Key_F2);
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        typeIntoEditor(m.tree(), node, typed, Qt::Key_Return);
        if (QTest::currentTestFailed())
            return;

        const bool refused = !message.isEmpty();
        const QString title = refused ? QStringLiteral("Work mail") : typed;
        QCOMPARE(node->text(0), title);
        QCOMPARE(m.tables().Items[2].Title, title.toUtf8());
        QCOMPARE(m.tables().Items[2].Group, "Mail");
        QCOMPARE(m.tables().Items[2].NodeKey, 101);
        QCOMPARE(m.tables().Items[1].Title, "Home mail");
        QCOMPARE(m.tables().Items[3].Title, "Books");
        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"Spare", "Mail", "Shops", "Later"}));
        QCOMPARE(QFile::exists(InfoFile), !refused);
        if (!refused) {
            QCOMPARE(groupsOnDisk(m.fileLines()),
                     (QList<DiskGroup>{{"Spare", {}},
                                       {"Mail", {"Home mail", typed.toUtf8()}},
                                       {"Shops", {"Books"}},
                                       {"Later", {}}}));
        }
    }

    // Covers an item and then a group. The file is deleted once ahead of both edits, so a save by
    // either cancelled edit would make the final check fail.
    void cancelledEditChangesNothing()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        m.select(m.item(1, 0));
        QVERIFY(QFile::remove(InfoFile));
        QTest::keyClick(&m.tree(), Qt::Key_F2);
        typeIntoEditor(m.tree(), m.item(1, 0), QStringLiteral("Elsewhere"), Qt::Key_Escape);
        m.select(m.group(1));
        m.ui().mnuEditGrp->trigger();
        typeIntoEditor(m.tree(), m.group(1), QStringLiteral("Elsewhere"), Qt::Key_Escape);

        QCOMPARE(m.item(1, 0)->text(0), "Home mail");
        QCOMPARE(m.group(1)->text(0), "Mail");
        QCOMPARE(m.tables().Items[1].Title, "Home mail");
        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"Spare", "Mail", "Shops", "Later"}));
        QVERIFY(!QFile::exists(InfoFile));
    }

    void groupCommandsWithoutSelectionDoNothing()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        // The test only means something if loading a file selects no node, so that is checked
        // before the four commands are tried.
        QCOMPARE(m.tree().currentItem(), nullptr);
        QVERIFY(QFile::remove(InfoFile));
        QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        m.ui().mnuEditGrp->trigger();
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);
        m.ui().mnuDelGrp->trigger();

        for (int g = 0; g < m.tree().topLevelItemCount(); ++g)
            QVERIFY(!editorOf(m.tree(), m.group(g)));
        QCOMPARE(nodeTexts(m.tree()), (QStringList{"Spare", "Mail", "Shops", "Later"}));
        QCOMPARE(m.tables().GroupCount, 4);
        QVERIFY(!QFile::exists(InfoFile));
    }

    // The limit is 50 groups. Starting from 49, the fiftieth is accepted and saved, while the next
    // gets a node and an editor but is refused on confirming.
    void groupLimit()
    {
        MainWindow m(QStringLiteral("groups-forty-nine.txt"));
        QCOMPARE(m.tables().GroupCount, 49);
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        typeIntoEditor(m.tree(), m.group(49), QStringLiteral("G50"), Qt::Key_Return);
        QTRY_COMPARE(m.group(49)->text(0), "G50");
        QCOMPARE(m.tables().GroupCount, 50);
        QCOMPARE(m.tables().Groups[50], "G50");
        QCOMPARE(groupsOnDisk(m.fileLines()).size(), 50);

        QVERIFY(QFile::remove(InfoFile));
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        m.platform.dialogs.expectMessage(GroupLimit);
        typeIntoEditor(m.tree(), m.group(50), QStringLiteral("G51"), Qt::Key_Return);
        QTRY_COMPARE(m.tree().topLevelItemCount(), 50);
        QCOMPARE(m.tables().GroupCount, 50);
        QCOMPARE(m.group(49)->text(0), "G50");
        // Once the refused node is removed, the selection falls back to the last real group, node
        // 49 for entry 50, and HeldNodeText must match it. Otherwise the next command would work
        // with the name of a group that does not exist.
        QCOMPARE(m.tree().currentItem(), m.group(49));
        QCOMPARE(m.tables().HeldNodeText, "G50");
        QVERIFY(!QFile::exists(InfoFile));
    }

    // The keys column holds the node keys expected afterwards. Refused deletions expect names and
    // keys exactly as they were loaded.
    void deleteGroup_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArrayList>("groups");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("logins");

        const QStringList logins{"me@home", "me@work", "reader"};
        // Deleting the first group moves the others up one place, so their keys drop by 100: 100,
        // 101 and 200 become 0, 1 and 100. Deleting the last group shifts nothing, as the next row
        // shows.
        QTest::newRow("empty group before others")
            << "groups-four.txt" << 0 << "" << QByteArrayList{"Mail", "Shops", "Later"}
            << QList<int>{0, 1, 100} << logins;
        QTest::newRow("empty group in last place")
            << "groups-four.txt" << 3 << "" << QByteArrayList{"Spare", "Mail", "Shops"}
            << QList<int>{100, 101, 200} << logins;
        QTest::newRow("group with items") << "groups-four.txt" << 1 << GroupHasItems
                                          << QByteArrayList{"Spare", "Mail", "Shops", "Later"}
                                          << QList<int>{100, 101, 200} << logins;
        // Both reasons for refusal apply here, and the one about remaining items must win over the
        // one about the last group.
        QTest::newRow("only group, with items")
            << "groups-one-item.txt" << 0 << GroupHasItems << QByteArrayList{"Only"}
            << QList<int>{0} << QStringList{"solo"};
        QTest::newRow("only group, empty")
            << "groups-one-empty.txt" << 0 << LastGroup << QByteArrayList{"Only"} << QList<int>{}
            << QStringList{};
    }

    void deleteGroup()
    {
        QFETCH(QString, fixture);
        QFETCH(int, group);
        QFETCH(QString, message);
        QFETCH(QByteArrayList, groups);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, logins);

        MainWindow m(fixture);
        m.select(m.group(group));
        QVERIFY(QFile::remove(InfoFile));
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);

        QCOMPARE(groupNames(m.tables()), groups);
        QStringList expectedNodes;
        for (const QByteArray &name : groups)
            expectedNodes << QString::fromUtf8(name);
        QCOMPARE(nodeTexts(m.tree()), expectedNodes);
        QCOMPARE(nodeKeys(m.tables()), keys);
        QCOMPARE(QFile::exists(InfoFile), message.isEmpty());
        if (message.isEmpty()) {
            QByteArrayList onDisk;
            for (const DiskGroup &g : groupsOnDisk(m.fileLines()))
                onDisk << g.name;
            QCOMPARE(onDisk, groups);
        }

        // Every item left is still found: selecting its node shows its own details.
        QStringList shown;
        // Walks the tree from top to bottom and collects the login shown for each item. A key not
        // renumbered along with its node would show another item's login or none, and the list
        // would differ.
        for (int g = 0; g < m.tree().topLevelItemCount(); ++g) {
            for (int i = 0; i < m.group(g)->childCount(); ++i) {
                m.select(m.item(g, i));
                shown << m.ui().lblLogin->text();
            }
        }
        QCOMPARE(shown, logins);
    }

    // A new group's node deleted before it is named has no entry to take along.
    void deletingANewGroupBeforeItIsNamed_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("sameCaptionFirst");
        QTest::addColumn<QByteArrayList>("groups");

        // The first group is confirmed under the placeholder caption and a second node then shows
        // the same caption. Deleting that node must not take the named group's entry, which a
        // search by caption alone would find.
        QTest::newRow("beside a group of its caption")
            << "groups-four.txt" << true
            << QByteArrayList{"Spare", "Mail", "Shops", "Later", NewGroup.toUtf8()};
        // One entry but two nodes. Removing the unnamed node must not count as deleting the last
        // group, so no message is expected.
        QTest::newRow("beside the only group")
            << "groups-one-empty.txt" << false << QByteArrayList{"Only"};
    }

    void deletingANewGroupBeforeItIsNamed()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, sameCaptionFirst);
        QFETCH(QByteArrayList, groups);

        MainWindow m(fixture);
        if (sameCaptionFirst) {
            QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
            const int last = m.tree().topLevelItemCount() - 1;
            // Typing nothing and pressing Return keeps the placeholder caption as the name.
            typeIntoEditor(m.tree(), m.group(last), QString(), Qt::Key_Return);
            QTRY_COMPARE(m.tables().GroupCount, groups.size());
        }
        QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
        // One node more than there are entries: the new group is still in its editor.
        QCOMPARE(m.tree().topLevelItemCount(), groups.size() + 1);
        QVERIFY(QFile::remove(InfoFile));
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);

        QStringList expectedNodes;
        for (const QByteArray &name : groups)
            expectedNodes << QString::fromUtf8(name);
        QTRY_COMPARE(nodeTexts(m.tree()), expectedNodes);
        QCOMPARE(groupNames(m.tables()), groups);
        QByteArrayList onDisk;
        for (const DiskGroup &g : groupsOnDisk(m.fileLines()))
            onDisk << g.name;
        QCOMPARE(onDisk, groups);
    }

    // The group being renamed is the one deleted, so neither "Spare" nor the half-typed "Reserve"
    // may survive in the tree, the tables or the file. The remaining keys move down by 100, as
    // with any deletion of the first group.
    void deletingAGroupWhileRenamingItDropsTheNewName()
    {
        MainWindow m(QStringLiteral("groups-four.txt"));
        m.select(m.group(0));
        QTest::mouseClick(m.ui().btnEditGrp, Qt::LeftButton);
        QTest::keyClicks(editorOf(m.tree(), m.group(0)), QStringLiteral("Reserve"));
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);

        QTRY_COMPARE(nodeTexts(m.tree()), (QStringList{"Mail", "Shops", "Later"}));
        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"Mail", "Shops", "Later"}));
        QCOMPARE(nodeKeys(m.tables()), (QList<int>{0, 1, 100}));
        QCOMPARE(groupsOnDisk(m.fileLines()),
                 (QList<DiskGroup>{
                     {"Mail", {"Home mail", "Work mail"}}, {"Shops", {"Books"}}, {"Later", {}}}));
    }

    void deletingDownToTheLastGroup()
    {
        MainWindow m(QStringLiteral("default.txt"));
        m.select(m.group(0));
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);
        QCOMPARE(nodeTexts(m.tree()), (QStringList{"eShop", "Forum"}));
        // Indices refer to the tree as it stands now: after the first deletion "Forum" is at 1,
        // and after the next one "eShop" is alone at 0.
        m.select(m.group(1));
        m.ui().mnuDelGrp->trigger();
        QCOMPARE(nodeTexts(m.tree()), (QStringList{"eShop"}));
        m.select(m.group(0));
        m.platform.dialogs.expectMessage(LastGroup);
        QTest::mouseClick(m.ui().btnDelGrp, Qt::LeftButton);

        QCOMPARE(groupNames(m.tables()), (QByteArrayList{"eShop"}));
        // Compares the complete file, so leftovers of the two deleted groups would show up as
        // extra lines. The refused third deletion leaves "eShop" in place.
        QCOMPARE(m.fileLines(),
                 (QByteArrayList{"Tresmora Info File", "100", "<Group=eShop>", "</Group>"}));
    }
};

// Supplies a main() that creates the application object and runs the private slots as tests. The
// class is declared in a source file and uses Q_OBJECT, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
