// What closing the records leaves in memory: a child process opens a record file through the
// keeper, merges, reads a conflict copy or exports as the window does, and closes; this process
// then reads the child's memory through /proc and looks for every password, as stored in the
// records and as scrambled in the file.
#include "keeper/keeper.h"
#include "memoryscan.h"
#include "store/csvexport.h"
#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/safefile.h"
#include "store/scrambler.h"
#include "store/wipe.h"
#include "testdir.h"

#include <QTest>

#include <sodium.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int Items = 40;
constexpr int PerGroup = 10;
const QString CopyName = QStringLiteral("Info.sync-conflict-20260101-101010-ABCDEFG.trm");

// Made in a buffer of its own, which is wiped: no copy of it is left behind in this process,
// whose memory the next child starts with.
QByteArray passwordOf(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "Pw%02d-after-the-close-Qz9w", n);
    QByteArray password(text);
    sodium_memzero(text, sizeof text);
    return password;
}

// The password as the record file stores it: the scrambling of a line depends on the place in
// it, so it is cut out of its scrambled line.
QByteArray scrambledPasswordOf(int n)
{
    QByteArray password = passwordOf(n);
    QByteArray line;
    line.reserve(password.size() + 16);
    line.append("<Password=").append(password).append('>');
    QByteArray stored = ScrambleLine(LineKey(), line);
    QByteArray scrambled(stored.constData() + 10, password.size());
    wipeHeld(password);
    wipeHeld(line);
    wipeHeld(stored);
    return scrambled;
}

KeyParameters fixedParameters()
{
    QByteArray salt(Protected::SaltSize, Qt::Uninitialized);
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = char(0x30 + i);
    return {KeyCost{1, 8 * 1024}, salt};
}

enum class Step { Open, MergeOntoNewer, MergeConflictCopy, Export };

// Another computer's version: the tables on disk with a changed URL, written under the same key.
void writeOtherVersion(const QString &path, const std::shared_ptr<const ProtectionKey> &key,
                       int item)
{
    RecordFile other([](const QString &) {}, path);
    other.setProtection(key);
    RecordTables tables;
    MemoryNodeTree tree;
    other.LoadRecordFile(tables, tree);
    tables.Items[item].URL = "https://elsewhere.example";
    other.SaveRecordFile(tables);
    other.wipeHeldBytes();
}

void runSession(Step step, bool protectedFile)
{
    const auto ignore = [](const QString &) {};
    std::shared_ptr<const ProtectionKey> key;
    if (protectedFile)
        key = ProtectionKey::derive("close-memory", fixedParameters());
    {
        RecordTables tables;
        for (int n = 1; n <= Items; ++n) {
            TDetail &item = tables.Items[n];
            item.Group = "G" + QByteArray::number((n - 1) / PerGroup + 1);
            item.Title = "T" + QByteArray::number(n);
            item.Login = "login";
            item.Password = passwordOf(n);
            item.Dscp = {"a line"};
        }
        tables.ItemCount = Items;
        for (int g = 1; g <= Items / PerGroup; ++g)
            tables.Groups[g] = "G" + QByteArray::number(g);
        tables.GroupCount = Items / PerGroup;
        RecordFile first(ignore);
        first.setProtection(key);
        if (!first.SaveRecordFile(tables))
            _exit(3);
        first.wipeHeldBytes();
    }

    Keeper keeper(ignore);
    MemoryNodeTree tree;
    keeper.open(key, tree);
    if (keeper.tables().ItemCount != Items)
        _exit(4);
    switch (step) {
    case Step::Open:
        break;
    case Step::MergeOntoNewer: {
        writeOtherVersion(keeper.path(), key, 1);
        const TDetail &item = keeper.tables().Items[2];
        if (keeper.commitEdit(
                2, {item.Title, item.Login, item.Password, "https://here.example", item.Dscp}) ||
            keeper.file().hasUnsavedChanges())
            _exit(5);
        break;
    }
    case Step::MergeConflictCopy: {
        if (!QFile::copy(keeper.path(), CopyName))
            _exit(6);
        writeOtherVersion(CopyName, key, 3);
        const ConflictCopy copy = keeper.lookAtConflictCopy(CopyName);
        if (!copy.tables)
            _exit(7);
        const MergeResult merged = keeper.mergeCopy(copy);
        if (!merged.fits)
            _exit(8);
        break;
    }
    case Step::Export: {
        QByteArray csv = exportCsv(keeper.tables(), AsStored);
        const WriteResult written = writeFileAtomically(QStringLiteral("export.csv"), csv);
        wipeHeld(csv);
        if (written != WriteResult::Written)
            _exit(9);
        break;
    }
    }
    keeper.close();
}

} // namespace

class TestCloseMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void nothingOfTheRecordsAfterTheClose_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("protectedFile");
        const std::pair<const char *, Step> steps[] = {
            {"opened", Step::Open},
            {"another computer's version merged", Step::MergeOntoNewer},
            {"a conflict copy merged", Step::MergeConflictCopy},
            {"exported", Step::Export},
        };
        for (const auto &[name, step] : steps) {
            QTest::addRow("%s, plain file", name) << int(step) << false;
            QTest::addRow("%s, protected file", name) << int(step) << true;
        }
    }
    void nothingOfTheRecordsAfterTheClose()
    {
        QFETCH(int, step);
        QFETCH(bool, protectedFile);
        TestDir dir;

        int ready[2];
        int done[2];
        QVERIFY(pipe(ready) == 0 && pipe(done) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(ready[0]);
            close(done[1]);
            runSession(Step(step), protectedFile);
            const char ok = 'k';
            if (write(ready[1], &ok, 1) != 1)
                _exit(10);
            char wait = 0;
            (void)!read(done[0], &wait, 1);
            _exit(0);
        }
        close(ready[1]);
        close(done[0]);
        char ok = 0;
        const bool childReady = read(ready[0], &ok, 1) == 1 && ok == 'k';

        // Made here after the fork, in this process's memory only, and wiped after the scan.
        QList<QByteArray> secrets;
        for (int n = 1; n <= Items; ++n)
            secrets << passwordOf(n) << scrambledPasswordOf(n);
        const QList<QByteArrayView> needles(secrets.begin(), secrets.end());
        const QList<Mapping> mappings = childReady ? mappingsOf(child) : QList<Mapping>();
        const QList<Hit> hits = findInMemory(child, mappings, needles);
        for (QByteArray &secret : secrets)
            wipeHeld(secret);

        close(done[1]);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        QVERIFY2(
            childReady,
            qPrintable(
                QStringLiteral("the child ended with %1 before closing").arg(WEXITSTATUS(status))));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(!mappings.isEmpty());

        QStringList where;
        for (const Hit &hit : hits) {
            where << QStringLiteral("password %1 %2 at %3 in %4 %5")
                         .arg(hit.needle / 2 + 1)
                         .arg(hit.needle % 2 ? "scrambled" : "plain")
                         .arg(hit.address, 0, 16)
                         .arg(QString::fromLatin1(mappings[hit.mapping].permissions),
                              QString::fromLatin1(mappings[hit.mapping].name));
        }
        QVERIFY2(hits.isEmpty(), qPrintable(where.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestCloseMemory)
#include "tst_closememory.moc"
