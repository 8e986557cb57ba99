#include "memoryscan.h"
#include "store/protectedfile.h"

#include <QFile>
#include <QTest>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

const QByteArray Password = "memory-scan-password";
const KeyCost Cheap{1, 8 * 1024};

KeyParameters fixedParameters()
{
    QByteArray salt(Protected::SaltSize, Qt::Uninitialized);
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = char(0x40 + i);
    return {Cheap, salt};
}

// What the child does before it is scanned, as the program does it: keys derived on a worker
// thread (the program's busy derivation), the file opened and sealed on the main thread.
enum class Session { Unlocked, SwitchedOff };

void runSession(Session session)
{
    std::shared_ptr<const ProtectionKey> held;
    std::thread([&] { held = ProtectionKey::derive(Password, fixedParameters()); }).join();
    const QByteArray sealed = sealProtectedFile("Tresmora Info File\r\n100\r\n", *held);
    if (!openProtectedFile(sealed, *held))
        _exit(3);
    if (session == Session::SwitchedOff) {
        // Switching off asks for the password again and compares the key it makes.
        std::shared_ptr<const ProtectionKey> typed;
        std::thread([&] { typed = ProtectionKey::derive(Password, held->parameters()); }).join();
        if (!typed || !typed->sameKey(*held))
            _exit(4);
        typed.reset();
        held.reset();
    }
    // Kept until the scan is over.
    static std::shared_ptr<const ProtectionKey> keep;
    keep = held;
}

} // namespace

// The derived key lives in guarded memory only: no copy of it is left on a stack or the heap by
// the derivation or the cipher, while it is held or after it is dropped. A child process does the
// work and waits; this process reads the child's memory through /proc and looks for the key.
class TestKeyMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void keyOnlyInGuardedMemory_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("copies");
        QTest::newRow("after unlocking") << int(Session::Unlocked) << 1;
        QTest::newRow("after switching protection off") << int(Session::SwitchedOff) << 0;
    }
    void keyOnlyInGuardedMemory()
    {
        QFETCH(int, session);
        QFETCH(int, copies);

        int ready[2];
        int done[2];
        QVERIFY(pipe(ready) == 0 && pipe(done) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(ready[0]);
            close(done[1]);
            runSession(Session(session));
            const char ok = 'k';
            if (write(ready[1], &ok, 1) != 1)
                _exit(5);
            char wait = 0;
            (void)!read(done[0], &wait, 1);
            _exit(0);
        }
        close(ready[1]);
        close(done[0]);
        char ok = 0;
        const bool childReady = read(ready[0], &ok, 1) == 1 && ok == 'k';

        // The key the child should hold, made here, in this process's memory only.
        auto *key = static_cast<unsigned char *>(sodium_malloc(Protected::KeySize));
        const KeyParameters parameters = fixedParameters();
        QVERIFY(crypto_pwhash(key, Protected::KeySize, Password.constData(),
                              quint64(Password.size()),
                              reinterpret_cast<const unsigned char *>(parameters.salt.constData()),
                              Cheap.passes, size_t(Cheap.memoryKiB) * 1024,
                              crypto_pwhash_ALG_ARGON2ID13) == 0);
        const QList<Mapping> mappings = childReady ? mappingsOf(child) : QList<Mapping>();
        const QList<Hit> hits =
            findInMemory(child, mappings,
                         {QByteArrayView(reinterpret_cast<const char *>(key), Protected::KeySize)});
        sodium_free(key);

        close(done[1]);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        QVERIFY2(childReady, "the child did not finish its session");
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(!mappings.isEmpty());

        QStringList where;
        for (const Hit &hit : hits) {
            where << QStringLiteral("%1 in %2 %3")
                         .arg(hit.address, 0, 16)
                         .arg(QString::fromLatin1(mappings[hit.mapping].permissions),
                              QString::fromLatin1(mappings[hit.mapping].name));
        }
        QVERIFY2(hits.size() == copies, qPrintable(where.join(QStringLiteral("; "))));
        // The one copy held is the guarded one: a page of its own behind an inaccessible page.
        for (const Hit &hit : hits) {
            QVERIFY(hit.mapping > 0);
            const Mapping &guard = mappings[hit.mapping - 1];
            QCOMPARE(guard.end, mappings[hit.mapping].start);
            QCOMPARE(guard.permissions, QByteArray("---p"));
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyMemory)
#include "tst_keymemory.moc"
