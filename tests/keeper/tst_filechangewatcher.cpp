#include "outsidewriter.h"
#include "keeper/filechangewatcher.h"
#include "testdir.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>

using namespace std::chrono_literals;

namespace
{
constexpr auto Settle = 150ms;
// Long enough for any burst to be reported, had it been.
constexpr int Quiet = 800;

using Change = std::function<void()>;

QByteArray version(int n)
{
    return "version " + QByteArray::number(n) + QByteArray(1000, 'x');
}
} // namespace

Q_DECLARE_METATYPE(Change)

class TestFileChangeWatcher : public QObject
{
    Q_OBJECT

private slots:
    // Each change is reported once, and the watch goes on for the next one.
    void changesAreReportedOnce_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("new file renamed over it") << Change(
            [] { QVERIFY(writeAsOutsider("Info.trm", version(2), OutsideWrite::ThenRename)); });
        QTest::newRow("rewritten in place") << Change(
            [] { QVERIFY(writeAsOutsider("Info.trm", version(2), OutsideWrite::InPlace)); });
        QTest::newRow("written in ten parts") << Change([] {
            QFile file("Info.trm");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (int i = 0; i < 10; ++i) {
                file.write(version(i));
                file.flush();
                QThread::msleep(10);
                QCoreApplication::processEvents();
            }
        });
        QTest::newRow("removed") << Change([] { QVERIFY(QFile::remove("Info.trm")); });
    }
    void changesAreReportedOnce()
    {
        QFETCH(Change, change);
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", version(1)));
        FileChangeWatcher watcher("Info.trm");
        watcher.setTimes(Settle, 1h);
        QSignalSpy reported(&watcher, &FileChangeWatcher::mayHaveChanged);

        change();
        QTRY_COMPARE(reported.size(), 1);
        QTest::qWait(Quiet);
        QCOMPARE(reported.size(), 1);

        // Whatever file is at the path now is watched: an in-place write to it is seen.
        QVERIFY(writeAsOutsider("Info.trm", version(3), OutsideWrite::InPlace));
        QTRY_COMPARE(reported.size(), 2);
    }

    void fileMissingAtFirstIsSeenWhenItComes()
    {
        TestDir dir;
        FileChangeWatcher watcher("Info.trm");
        watcher.setTimes(Settle, 1h);
        QSignalSpy reported(&watcher, &FileChangeWatcher::mayHaveChanged);
        QVERIFY(writeAsOutsider("Info.trm", version(1), OutsideWrite::ThenRename));
        QTRY_COMPARE(reported.size(), 1);
        QVERIFY(writeAsOutsider("Info.trm", version(2), OutsideWrite::InPlace));
        QTRY_COMPARE(reported.size(), 2);
    }

    void otherFilesOfTheFolderAreNotReported()
    {
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", version(1)));
        FileChangeWatcher watcher("Info.trm");
        watcher.setTimes(Settle, 1h);
        QSignalSpy reported(&watcher, &FileChangeWatcher::mayHaveChanged);
        QVERIFY(writeAllTo("Info.trm.1.bak", version(1)));
        QVERIFY(writeAsOutsider("user.dat", "x", OutsideWrite::ThenRename));
        QVERIFY(writeAllTo(".Info.trm.partial", version(2)));
        QVERIFY(QFile::remove(".Info.trm.partial"));
        QTest::qWait(Quiet);
        QCOMPARE(reported.size(), 0);
    }

    // A file changed without a pause for longer than a burst may last is reported all the same.
    void endlessWritingIsReportedMeanwhile()
    {
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", version(1)));
        FileChangeWatcher watcher("Info.trm");
        watcher.setTimes(Settle, 1h);
        QSignalSpy reported(&watcher, &FileChangeWatcher::mayHaveChanged);
        QFile file("Info.trm");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QElapsedTimer writing;
        writing.start();
        while (reported.isEmpty() && writing.elapsed() < 10000) {
            file.write("more");
            file.flush();
            QTest::qWait(20);
        }
        QCOMPARE(reported.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFileChangeWatcher)
#include "tst_filechangewatcher.moc"
