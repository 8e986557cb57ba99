#include "mainwindow.h"
#include "support/userinput.h"
#include "ui_frmAbout.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The window used with the keyboard alone: Tab goes through it in the order it is laid out, the
// tree's focus frame can be taken with a key, and the menus are reached without a mouse. Run
// offscreen and again on xcb under a window manager, where focus behaves as on a desktop.
class TestKeyboard : public QObject
{
    Q_OBJECT

    // Left to right and top to bottom: the tree, the detail panel, its item buttons, the group
    // buttons, then the search.
    static QStringList laidOut()
    {
        return {"treCntn",    "cbModify",   "cbShowPw",   "edtLogin",  "btnLgnCpy",  "edtPw",
                "btnPwCpy",   "edtURL",     "btnLch",     "memoDscp",  "btnChg",     "btnDelItem",
                "btnAddItem", "btnAddGrp",  "btnEditGrp", "btnDelGrp", "edtKeyword", "btnSearch",
                "cbSchTitle", "cbSchLogin", "cbSchURL",   "cbSchDscp", "btnPrev",    "btnNext"};
    }

    static void show(MainWindow &m)
    {
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        m.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
        m.platform.dialogs.clearLog();
    }

    static QString focused()
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    static QTreeWidgetItem *selectedNode(MainWindow &m)
    {
        const QList<QTreeWidgetItem *> s = m.tree().selectedItems();
        return s.isEmpty() ? nullptr : s.first();
    }

private slots:
    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("view mode") << false << false;
        QTest::newRow("edit mode") << true << false;
        QTest::newRow("view mode, Shift+Tab") << false << true;
        QTest::newRow("edit mode, Shift+Tab") << true << true;
    }

    void tabFollowsTheLayout()
    {
        QFETCH(bool, editMode);
        QFETCH(bool, backwards);
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        m.select(m.item(0, 0));
        if (editMode)
            click(m.ui().cbModify);
        QStringList expected;
        for (const QString &name : laidOut()) {
            auto *w = m.window->findChild<QWidget *>(name);
            QVERIFY(w);
            if (w->isVisible() && w->isEnabled())
                expected.append(name);
        }
        QVERIFY(expected.contains("btnLgnCpy"));
        QCOMPARE(expected.contains("edtPw"), editMode);
        if (backwards)
            std::reverse(expected.begin() + 1, expected.end());

        m.tree().setFocus();
        QCOMPARE(focused(), "treCntn");
        QStringList visited{focused()};
        for (int i = 1; i <= expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited.append(focused());
        }
        expected.append("treCntn");
        QCOMPARE(visited, expected);
        QVERIFY(!m.ui().edtHide->hasFocus());
    }

    // The tree takes the focus with a node framed but none selected; Space or Enter selects it,
    // through the same handlers as a click.
    void keySelectsTheFramedNode_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void keySelectsTheFramedNode()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        m.tree().setFocus();
        m.tree().selectionModel()->setCurrentIndex(
            m.tree().model()->index(1, 0, m.tree().model()->index(0, 0)),
            QItemSelectionModel::NoUpdate);
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));
        QVERIFY(!selectedNode(m));
        QCOMPARE(m.ui().lblLogin->text(), "");

        QTest::keyClick(&m.tree(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedNode(m), m.item(0, 1));
        QCOMPARE(m.ui().lblLogin->text(), "me@work");
        QVERIFY(m.ui().btnDelItem->isEnabled());
        QVERIFY(m.platform.dialogs.log().isEmpty());

        // Once a node is selected the key does what it did before, and selects nothing else.
        QTest::keyClick(&m.tree(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedNode(m), m.item(0, 1));
    }

    // On a group the key selects the group, and Add Item is then at hand.
    void keySelectsAGroup()
    {
        MainWindow m;
        show(m);
        m.tree().setFocus();
        QVERIFY(m.tree().currentItem());
        QVERIFY(!selectedNode(m));
        QTest::keyClick(&m.tree(), Qt::Key_Space);
        QCOMPARE(selectedNode(m), m.tree().currentItem());
        QVERIFY(m.ui().btnAddItem->isEnabled());
    }

    void f10OpensTheMenuBar()
    {
        MainWindow m;
        show(m);
        m.tree().setFocus();
        QTest::keyClick(m.window.get(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), m.ui().mnuFile);
        QTest::keyClick(m.ui().mnuFile, Qt::Key_Escape);
        QTRY_VERIFY(!m.ui().mnuFile->isVisible());
    }

    // Shift+F10 opens the tree's menu, as the menu key does.
    void shiftF10OpensTheTreeMenu()
    {
        MainWindow m;
        show(m);
        m.tree().setFocus();
        QTest::keyClick(&m.tree(), Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = m.window->findChild<QMenu *>(QStringLiteral("PMenuTree"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    void aboutLinkOpensWithAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void aboutLinkOpensWithAKey()
    {
        QFETCH(int, key);
        MainWindow m;
        TfrmAbout &about = *m.about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.form()->OKButton);
        QTest::keyClick(about.form()->OKButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.form()->Label2);
        QTest::keyClick(about.form()->Label2, Qt::Key(key));
        QCOMPARE(m.platform.shell.opened().size(), 1);
        QVERIFY(about.isVisible());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
