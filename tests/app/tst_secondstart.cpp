#include "platform/singleinstance.h"
#include "testdir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

// The built program started twice in one data folder, headless: the second start wakes the first
// and ends at once, with no box of its own.
class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    void secondStartEndsWithoutABox()
    {
        TestDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(dir.path());
        first.start(QStringLiteral(TRESMORA_PROGRAM));
        QVERIFY(first.waitForStarted());
        // The first run waits in its set-up box, holding the folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SingleInstance::lockPath(dir.path())), 20000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(dir.path());
        second.start(QStringLiteral(TRESMORA_PROGRAM));
        // A box would wait for an answer that never comes.
        const bool ended = second.waitForFinished(15000);
        if (!ended)
            second.kill();
        first.kill();
        first.waitForFinished();
        second.waitForFinished();
        QVERIFY2(ended, "the second start is waiting on a box");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
