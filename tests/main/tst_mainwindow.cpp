/*
 * Checks what the main window shows once it is unlocked, how its dialogs are created, and how an
 * item's values reach the detail panel. Each test builds its own MainWindow fixture, whose default
 * file has two groups, and reads the widgets directly. The scroll bar test also shows a window,
 * because a child widget does not count as visible until its window is shown.
 */
#include "mainwindow.h"

#include "ui_frmAddItem.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

// Start-up into the main window and the detail panel.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void unlockedWindowShowsTheRecords()
    {
        MainWindow m;
        QVERIFY(!m.window->closing());
        QCOMPARE(m.tree().topLevelItemCount(), 2);
        QCOMPARE(m.group(0)->text(0), "Mail");
        QCOMPARE(m.item(0, 1)->text(0), "Work mail");
        QCOMPARE(m.window->windowTitle(), "Tresmora");
        QCOMPARE(m.ui().centralwidget->size(), QSize(570, 441));
    }

    // Nothing of the dialogs delays the first window: each is made on first use, then kept.
    void dialogsAreMadeOnceOnFirstUse()
    {
        MainWindow m;
        // Takes away the forms the window was given, so that the calls below have to make their
        // own.
        m.window->setForms(nullptr, nullptr);
        TfrmAddItem *addItem = m.window->addItemForm();
        TfrmAbout *about = m.window->aboutForm();
        QVERIFY(addItem && about);
        QCOMPARE(m.window->addItemForm(), addItem);
        QCOMPARE(m.window->aboutForm(), about);
        // As a child of the window the dialog is deleted along with it.
        QCOMPARE(addItem->parentWidget(), m.window.get());
    }

    void selectingAnItemFillsThePanel()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        QCOMPARE(m.ui().lblLogin->text(), "me@home");
        QCOMPARE(m.ui().lblPw->text(), "s3cret");
        QCOMPARE(m.ui().edtHide->text(), "s3cret");
        QCOMPARE(m.ui().lblURL->text(), "https://mail.example");
        // Leading and trailing blanks and the empty line must come through unchanged.
        QCOMPARE(m.ui().memoDscp->toPlainText(), "  leading blanks\n\ntrailing blanks  ");
        QVERIFY(m.ui().btnDelItem->isEnabled());
        // Adding belongs to a group, so it is off while an item is selected.
        QVERIFY(!m.ui().btnAddItem->isEnabled());
    }

    // Both description memos show both scroll bars at all times, also while the text fits.
    void descriptionMemosShowBothScrollBars_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("selectItem");
        QTest::newRow("main window, nothing selected") << "main window" << false;
        QTest::newRow("main window, short description") << "main window" << true;
        QTest::newRow("Add Item dialog") << "Add Item dialog" << false;
    }

    void descriptionMemosShowBothScrollBars()
    {
        QFETCH(QString, form);
        QFETCH(bool, selectItem);
        MainWindow m;
        QWidget *shown = m.window.get();
        QPlainTextEdit *memo = m.ui().memoDscp;
        if (form == "Add Item dialog") {
            shown = m.addItem.get();
            memo = m.addItem->form()->memoDscp;
            // The dialog starts without a record, so a short text is typed to have something that
            // fits.
            QTest::keyClicks(memo, "short");
        }
        if (selectItem)
            m.select(m.item(0, 0));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // A maximum of 0 means there is nothing to scroll, the case in which a bar shown as needed
        // would be hidden.
        QVERIFY(memo->verticalScrollBar()->maximum() == 0);   // the text fits
        QVERIFY(memo->horizontalScrollBar()->maximum() == 0); // both ways
        QVERIFY(memo->verticalScrollBar()->isVisible());
        QVERIFY(memo->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
