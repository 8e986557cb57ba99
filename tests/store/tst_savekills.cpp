#include "outsidewriter.h"
#include "recordfixture.h"
#include "store/leftovers.h"
#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/recordformat.h"
#include "store/safefile.h"
#include "testdir.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A save that meets another computer's version put in place between its look at the disk and
// its swap, killed at each of its file steps: at the next start, what the other computer wrote
// is in Info File or in a backup, and a protected folder holds nothing plain.

namespace
{

const KeyCost Cheap{1, 8 * 1024};

QByteArrayList titlesOf(const RecordTables &tables)
{
    QByteArrayList titles;
    for (int k = 1; k <= tables.ItemCount; ++k)
        titles << tables.Items[k].Title;
    return titles;
}

// The save, run in a child process that kills itself before file step killAt (0: never).
// Returns the number of steps the save took, or -1 when the child did not end as expected.
int saveKilledAt(int killAt, const std::shared_ptr<const ProtectionKey> &key)
{
    const pid_t child = ::fork();
    if (child == 0) {
        RecordFile file([](const QString &) {});
        file.setProtection(key);
        RecordTables tables;
        MemoryNodeTree tree;
        file.LoadRecordFile(tables, tree);
        RecordTables theirs = tables;
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Mail", {}, -1);
        tables.Items[++tables.ItemCount] = itemOf("Mine", "m", "m", {}, "Shops", {}, -1);
        int steps = 0;
        setFileStepHook([&] {
            if (++steps == 1) {
                // The other computer's version arrives after the look, before the swap.
                const QByteArray plain = serialiseRecordFile(theirs, LineKey());
                writeAsOutsider("Info.trm", key ? sealProtectedFile(plain, *key) : plain,
                                OutsideWrite::ThenRename);
            }
            if (steps == killAt)
                ::raise(SIGKILL);
        });
        const bool saved = file.SaveRecordFile(tables);
        ::_exit(saved ? steps : 255);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGKILL ? killAt : -1;
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestSaveKills : public QObject
{
    Q_OBJECT

private slots:
    void killedAtEveryFileStep_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::newRow("plain") << false;
        QTest::newRow("protected") << true;
    }
    void killedAtEveryFileStep()
    {
        QFETCH(bool, protect);
        const auto key =
            protect ? ProtectionKey::derive("secret", KeyParameters::fresh(Cheap)) : nullptr;
        const auto stored = [&](const QByteArray &plain) {
            return key ? sealProtectedFile(plain, *key) : plain;
        };
        const auto plainOf = [&](const QByteArray &bytes) -> QByteArray {
            if (!key)
                return bytes;
            const std::optional<QByteArray> plain = openProtectedFile(bytes, *key);
            return plain ? *plain : QByteArray();
        };
        int steps = 0;
        {
            TestDir dir;
            QVERIFY(writeAllTo("Info.trm", stored(scrambledFixture("two-groups.txt"))));
            steps = saveKilledAt(0, key);
            QVERIFY(steps > 0);
            QCOMPARE(titlesOf(tablesOf(plainOf(readAllOf("Info.trm")))),
                     (QByteArrayList{"Home mail", "Work mail", "Theirs", "Books", "Mine"}));
            QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        }
        for (int killAt = 1; killAt <= steps; ++killAt) {
            TestDir dir;
            QVERIFY(writeAllTo("Info.trm", stored(scrambledFixture("two-groups.txt"))));
            QCOMPARE(saveKilledAt(killAt, key), killAt);
            // The next start.
            QStringList kept;
            removeAtomicWriteLeftovers(QDir::currentPath(), {"Info.trm", "user.dat"}, &kept);
            bool theirsKept = false;
            const QStringList files = QDir().entryList(QDir::Files, QDir::Name);
            for (const QString &name : files) {
                QVERIFY2(name == "Info.trm" || name.endsWith(".bak"), qPrintable(name));
                const QByteArray bytes = readAllOf(name);
                QVERIFY2(isProtectedFile(bytes) == protect, qPrintable(name));
                theirsKept = theirsKept || titlesOf(tablesOf(plainOf(bytes))).contains("Theirs");
            }
            QVERIFY2(theirsKept, qPrintable(QStringLiteral("killed at step %1 of %2: %3")
                                                .arg(killAt)
                                                .arg(steps)
                                                .arg(files.join(u' '))));
            for (const QString &backup : kept)
                QVERIFY(files.contains(backup));
        }
    }
};

QTEST_GUILESS_MAIN(TestSaveKills)
#include "tst_savekills.moc"
