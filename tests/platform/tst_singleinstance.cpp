#include "platform/singleinstance.h"
#include "support/scripteddialogs.h"
#include "testdir.h"

#include <QSignalSpy>
#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartIsRefusedAndWakesTheFirst()
    {
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
        QVERIFY(second.wakeRunning());
        QTRY_COMPARE(shown.size(), 1);

        QVERIFY(second.wakeRunning());
        QTRY_COMPARE(shown.size(), 2);
    }

    void sameFolderByAnotherPathIsTheSameInstance()
    {
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path() + QStringLiteral("/."));
        QVERIFY(!second.claim());
        QVERIFY(second.wakeRunning());
        QTRY_COMPARE(shown.size(), 1);
    }

    void otherFoldersDoNotInterfere()
    {
        TestDir one;
        SingleInstance first(one.path());
        QVERIFY(first.claim());
        QTemporaryDir other;
        QVERIFY(other.isValid());
        SingleInstance second(other.path());
        QVERIFY(second.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QSignalSpy secondShown(&second, &SingleInstance::showRequested);

        SingleInstance third(other.path());
        QVERIFY(!third.claim());
        QVERIFY(third.wakeRunning());
        QTRY_COMPARE(secondShown.size(), 1);
        QCOMPARE(shown.size(), 0);
    }

    void folderIsFreeAgainWhenTheFirstEnds()
    {
        TestDir dir;
        {
            SingleInstance first(dir.path());
            QVERIFY(first.claim());
        }
        SingleInstance next(dir.path());
        QVERIFY(next.claim());
        SingleInstance third(dir.path());
        QVERIFY(!third.claim());
        QSignalSpy shown(&next, &SingleInstance::showRequested);
        QVERIFY(third.wakeRunning());
        QTRY_COMPARE(shown.size(), 1);
    }

    void lockLeftByAProgramThatIsGoneIsTakenOver()
    {
        TestDir dir;
        // A lock file whose process no longer exists, as a crash leaves it.
        QVERIFY(writeAllTo(SingleInstance::lockPath(dir.path()), "2147483646\ntresmora\n\n"));
        SingleInstance next(dir.path());
        QVERIFY(next.claim());
        QSignalSpy shown(&next, &SingleInstance::showRequested);
        SingleInstance later(dir.path());
        QVERIFY(!later.claim());
        QVERIFY(later.wakeRunning());
        QTRY_COMPARE(shown.size(), 1);
    }

    // The folder may be synced to another computer: a lock there, of a program running on that
    // computer, must not keep this one from starting, nor may this one leave one there.
    void folderSharedWithAnotherComputer()
    {
        TestDir dir;
        QVERIFY(writeAllTo(dir.file("tresmora.lock"), "1\ntresmora\nanother-computer\n"));
        SingleInstance here(dir.path());
        QVERIFY(here.claim());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tresmora.lock"});
        QVERIFY(QFile::remove(dir.file("tresmora.lock")));
        SingleInstance other(dir.path());
        QVERIFY(!other.claim());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // The first window coming back is the answer to a second start; a box on top of it would
    // only take the focus away again. Where the desktop lets no program bring its window
    // forward, the second start says where the first one's window is, once it has reached it,
    // unless it hands over its launcher's activation token, with which the window does come.
    void secondStartOnceTheFirstIsReached_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("whereItIs");
        QTest::addColumn<QByteArray>("handedOver");
        QTest::addColumn<bool>("told");
        const QString there = QStringLiteral("It is open over there.");
        QTest::newRow("the window comes back")
            << QByteArray() << QString() << QByteArray() << false;
        QTest::newRow("it cannot come forward") << QByteArray() << there << QByteArray() << true;
        QTest::newRow("it comes with the token")
            << QByteArray("f0f64ef73af203e130c9c3449ed8f31a") << there
            << QByteArray("f0f64ef73af203e130c9c3449ed8f31a") << false;
        QTest::newRow("a token elsewhere")
            << QByteArray("abc") << QString() << QByteArray("abc") << false;
        QTest::newRow("no token at all")
            << QByteArray("two words") << there << QByteArray() << true;
    }

    void secondStartOnceTheFirstIsReached()
    {
        QFETCH(QByteArray, token);
        QFETCH(QString, whereItIs);
        QFETCH(QByteArray, handedOver);
        QFETCH(bool, told);
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
        ScriptedDialogs dialogs;
        if (told)
            dialogs.expectMessage(whereItIs);
        second.handOverToRunning(dialogs, token, whereItIs);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toByteArray(), handedOver);
        QCOMPARE(dialogs.log(), told ? QStringList{"message: " + whereItIs} : QStringList());
    }

    // What a second start sends is its launcher's activation token; anything that is not one
    // is dropped, and the request to show stands.
    void activationTokenIsHandedOver_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("nothing, as an older version sends") << QByteArray() << QByteArray();
        QTest::newRow("a compositor's token") << QByteArray("f0f64ef73af203e130c9c3449ed8f31a")
                                              << QByteArray("f0f64ef73af203e130c9c3449ed8f31a");
        QTest::newRow("a startup id") << QByteArray("kwin/tresmora/2198-11-host_TIME12345")
                                      << QByteArray("kwin/tresmora/2198-11-host_TIME12345");
        QTest::newRow("the longest") << QByteArray(512, 'x') << QByteArray(512, 'x');
        QTest::newRow("one too long") << QByteArray(513, 'x') << QByteArray();
        QTest::newRow("far too long") << QByteArray(20000, 'x') << QByteArray();
        QTest::newRow("a space") << QByteArray("to ken") << QByteArray();
        QTest::newRow("a line end") << QByteArray("token\n") << QByteArray();
        QTest::newRow("a control") << QByteArray("tok\x1b[2Jen") << QByteArray();
        QTest::newRow("a NUL") << QByteArray("tok\0en", 6) << QByteArray();
        QTest::newRow("not ASCII") << QByteArray("t\xc3\xa9") << QByteArray();
    }

    void activationTokenIsHandedOver()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, received);
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
        QVERIFY(second.wakeRunning(sent));
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toByteArray(), received);
        QTest::qWait(50);
        QCOMPARE(shown.size(), 1);
    }

    // A peer that connects and then sends slowly, or never ends, must hold up neither the window
    // nor other starts; it is given up after a while, as a plain request to show.
    void slowPeerHoldsNothingUp()
    {
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance slow(dir.path());
        const int peer = slow.connectToRunning();
        QVERIFY(peer >= 0);
        QCOMPARE(::send(peer, "half-a-tok", 10, MSG_NOSIGNAL), ssize_t(10));

        SingleInstance second(dir.path());
        QVERIFY(second.wakeRunning("whole-token"));
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toByteArray(), "whole-token");

        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 10000);
        QCOMPARE(shown.at(1).at(0).toByteArray(), QByteArray());
        // What it sends later finds the connection closed.
        QTRY_VERIFY(::send(peer, "en", 2, MSG_NOSIGNAL) < 0);
        ::close(peer);
        QTest::qWait(50);
        QCOMPARE(shown.size(), 2);
    }

    // A running program holding the folder but not listening (its socket could not be made):
    // nothing comes back, so the second start says why it ends.
    void secondStartTellsWhenTheFirstCannotBeReached()
    {
        TestDir dir;
        QLockFile held(SingleInstance::lockPath(dir.path()));
        QVERIFY(held.tryLock(0));

        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Tresmora is already running."));
        second.handOverToRunning(dialogs, {});
        QCOMPARE(dialogs.pending(), 0);
    }

    void nothingRunningCannotBeWoken()
    {
        TestDir dir;
        SingleInstance alone(dir.path());
        QVERIFY(!alone.wakeRunning());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
