/*
 * Moves the selection between groups and items and checks what the detail panel and the tree make
 * of it: texts, enabled commands, the password mask and the node icons. The tests work on a fresh
 * MainWindow, either with its default file or with panel-values.txt, whose records hold blanks and
 * empty values. Several outcomes depend on what was selected before, so the order of the select()
 * calls is part of what is tested. Controls are looked up by object name, which lets one table
 * cover buttons, check boxes and menu actions.
 */
#include "mainwindow.h"

#include <QAction>
#include <QIcon>
#include <QTest>

// The detail panel as the selection moves: the values shown, the enabling of the commands, the
// shown or masked password and the pictures of the tree's nodes.
class TestPanel : public QObject
{
    Q_OBJECT

    static bool isEnabled(const MainWindow &m, const QString &name)
    {
        // Actions are tried first, then widgets. An unknown name ends the run, so a misspelt row
        // cannot pass as a disabled control.
        if (const auto *action = m.window->findChild<QAction *>(name))
            return action->isEnabled();
        const auto *widget = m.window->findChild<QWidget *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget->isEnabled();
    }

    // Icons have no comparison of their own, so both helpers render at 16 by 16 and the tests
    // compare the pixels.
    static QImage pictureOf(const QTreeWidgetItem *node)
    {
        return node->icon(0).pixmap(16, 16).toImage();
    }

    static QImage picture(const QString &resource)
    {
        return QIcon(resource).pixmap(16, 16).toImage();
    }

private slots:
    void designedStateBeforeTheFirstSelection_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        // This is the state as designed, before any selection has adjusted it, so a button and its
        // menu entry can differ: btnDelItem starts disabled while mnuDelItem starts enabled.
        for (const char *c :
             {"btnChg", "btnDelItem", "btnAddItem", "btnPrev", "btnNext", "mnuLoginPaste",
              "mnuLoginClear", "mnuPwPaste", "mnuPwClear", "mnuURLPaste", "mnuURLClear"})
            QTest::newRow(c) << c << false;
        for (const char *c :
             {"cbModify",     "cbShowPw",   "btnLgnCpy",  "btnPwCpy",    "btnLch",
              "btnAddGrp",    "btnEditGrp", "btnDelGrp",  "btnSearch",   "mnuAddGrp",
              "mnuEditGrp",   "mnuDelGrp",  "mnuAddItem", "mnuEditItem", "mnuDelItem",
              "mnuLoginCopy", "mnuPwCopy",  "mnuURLCopy", "mnuURLGo",    "mnuCopyLogin",
              "mnuCopyPw",    "mnuGoURL"})
            QTest::newRow(c) << c << true;
    }

    void designedStateBeforeTheFirstSelection()
    {
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        MainWindow m;
        QCOMPARE(m.tree().currentItem(), nullptr);
        QCOMPARE(isEnabled(m, control), enabled);
        QVERIFY(m.ui().cbShowPw->isChecked());
        QVERIFY(!m.ui().cbModify->isChecked());
        QVERIFY(!m.ui().memoDscp->isEnabled());
        // isHidden() tells the widget's own state, whereas isVisible() would also be false merely
        // because the window is not shown.
        for (const QLineEdit *edit : {m.ui().edtLogin, m.ui().edtPw, m.ui().edtURL, m.ui().edtHide})
            QVERIFY(edit->isHidden());
        for (const QLabel *label : {m.ui().lblLogin, m.ui().lblPw, m.ui().lblURL})
            QCOMPARE(label->text(), "");
    }

    void enablingFollowsTheSelection_data()
    {
        // "onItem" is the state with the item selected, "onGroup" the state after moving on from
        // that item to a group.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("onItem");
        QTest::addColumn<bool>("onGroup");

        // Item 0 has every value; item 1 has no URL.
        const auto row = [](int item, const char *control, bool onItem, bool onGroup) {
            // The row name is made of both values, such as "btnLch, item 1", since a control can
            // appear once for each item.
            QTest::addRow("%s, item %d", control, item) << item << control << onItem << onGroup;
        };
        for (const char *c : {"btnDelItem", "mnuDelItem", "cbModify", "cbShowPw", "btnLgnCpy",
                              "btnPwCpy", "mnuCopyLogin", "mnuCopyPw", "mnuGoURL"})
            row(0, c, true, false);
        for (const char *c :
             {"btnAddItem", "mnuAddItem", "btnDelGrp", "mnuDelGrp", "btnEditGrp", "mnuEditGrp"})
            row(0, c, false, true);
        // A group leaves the field menus' copy entries as the item before set them.
        for (const char *c : {"mnuLoginCopy", "mnuPwCopy", "mnuURLCopy"})
            row(0, c, true, true);
        // This button follows the URL: enabled for item 0, disabled for item 1, which has none.
        row(0, "btnLch", true, false);
        row(1, "btnLch", false, false);
        row(1, "mnuURLCopy", false, false);
        // An empty URL still goes to the shell from the tray and the field menu.
        row(1, "mnuGoURL", true, false);
        row(1, "mnuURLGo", true, true);
        // Edit mode's commands are not the selection's business in view mode.
        row(0, "mnuEditItem", false, false);
        row(0, "btnChg", false, false);
        row(0, "mnuLoginPaste", false, false);
        row(0, "mnuURLClear", false, false);
        row(0, "btnAddGrp", true, true);
        row(0, "mnuAddGrp", true, true);
    }

    void enablingFollowsTheSelection()
    {
        QFETCH(int, item);
        QFETCH(QString, control);
        QFETCH(bool, onItem);
        QFETCH(bool, onGroup);

        MainWindow m;
        // Starting on a group makes the item's selection a real change from the group state.
        m.select(m.group(0));
        m.select(m.item(0, item));
        QCOMPARE(isEnabled(m, control), onItem);
        // The group is reached from the item, which matters for what a group leaves alone:
        // mnuURLCopy stays enabled after item 0 and disabled after item 1.
        m.select(m.group(1));
        QCOMPARE(isEnabled(m, control), onGroup);
    }

    void itemInEditModeEnablesEditItem()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        // Edit mode outlasts the move to a group. The box stays ticked but cannot be changed, and
        // the edit fields stay in view, emptied.
        m.select(m.group(1));
        QVERIFY(!m.ui().mnuEditItem->isEnabled());
        QVERIFY(m.ui().cbModify->isChecked());
        QVERIFY(!m.ui().cbModify->isEnabled());
        QVERIFY(m.ui().btnChg->isEnabled());
        QVERIFY(!m.ui().edtLogin->isHidden());
        QCOMPARE(m.ui().edtLogin->text(), "");
        QVERIFY(m.ui().memoDscp->isEnabled());
        QCOMPARE(m.ui().memoDscp->toPlainText(), "");

        m.select(m.item(1, 0));
        QVERIFY(m.ui().mnuEditItem->isEnabled());
        QVERIFY(m.ui().cbModify->isEnabled());
        // Going from the group to an item fills the edit fields at once, without another click on
        // the box.
        QCOMPARE(m.ui().edtLogin->text(), "reader");
    }

    void panelShowsTheRecord_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("lines");

        // The rows cover an empty URL and an empty line within the description, then values with
        // blanks at both ends and no description at all.
        QTest::newRow("three lines, the middle one empty")
            << 0 << "poster"
            << "hunter2"
            << "" << QStringList{"first", "", "third"};
        QTest::newRow("blanks kept, no description") << 1 << "  saver "
                                                     << " vault "
                                                     << "https://bank.example" << QStringList{};
    }

    void panelShowsTheRecord()
    {
        QFETCH(int, item);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, url);
        QFETCH(QStringList, lines);

        MainWindow m(QStringLiteral("panel-values.txt"));
        // Another item first, so that every text is replaced rather than filled once.
        m.select(m.item(0, 1 - item));
        // With two items, 1 - item is the other one: 1 for item 0, and 0 for item 1.
        m.select(m.item(0, item));
        QCOMPARE(m.ui().lblLogin->text(), login);
        // The edit fields are filled in view mode too, although they are hidden then.
        QCOMPARE(m.ui().edtLogin->text(), login);
        QCOMPARE(m.ui().lblPw->text(), password);
        QCOMPARE(m.ui().edtPw->text(), password);
        QCOMPARE(m.ui().edtHide->text(), password);
        QCOMPARE(m.ui().lblURL->text(), url);
        QCOMPARE(m.ui().edtURL->text(), url);
        QCOMPARE(m.ui().memoDscp->toPlainText(), lines.join(u'\n'));
        // Three lines must make three blocks, the empty one included. Without lines the check is
        // left out, because an empty document still has one block.
        if (!lines.isEmpty())
            QCOMPARE(m.ui().memoDscp->blockCount(), lines.size());
        QVERIFY(!m.ui().memoDscp->isEnabled());
        QVERIFY(m.ui().edtLogin->isHidden());
        QVERIFY(!m.ui().lblLogin->isHidden());
    }

    void groupEmptiesThePanelButKeepsTheHiddenPassword()
    {
        MainWindow m(QStringLiteral("panel-values.txt"));
        m.select(m.item(0, 0));
        m.select(m.group(1));
        for (const QLabel *label : {m.ui().lblLogin, m.ui().lblPw, m.ui().lblURL})
            QCOMPARE(label->text(), "");
        for (const QLineEdit *edit : {m.ui().edtLogin, m.ui().edtPw, m.ui().edtURL})
            QCOMPARE(edit->text(), "");
        QCOMPARE(m.ui().memoDscp->toPlainText(), "");
        // The hidden field keeps the last item's password while the visible fields are emptied, so
        // the copy commands have to be disabled, as checked next.
        QCOMPARE(m.ui().edtHide->text(), "hunter2");
        QVERIFY(!m.ui().btnPwCpy->isEnabled());
        QVERIFY(!m.ui().mnuCopyPw->isEnabled());
    }

    void maskedPasswordShowsTheMask()
    {
        MainWindow m(QStringLiteral("panel-values.txt"));
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbShowPw, Qt::LeftButton);
        QVERIFY(!m.ui().cbShowPw->isChecked());
        // The mask has six characters whatever the password: "hunter2" has seven. The real value
        // stays in edtHide.
        QCOMPARE(m.ui().lblPw->text(), "******");
        QCOMPARE(m.ui().edtPw->text(), "******");
        QCOMPARE(m.ui().edtHide->text(), "hunter2");

        // The mask stays on for the next item, while the hidden field moves on to that item's
        // password.
        m.select(m.item(0, 1));
        QCOMPARE(m.ui().lblPw->text(), "******");
        QCOMPARE(m.ui().edtPw->text(), "******");
        QCOMPARE(m.ui().edtHide->text(), " vault ");
        QVERIFY(m.ui().btnPwCpy->isEnabled());
        QVERIFY(m.ui().mnuPwCopy->isEnabled());

        QTest::mouseClick(m.ui().cbShowPw, Qt::LeftButton);
        QCOMPARE(m.ui().lblPw->text(), " vault ");
        QCOMPARE(m.ui().edtPw->text(), " vault ");
        // Masking changes the display alone; the record must not have taken over the asterisks.
        QCOMPARE(m.tables().Items[2].Password, " vault ");
    }

    void clickingTheCaptionTicksNothing()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        // Clicks on these labels must leave both boxes as they were, the first ticked and the
        // second not.
        QTest::mouseClick(m.ui().Label3, Qt::LeftButton);
        QTest::mouseClick(m.ui().Label2, Qt::LeftButton);
        QVERIFY(m.ui().cbShowPw->isChecked());
        QVERIFY(!m.ui().cbModify->isChecked());
    }

    void nodePicturesFollowExpandAndCollapse_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("arrow keys") << "arrows";
        QTest::newRow("plus and minus") << "plus";
        QTest::newRow("asterisk") << "asterisk";
        QTest::newRow("double click") << "double click";
    }

    void nodePicturesFollowExpandAndCollapse()
    {
        QFETCH(QString, way);
        MainWindow m;
        const QImage closed = picture(QStringLiteral(":/folder-closed.svg"));
        const QImage open = picture(QStringLiteral(":/folder-open.svg"));
        const QImage page = picture(QStringLiteral(":/page.svg"));
        // If two pictures were equal, for instance because neither resource loaded, the
        // comparisons below would prove nothing.
        QVERIFY(closed != open && open != page);

        // Opens or closes the first group in the row's way. A double click does whichever is due,
        // so it ignores the argument; the keys act on the current node, so the group has to be
        // selected first.
        const auto toggle = [&](bool expand) {
            QTreeWidget &tree = m.tree();
            if (way == "double click") {
                // A double click is a click followed by the second press.
                const QPoint at = tree.visualItemRect(m.group(0)).center();
                // An item view takes its mouse events on the viewport, and visualItemRect() gives
                // the position in the viewport's coordinates.
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
            } else if (way == "plus") {
                QTest::keyClick(&tree, expand ? Qt::Key_Plus : Qt::Key_Minus);
            } else if (way == "asterisk" && expand) {
                QTest::keyClick(&tree, Qt::Key_Asterisk);
            } else {
                // The asterisk has no key for closing, so its row comes here as well and collapses
                // with the left arrow.
                QTest::keyClick(&tree, expand ? Qt::Key_Right : Qt::Key_Left);
            }
        };

        QCOMPARE(pictureOf(m.group(0)), closed);
        QCOMPARE(pictureOf(m.item(0, 0)), page);
        m.select(m.group(0));
        toggle(true);
        QVERIFY(m.group(0)->isExpanded());
        QCOMPARE(pictureOf(m.group(0)), open);
        // The other group keeps its closed picture, also after the asterisk, which expands just
        // what is below the current node.
        QCOMPARE(pictureOf(m.group(1)), closed);

        m.select(m.item(0, 1));
        QCOMPARE(pictureOf(m.item(0, 1)), page);
        // The item was selected in between, so the group is made current again before the closing
        // key.
        m.select(m.group(0));
        toggle(false);
        QVERIFY(!m.group(0)->isExpanded());
        QCOMPARE(pictureOf(m.group(0)), closed);
    }
};

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
