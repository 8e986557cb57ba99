#include "platform/process.h"
#include "recordfixture.h"
#include "store/memorytree.h"
#include "store/recordfile.h"
#include "testdir.h"

#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace
{

// What the child tells its parent through its exit status.
enum ChildOutcome {
    SaveFailedWithItsMessage = 0,
    Saved = 1,
    OtherMessages = 2,
    LoadFailed = 3,
};

// In a child process: with the file-size limit below the new record file's size, loads the
// record file, adds to it, and tries to save it. Never returns.
[[noreturn]] void saveBeyondTheLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &limit);
    ignoreFileSizeLimitSignal();

    QStringList messages;
    RecordFile file([&](const QString &m) { messages << m; });
    RecordTables tables;
    MemoryNodeTree tree;
    file.LoadRecordFile(tables, tree);
    if (!messages.isEmpty() || tables.ItemCount == 0)
        ::_exit(LoadFailed);
    for (int i = 0; i < 100; ++i)
        tables.Items[1].Dscp << QByteArray(100, 'x');
    const bool saved = file.SaveRecordFile(tables);
    if (saved)
        ::_exit(Saved);
    ::_exit(messages == QStringList{RecordText::WriteError()} ? SaveFailedWithItsMessage
                                                              : OtherMessages);
}

QString describe(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    if (!WIFEXITED(status))
        return QStringLiteral("stopped abnormally");
    switch (WEXITSTATUS(status)) {
    case SaveFailedWithItsMessage:
        return QStringLiteral("save failed with its message");
    case Saved:
        return QStringLiteral("saved past the limit");
    case OtherMessages:
        return QStringLiteral("save failed with other messages");
    case LoadFailed:
        return QStringLiteral("load failed");
    }
    return QStringLiteral("exit status %1").arg(WEXITSTATUS(status));
}

} // namespace

// Process-wide set-up made at start.
class TestProcess : public QObject
{
    Q_OBJECT

private slots:
    // A save that goes past the file-size limit fails with its message, and the program lives on
    // with the old file whole.
    void saveBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram()
    {
        TestDir dir;
        const QByteArray old = scrambledFixture("two-groups.txt");
        QVERIFY(old.size() < 2048);
        QVERIFY(writeAllTo("Info.trm", old));

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
            saveBeyondTheLimit();
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);

        QCOMPARE(describe(status), QStringLiteral("save failed with its message"));
        QCOMPARE(readAllOf("Info.trm"), old);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Info.trm"});
    }

    // Programs started from ours get the signal's usual meaning back.
    void startedProgramsDoNotInheritIt()
    {
        TestDir dir;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ignoreFileSizeLimitSignal();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            ::execlp("sh", "sh", "-c", "printf x > grown", nullptr);
            ::_exit(127);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, qPrintable(describe(status)));
    }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
