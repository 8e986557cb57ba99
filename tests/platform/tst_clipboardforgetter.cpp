#include "platform/clipboard.h"
#include "support/recordingclipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

// The program's copies leave the clipboard after the set time or when told, and only while the
// clipboard still holds exactly them; on the desktop's own clipboard too.
class TestClipboardForgetter : public QObject
{
    Q_OBJECT

private slots:
    void clearsAfterTheTime_data()
    {
        QTest::addColumn<bool>("secret");
        QTest::newRow("password") << true;
        QTest::newRow("login") << false;
    }

    void clearsAfterTheTime()
    {
        QFETCH(bool, secret);
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        QElapsedTimer timer;
        timer.start();
        secret ? forgetter.copySecret(QStringLiteral("s3cret"))
               : forgetter.copyText(QStringLiteral("me@home"));
        QTest::qWait(600);
        QVERIFY(!clipboard.text().isEmpty());
        QTRY_COMPARE(clipboard.clears(), 1);
        QVERIFY(timer.elapsed() >= 1000);
        QVERIFY(clipboard.text().isEmpty());
        QVERIFY(!forgetter.holdsCopy());
    }

    void newCopyStartsTheTimeAgain()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        forgetter.copyText(QStringLiteral("first"));
        QTest::qWait(700);
        forgetter.copySecret(QStringLiteral("second"));
        QTest::qWait(700);
        QCOMPARE(clipboard.text(), "second");
        QTRY_COMPARE(clipboard.clears(), 1);
    }

    void whatTheUserCopiedStays()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        forgetter.copySecret(QStringLiteral("s3cret"));
        clipboard.copyFromElsewhere(QStringLiteral("mine"));
        QTest::qWait(1300);
        QCOMPARE(clipboard.text(), "mine");
        forgetter.forget();
        QCOMPARE(clipboard.text(), "mine");
        QCOMPARE(clipboard.clears(), 0);
    }

    void neverMeansOnlyWhenTold()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(0);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QTest::qWait(300);
        QCOMPARE(clipboard.text(), "s3cret");
        forgetter.forget();
        QCOMPARE(clipboard.text(), "");
        // Told again with nothing of ours there: nothing happens.
        forgetter.forget();
        QCOMPARE(clipboard.clears(), 1);
    }

    // The desktop's clipboard, with the shortest time the options allow.
    void systemClipboard()
    {
        SystemClipboard system;
        ClipboardForgetter forgetter(system);
        forgetter.setClearAfterSeconds(1);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QCOMPARE(QGuiApplication::clipboard()->text(), "s3cret");
        QTRY_VERIFY(QGuiApplication::clipboard()->text().isEmpty());

        forgetter.copyText(QStringLiteral("me@home"));
        QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
        QTest::qWait(1300);
        QCOMPARE(QGuiApplication::clipboard()->text(), "mine");
    }
};

QTEST_MAIN(TestClipboardForgetter)
#include "tst_clipboardforgetter.moc"
