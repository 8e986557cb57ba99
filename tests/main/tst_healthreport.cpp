/*
 * Checks the password report of the main window: its place in the File menu, its exact text for
 * one sample record file, the section gained from a breached-password list, and its removal on
 * lock. Each test builds its own MainWindow on the same sample. Tests that open the report trigger
 * mnuHealth first and then look the dialog up among the window's children with shownReport.
 */
#include "main/passwordhealthdialog.h"
#include "mainwindow.h"

#include <QAction>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// File > Password Health...: the keeper's report over the records shown, and again with a
// breached-password list the user picks.
class TestHealthWindow : public QObject
{
    Q_OBJECT

    static PasswordHealthDialog *shownReport(const MainWindow &w)
    {
        return w.window->findChild<PasswordHealthDialog *>();
    }

private slots:
    void theMenuEntryFollowsExport()
    {
        MainWindow w(QStringLiteral("health.txt"));
        const QList<QAction *> entries = w.ui().mnuFile->actions();
        const qsizetype exportAt = entries.indexOf(w.ui().mnuExport);
        // value() gives null past the end, so Export standing last fails the comparison instead of
        // reading outside the list.
        QCOMPARE(entries.value(exportAt + 1), w.ui().mnuHealth);
        QCOMPARE(w.ui().mnuHealth->text(), QStringLiteral("Password Health..."));
    }

    void reportsTheRecordsShown()
    {
        MainWindow w(QStringLiteral("health.txt"));
        w.ui().mnuHealth->trigger();
        PasswordHealthDialog *report = shownReport(w);
        QVERIFY(report);
        QVERIFY(report->isVisible());
        // The second count is of shared passwords, not of items: two passwords spread over 2 + 3
        // items. The sixth item is neither weak nor shared, so no line names it.
        QCOMPARE(report->reportText(), QStringLiteral("Passwords of 6 items looked at.\n\n"
                                                      "Weak passwords (below 40 bits): 2\n"
                                                      "  Mail/Home: 3 bits (weak)\n"
                                                      "  Shops/Games: 3 bits (weak)\n\n"
                                                      "Passwords used by more than one item: 2\n"
                                                      "  Mail/Home, Shops/Games\n"
                                                      "  Mail/Work, Mail/Old, Shops/Books\n"));
        QVERIFY(!report->reportText().contains(QStringLiteral("password1")));
    }

    void breachedListChosen()
    {
        MainWindow w(QStringLiteral("health.txt"));
        // The one line holds the hex SHA-1 of a password and a count after the colon; both items
        // with that password must then report 42.
        writeAllTo(QStringLiteral("list.txt"),
                   QCryptographicHash::hash("password1", QCryptographicHash::Sha1).toHex() +
                       ":42\n");
        w.ui().mnuHealth->trigger();
        PasswordHealthDialog *report = shownReport(w);
        QVERIFY(report);
        // The answer has to be registered before the click that asks for the file.
        w.platform.dialogs.expectOpenFile(QStringLiteral("Breached-Password List"),
                                          QStringLiteral("Text files (*.txt);;All files (*)"),
                                          QStringLiteral("list.txt"));
        report->findChild<QPushButton *>(QStringLiteral("btnBreached"))->click();
        QVERIFY(report->reportText().endsWith(
            QStringLiteral("Passwords in the breached-password list: 2\n"
                           "  Mail/Home: seen 42 times\n"
                           "  Shops/Games: seen 42 times\n")));
    }

    // The report names items: a lock takes it off the screen with the records.
    void aLockClosesTheReport()
    {
        MainWindow w(QStringLiteral("health.txt"));
        w.ui().mnuHealth->trigger();
        // QPointer turns null when the dialog is destroyed, so the last check proves deletion and
        // not just hiding.
        QPointer<PasswordHealthDialog> report = shownReport(w);
        QVERIFY(report);
        w.ui().mnuLock->trigger();
        QTRY_VERIFY(w.window->locked());
        QTRY_VERIFY(!report);
    }
};

QTEST_MAIN(TestHealthWindow)
#include "tst_healthreport.moc"
