#include "mainwindow.h"
#include "support/userinput.h"

#include <QTest>

// Copying the login name, the password and the URL, and opening the URL, from the panel, the
// field menus and the tray menu.
class TestCopying : public QObject
{
    Q_OBJECT

    // Runs one of the ways to a command: a button, or a menu entry given by its name.
    static void run(MainWindow &m, const QString &way)
    {
        if (auto *button = m.window->findChild<QAbstractButton *>(way)) {
            click(button);
            return;
        }
        auto *action = m.window->findChild<QAction *>(way);
        QVERIFY2(action, qPrintable(way));
        action->trigger();
    }

private slots:
    void copiesTheLoginName_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("panel") << "btnLgnCpy";
        QTest::newRow("field menu") << "mnuLoginCopy";
        QTest::newRow("tray") << "mnuCopyLogin";
    }

    void copiesTheLoginName()
    {
        QFETCH(QString, way);
        MainWindow m;
        m.select(m.item(0, 1));
        run(m, way);
        QCOMPARE(m.platform.clipboard.copies(), QStringList{"me@work"});
        QVERIFY(!m.platform.clipboard.holdsSecret());
    }

    void copiesTheRealPassword_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("masked");
        for (const bool masked : {false, true}) {
            const char *how = masked ? "masked" : "shown";
            QTest::addRow("panel, %s", how) << "btnPwCpy" << masked;
            QTest::addRow("field menu, %s", how) << "mnuPwCopy" << masked;
            QTest::addRow("tray, %s", how) << "mnuCopyPw" << masked;
        }
    }

    void copiesTheRealPassword()
    {
        QFETCH(QString, way);
        QFETCH(bool, masked);
        MainWindow m;
        m.select(m.item(0, 1));
        if (masked)
            click(m.ui().cbShowPw);
        run(m, way);
        QCOMPARE(m.platform.clipboard.copies(), QStringList{"pa<ss>word"});
        QVERIFY(m.platform.clipboard.holdsSecret());
    }

    void editModeCopiesWhatEachSourceHolds()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("uncommitted"));
        retype(m.ui().edtPw, QStringLiteral("typed pw"));
        retype(m.ui().edtURL, QStringLiteral("typed.example"));

        m.ui().mnuLoginCopy->trigger();
        QCOMPARE(m.platform.clipboard.text(), "uncommitted");
        QCOMPARE(m.ui().edtLogin->selectedText(), "uncommitted");
        m.ui().mnuPwCopy->trigger();
        QCOMPARE(m.platform.clipboard.text(), "s3cret");
        m.ui().mnuURLCopy->trigger();
        QCOMPARE(m.platform.clipboard.text(), "typed.example");
        QVERIFY(!m.platform.clipboard.holdsSecret());
        m.ui().mnuURLGo->trigger();
        QCOMPARE(m.platform.shell.opened(), QStringList{"typed.example"});

        // After the commit the copy gives the new password, and so does Show password.
        click(m.ui().btnChg);
        click(m.ui().btnPwCpy);
        QCOMPARE(m.platform.clipboard.text(), "typed pw");
        QVERIFY(m.platform.clipboard.holdsSecret());
        click(m.ui().cbShowPw);
        click(m.ui().cbShowPw);
        QCOMPARE(m.ui().edtPw->text(), "typed pw");
    }

    // A password copied by its keys in edit mode goes through the clipboard that forgets, with
    // the history hint, and the lock clears it and asks for the primary selection too.
    void editModeKeysCopyThroughTheForgetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("left");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "typed pw";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << "";
    }

    void editModeKeysCopyThroughTheForgetter()
    {
        QFETCH(int, key);
        QFETCH(QString, left);
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbShowPw);
        click(m.ui().cbModify);
        retype(m.ui().edtPw, QStringLiteral("typed pw"));
        m.ui().edtPw->selectAll();
        QTest::keyClick(m.ui().edtPw, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(m.platform.clipboard.copies(), QStringList{"typed pw"});
        QVERIFY(m.platform.clipboard.holdsSecret());
        QCOMPARE(m.ui().edtPw->text(), left);
        retype(m.ui().edtPw, QStringLiteral("typed pw"));
        click(m.ui().btnChg);
        m.ui().mnuLock->trigger();
        QTRY_COMPARE(m.platform.clipboard.clears(), 1);
        QCOMPARE(m.platform.clipboard.text(), QString());
        QVERIFY(m.platform.clipboard.selectionClears() >= 1);
    }

    void opensTheURLAsItStands_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Go") << "btnLch";
        QTest::newRow("label") << "lblURL";
        QTest::newRow("field menu") << "mnuURLGo";
        QTest::newRow("tray") << "mnuGoURL";
    }

    void opensTheURLAsItStands()
    {
        QFETCH(QString, way);
        MainWindow m;
        m.select(m.item(1, 0));
        if (way == "lblURL")
            click(m.ui().lblURL);
        else
            run(m, way);
        QCOMPARE(m.platform.shell.opened(), QStringList{"https://books.example/?a=1&b=<2>"});
    }

    // The user hears when an address cannot be opened as written, whichever way Go was asked.
    void anAddressThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QString>("shown");
        const QByteArray blank = "http://exa mple.org/p";
        QTest::newRow("Go") << "btnLch" << blank << QString::fromUtf8(blank);
        QTest::newRow("label") << "lblURL" << blank << QString::fromUtf8(blank);
        QTest::newRow("field menu") << "mnuURLGo" << blank << QString::fromUtf8(blank);
        QTest::newRow("tray") << "mnuGoURL" << blank << QString::fromUtf8(blank);
        QTest::newRow("a program, not an address") << "btnLch" << QByteArray("--help") << "--help";
        const QByteArray longHost = "http://a " + QByteArray(200, 'b') + ".example/";
        QTest::newRow("long, cut in the box")
            << "btnLch" << longHost << QString::fromUtf8(longHost.left(80)) + "...";
    }
    void anAddressThatCannotBeOpenedIsNamed()
    {
        QFETCH(QString, way);
        QFETCH(QByteArray, url);
        QFETCH(QString, shown);
        MainWindow m(MainWindow::Lines{"Tresmora Info File\n100\n<Group=G>\n<Title=T>\n"
                                       "<Login=l>\n<Password=p>\n<URL=" +
                                       url + ">\n<Dscp>\n</Dscp>\n</Group>\n"});
        m.select(m.item(0, 0));
        m.platform.dialogs.expectMessage(
            QStringLiteral("\"%1\" cannot be opened as it is written: it is not a valid address "
                           "or file name, or no program on this computer opens it. Check it for "
                           "blanks or characters out of place.")
                .arg(shown));
        if (way == "lblURL")
            click(m.ui().lblURL);
        else
            run(m, way);
        QCOMPARE(m.platform.shell.opened(), QStringList{QString::fromUtf8(url)});
    }

    void emptyURLStillReachesTheShell()
    {
        MainWindow m;
        m.select(m.item(0, 1));
        QVERIFY(!m.ui().btnLch->isEnabled());
        click(m.ui().btnLch);
        QCOMPARE(m.platform.shell.opened(), QStringList{});
        click(m.ui().lblURL);
        m.ui().mnuURLGo->trigger();
        m.ui().mnuGoURL->trigger();
        QCOMPARE(m.platform.shell.opened(), (QStringList{"", "", ""}));
    }

    void groupSelectedLeavesTheTrayDisabled()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        m.select(m.group(1));
        for (QAction *a : {m.ui().mnuCopyLogin, m.ui().mnuCopyPw, m.ui().mnuGoURL})
            a->trigger();
        for (QAbstractButton *b : {m.ui().btnLgnCpy, m.ui().btnPwCpy, m.ui().btnLch})
            click(b);
        QCOMPARE(m.platform.clipboard.copies(), QStringList{});
        QCOMPARE(m.platform.shell.opened(), QStringList{});
        QCOMPARE(m.ui().edtHide->text(), "s3cret");
    }
};

QTEST_MAIN(TestCopying)
#include "tst_copying.moc"
