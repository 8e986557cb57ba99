#include "mainwindow.h"
#include "support/userinput.h"

#include <QTest>

// Every command and the panel follow one selected node: the one drawn highlighted. Driven with
// the mouse and the keys on the shown window, so that it also runs on a desktop's platform,
// where the tree makes a node current as soon as it takes the focus.
class TestSelection : public QObject
{
    Q_OBJECT

    static constexpr auto EmptyValue = "Title and Login Name and Password should not be empty!";

    static void show(MainWindow &m)
    {
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        m.window->activateWindow();
        m.platform.dialogs.clearLog();
    }

    static QPoint centreOf(MainWindow &m, QTreeWidgetItem *node)
    {
        return m.tree().visualItemRect(node).center();
    }

    static void clickNode(MainWindow &m, QTreeWidgetItem *node)
    {
        QTest::mouseClick(m.tree().viewport(), Qt::LeftButton, {}, centreOf(m, node));
    }

    // The expander left of a group's caption.
    static void clickExpander(MainWindow &m, QTreeWidgetItem *group)
    {
        const QRect row = m.tree().visualItemRect(group);
        QTest::mouseClick(m.tree().viewport(), Qt::LeftButton, {},
                          QPoint(row.left() - m.tree().indentation() / 2, row.center().y()));
    }

    static bool editorOpen(MainWindow &m)
    {
        return m.tree().viewport()->findChild<QLineEdit *>() != nullptr;
    }

    static QList<QTreeWidgetItem *> selected(MainWindow &m) { return m.tree().selectedItems(); }
    static QByteArray file() { return readAllOf(QStringLiteral("Info.trm")); }

private slots:
    // The tree takes the focus with a current node but nothing drawn selected: the designed
    // states hold and no command acts on that node.
    void focusSelectsNothing()
    {
        MainWindow m;
        show(m);
        m.tree().setFocus();
        QTest::keyClick(&m.tree(), Qt::Key_F2);
        QVERIFY(selected(m).isEmpty());
        QVERIFY(!editorOpen(m));
        QVERIFY(!m.ui().btnAddItem->isEnabled());
        QVERIFY(!m.ui().btnDelItem->isEnabled());
        QVERIFY(m.ui().cbModify->isEnabled());

        const QByteArray before = file();
        click(m.ui().btnDelGrp);
        click(m.ui().btnEditGrp);
        m.ui().mnuAddItem->trigger();
        QCOMPARE(m.tree().topLevelItemCount(), 2);
        QVERIFY(!editorOpen(m));
        QCOMPARE(file(), before);
        QVERIFY(m.platform.dialogs.log().isEmpty());
    }

    // A click on the empty area takes the highlight away, and with it the panel and the item.
    void clickOnEmptyAreaSelectsNothing()
    {
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        clickNode(m, m.item(0, 0));
        QCOMPARE(selected(m), QList<QTreeWidgetItem *>{m.item(0, 0)});
        QCOMPARE(m.ui().lblLogin->text(), "me@home");

        QTest::mouseClick(m.tree().viewport(), Qt::LeftButton, {},
                          QPoint(20, m.tree().viewport()->height() - 5));
        QVERIFY(selected(m).isEmpty());
        QCOMPARE(m.ui().lblLogin->text(), "");
        QVERIFY(!m.ui().btnDelItem->isEnabled());
        QVERIFY(!m.ui().btnDelGrp->isEnabled());
        QVERIFY(!m.ui().btnLgnCpy->isEnabled());

        const QByteArray before = file();
        m.ui().mnuDelItem->trigger();
        m.ui().mnuDelGrp->trigger();
        QCOMPARE(file(), before);
        QVERIFY(m.platform.dialogs.log().isEmpty());
    }

    // Collapsing the group of the selected item moves the selection to the group, through the
    // changing handler: in edit mode the pending change is committed.
    void collapsingMovesTheSelectionToTheGroup()
    {
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        clickNode(m, m.item(0, 1));
        click(m.ui().cbModify);
        retype(m.ui().edtURL, QStringLiteral("https://work.example"));

        clickExpander(m, m.group(0));
        QVERIFY(!m.group(0)->isExpanded());
        QCOMPARE(selected(m), QList<QTreeWidgetItem *>{m.group(0)});
        QCOMPARE(m.ui().edtLogin->text(), "");
        QVERIFY(!m.ui().btnDelItem->isEnabled());
        QVERIFY(m.ui().btnAddItem->isEnabled());
        QCOMPARE(m.tables().Items[2].URL, "https://work.example");
        QVERIFY(m.fileLines().contains("<URL=https://work.example>"));
    }

    void collapsingWithARefusedCommitKeepsTheItem()
    {
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        clickNode(m, m.item(0, 1));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QString());
        const QByteArray before = file();

        m.platform.dialogs.expectMessage(EmptyValue);
        clickExpander(m, m.group(0));
        QVERIFY(m.group(0)->isExpanded());
        QCOMPARE(selected(m), QList<QTreeWidgetItem *>{m.item(0, 1)});
        QVERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.ui().edtLogin->text(), "");
        QCOMPARE(file(), before);
    }

    // A refused commit keeps the selection wherever the move came from: a click, a key.
    void refusedCommitKeepsTheSelection_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("arrow key") << true;
    }

    void refusedCommitKeepsTheSelection()
    {
        QFETCH(bool, byKey);
        MainWindow m;
        show(m);
        m.group(0)->setExpanded(true);
        clickNode(m, m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtPw, QString());
        retype(m.ui().edtURL, QStringLiteral("https://kept.example"));
        const QByteArray before = file();

        m.platform.dialogs.expectMessage(EmptyValue);
        if (byKey) {
            m.tree().setFocus();
            QTest::keyClick(&m.tree(), Qt::Key_Down);
        } else {
            clickNode(m, m.item(0, 1));
        }
        QCOMPARE(selected(m), QList<QTreeWidgetItem *>{m.item(0, 0)});
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QVERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.ui().edtURL->text(), "https://kept.example");
        QCOMPARE(file(), before);

        // Corrected, the same move goes through with the whole edit.
        retype(m.ui().edtPw, QStringLiteral("new"));
        QCoreApplication::processEvents(); // the user's typing passes through the event loop
        clickNode(m, m.item(0, 1));
        QCOMPARE(selected(m), QList<QTreeWidgetItem *>{m.item(0, 1)});
        QCOMPARE(m.tables().Items[1].Password, "new");
        QCOMPARE(m.tables().Items[1].URL, "https://kept.example");
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
