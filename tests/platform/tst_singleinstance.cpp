#include "platform/singleinstance.h"
#include "support/scripteddialogs.h"
#include "testdir.h"

#include <QSignalSpy>
#include <QTest>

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
    // forward, the second start says where the first one's window is, once it has reached it.
    void secondStartOnceTheFirstIsReached_data()
    {
        QTest::addColumn<QString>("whereItIs");
        QTest::newRow("the window comes back") << QString();
        QTest::newRow("it cannot come forward") << QStringLiteral("It is open over there.");
    }

    void secondStartOnceTheFirstIsReached()
    {
        QFETCH(QString, whereItIs);
        TestDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
        ScriptedDialogs dialogs;
        if (!whereItIs.isEmpty())
            dialogs.expectMessage(whereItIs);
        second.handOverToRunning(dialogs, whereItIs);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(dialogs.log(),
                 whereItIs.isEmpty() ? QStringList() : QStringList{"message: " + whereItIs});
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
        second.handOverToRunning(dialogs);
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
