#include "mainwindow.h"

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
        m.window->setForms(nullptr, nullptr);
        TfrmAddItem *addItem = m.window->addItemForm();
        TfrmAbout *about = m.window->aboutForm();
        QVERIFY(addItem && about);
        QCOMPARE(m.window->addItemForm(), addItem);
        QCOMPARE(m.window->aboutForm(), about);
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
        QCOMPARE(m.ui().memoDscp->toPlainText(), "  leading blanks\n\ntrailing blanks  ");
        QVERIFY(m.ui().btnDelItem->isEnabled());
        QVERIFY(!m.ui().btnAddItem->isEnabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
