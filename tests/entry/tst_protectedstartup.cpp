/*
 * Checks a start whose Info.trm is protected: the typed password has to open the sealed bytes, and
 * CheckEntry or CheckUnlock then hands on the key and, if asked, those same bytes for loading.
 * Tests seal a fixture with writeProtected, run a start through startWith or their own script, and
 * compare the files with what was there before. A user.dat beside a protected file has no say; it
 * is removed after the right password and left alone after a wrong one. The last test covers
 * deriving a key while the event loop keeps running.
 */
#include "entry/keyderivation.h"
#include "protectedsession.h"
#include "store/protectedfixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace
{

// A protected Info.trm sealed under password with the cheap cost, and nothing else.
QByteArray writeProtected(const QByteArray &password, const QByteArray &plain)
{
    // Fresh parameters are made on each call, so the sealed bytes cannot be predicted. Callers
    // keep the returned copy to compare with the file later.
    const auto key = ProtectionKey::derive(password, KeyParameters::fresh(CheapCost));
    const QByteArray sealed = sealProtectedFile(plain, *key);
    writeAllTo("Info.trm", sealed);
    return sealed;
}

// Lists names in the current directory and leaves out folders, so a folder called user.dat would
// not appear.
QStringList dataFiles()
{
    return QDir().entryList(QDir::Files);
}

// Answers the password box as scripted, after a plain record file was put in place of the
// protected one while the box was up.
class SwappingDialogs : public ScriptedDialogs
{
public:
    // The swap happens once CheckEntry has already asked for the box, just before the answer goes
    // back. Code that read Info.trm again after the answer would meet the plain file.
    QString inputBox(const QString &caption, const QString &prompt) override
    {
        writeAllTo("Info.trm", scrambledFixture("two-groups-elsewhere.txt"));
        return ScriptedDialogs::inputBox(caption, prompt);
    }
};

} // namespace

// The start-up with a protected record file: the same entry box and texts, no user.dat needed,
// the file only ever read.
class TestProtectedStartup : public QObject
{
    Q_OBJECT

private slots:
    void rightPasswordUnlocksAndHandsOnTheKey_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("plain") << QByteArray("secret");
        // Set-up accepts a tab and stores it as typed, so a start must not trim it away either.
        QTest::newRow("leading tab, as set-up stores it") << QByteArray("\tsecret");
        // The bytes C3 A9 are one accented letter. The box returns a QString, so the key matches
        // only if the text is turned back into UTF-8 before the derivation.
        QTest::newRow("utf-8") << QByteArray("s\xc3\xa9same");
    }
    void rightPasswordUnlocksAndHandsOnTheKey()
    {
        QFETCH(QByteArray, password);
        TestDir dir;
        const QByteArray plain = scrambledFixture("two-groups.txt");
        const QByteArray sealed = writeProtected(password, plain);
        // The second argument of startWith says whether the password is expected to open the file.
        const NextStart start = startWith(QString::fromUtf8(password), true);
        QCOMPARE(start.check, EntryCheck::Unlocked);
        // No welcome, no orphan backup, no user.dat: the protected file is the whole story.
        QCOMPARE(start.log, QStringList{"input: Tresmora: Input Entry Password"});
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QVERIFY(start.key);
        // The key is tried on the sealed bytes, which shows that it is the one for this file and
        // not merely present.
        QCOMPARE(openProtectedFile(sealed, *start.key), std::optional<QByteArray>(plain));
    }

    // The records load from the bytes the password opened, never from a file put in place while
    // the box was up; that one is looked at afterwards as another writer's.
    void theBytesThePasswordOpenedAreTheOnesLoaded_data()
    {
        QTest::addColumn<bool>("atUnlock");
        QTest::newRow("start") << false;
        QTest::newRow("unlock") << true;
    }
    // Runs the same swap through both entry points, then loads the records from the handed-on
    // bytes as a session would.
    void theBytesThePasswordOpenedAreTheOnesLoaded()
    {
        QFETCH(bool, atUnlock);
        TestDir dir;
        const QByteArray sealed = writeProtected("secret", scrambledFixture("two-groups.txt"));
        SwappingDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        std::shared_ptr<const ProtectionKey> key;
        QByteArray opened;
        QCOMPARE(atUnlock ? CheckUnlock(dialogs, {}, &key, &opened)
                          : CheckEntry(dialogs, {}, &key, &opened),
                 EntryCheck::Unlocked);
        // Info.trm holds the plain file by now, so this equality can hold only for bytes read
        // before the box came up.
        QCOMPARE(opened, sealed);

        RecordFile file([&](const QString &text) { dialogs.showMessage(text); });
        // The key must be set before loading, because opened is still sealed.
        file.setProtection(key);
        RecordTables tables;
        MemoryNodeTree tree;
        file.LoadRecordFile(tables, tree, opened);
        QCOMPARE(tables.ItemCount, 3);
        // The plain file in place is neither shown nor sealed unasked.
        QVERIFY(file.unsealedOnDisk());
    }

    void wrongPasswordBeepsAndLeavesEverythingAlone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leftover");
        // A null QString stands for the cancelled box, which is treated like a wrong password,
        // beep and message included.
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("case differs") << "Secret" << false;
        QTest::newRow("trailing blank") << "secret " << false;
        QTest::newRow("longer") << "secret1" << false;
        QTest::newRow("other, with a leftover user.dat") << "other" << true;
        // The leftover's own password does not count: only the protected file decides.
        QTest::newRow("the leftover's password") << "old" << true;
    }
    void wrongPasswordBeepsAndLeavesEverythingAlone()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leftover);
        TestDir dir;
        const QByteArray sealed = writeProtected("secret", scrambledFixture("two-groups.txt"));
        if (leftover)
            QCOMPARE(WriteEntryPassword("old"), WriteResult::Written);
        // Taken before the start in either case. Without a leftover, the count of one file below
        // shows that no user.dat was created.
        const QByteArray entryFile = readAllOf("user.dat");
        const NextStart start = startWith(typed, false);
        QCOMPARE(start.check, EntryCheck::Refused);
        QCOMPARE(start.log, QStringList({"input: Tresmora: Input Entry Password", "beep",
                                         "message: Entry Password Incorrect"}));
        QVERIFY(!start.key);
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QCOMPARE(readAllOf("user.dat"), entryFile);
        QCOMPARE(dataFiles().size(), leftover ? 2 : 1);
    }

    // What the leftover contains makes no difference: it goes whether or not its password is the
    // right one.
    void leftoverUserDatIsRemovedAfterTheRightPassword_data()
    {
        QTest::addColumn<QByteArray>("leftover");
        QTest::newRow("same password") << QByteArray("secret");
        QTest::newRow("another password") << QByteArray("old");
    }
    void leftoverUserDatIsRemovedAfterTheRightPassword()
    {
        QFETCH(QByteArray, leftover);
        TestDir dir;
        const QByteArray sealed = writeProtected("secret", scrambledFixture("two-groups.txt"));
        QCOMPARE(WriteEntryPassword(leftover), WriteResult::Written);
        const NextStart start = startWith("secret", true);
        QCOMPARE(start.check, EntryCheck::Unlocked);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QCOMPARE(readAllOf("Info.trm"), sealed);
    }

    // Failing to remove the leftover does not stop the start. The user is told to do it by hand,
    // and the entry is still unlocked with its key.
    void leftoverThatCannotBeRemovedIsNamed()
    {
        TestDir dir;
        writeProtected("secret", scrambledFixture("two-groups.txt"));
        // A folder by that name: it exists and QFile cannot remove it.
        QVERIFY(QDir().mkpath("user.dat/inside"));
        // A failed remove on the same path yields the system's error text for the expected message
        // and leaves the folder as it is.
        QFile probe("user.dat");
        QVERIFY(!probe.remove());
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        dialogs.expectMessage("\"user.dat\" is left over beside the protected \"Info.trm\" and "
                              "could not be removed: " +
                              probe.errorString() +
                              ". It holds the entry password: remove it by hand.");
        std::shared_ptr<const ProtectionKey> key;
        QCOMPARE(CheckEntry(dialogs, {}, &key), EntryCheck::Unlocked);
        QVERIFY(key);
    }

    // A cutTo of 0 or more shortens the file; -1 keeps its length and patches the cost fields
    // instead. In the rows that cut, passes and memoryKiB are not used.
    void damagedHeaderIsNamedBeforeAnyPasswordIsAsked_data()
    {
        QTest::addColumn<qsizetype>("cutTo");
        QTest::addColumn<quint32>("passes");
        QTest::addColumn<quint32>("memoryKiB");
        QTest::addColumn<QString>("problem");
        const QString tooShort =
            QStringLiteral("it is too short to hold its protected contents, so it is damaged");
        const QString badCost = QStringLiteral(
            "it asks for a key derivation of %1 passes over %2 KiB of memory, where 1 to 16 "
            "passes and 8 MiB to 1 GiB are accepted; it is damaged or was not written by "
            "Tresmora");
        QTest::newRow("magic only") << qsizetype(8) << 1u << 8192u << tooShort;
        // The ciphertext starts at offset 56, so 60 bytes hold the header and four more, too few
        // for a tag.
        QTest::newRow("header, no tag") << qsizetype(60) << 1u << 8192u << tooShort;
        QTest::newRow("no passes") << qsizetype(-1) << 0u << 8192u << badCost.arg(0).arg(8192);
        QTest::newRow("a billion passes")
            << qsizetype(-1) << 1000000000u << 8192u << badCost.arg(1000000000).arg(8192);
        // 0xffffffff KiB is one KiB short of 4 TiB. The cost has to be refused from the header
        // alone, before a derivation tries to get that much memory.
        QTest::newRow("4 TiB") << qsizetype(-1) << 1u << 0xffffffffu
                               << badCost.arg(1).arg(0xffffffffu);
        // 4096 KiB is half of the smallest accepted amount, 8 MiB or 8192 KiB.
        QTest::newRow("4 MiB") << qsizetype(-1) << 1u << 4096u << badCost.arg(1).arg(4096);
    }
    void damagedHeaderIsNamedBeforeAnyPasswordIsAsked()
    {
        QFETCH(qsizetype, cutTo);
        QFETCH(quint32, passes);
        QFETCH(quint32, memoryKiB);
        QFETCH(QString, problem);
        TestDir dir;
        QByteArray sealed = writeProtected("secret", scrambledFixture("two-groups.txt"));
        if (cutTo >= 0) {
            sealed.truncate(cutTo);
        } else {
            // The passes lie in bytes 8 to 11 and the memory in bytes 12 to 15, both little-endian
            // whatever the machine.
            qToLittleEndian<quint32>(passes, sealed.data() + 8);
            qToLittleEndian<quint32>(memoryKiB, sealed.data() + 12);
        }
        QVERIFY(writeAllTo("Info.trm", sealed));
        // user.dat holds the right password on purpose: a fallback to the plain way in would
        // unlock here and fail the test.
        QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Cannot open \"Info.trm\": " + problem + ". Tresmora will close.");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
        QCOMPARE(readAllOf("Info.trm"), sealed);
        // Neither taken for an orphan nor unlocked through the user.dat beside it.
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
    }

    // Behind the cost fields damage cannot be told from a wrong password. A changed salt gives
    // another key, and a changed nonce, ciphertext or tag no longer fits together, so opening
    // fails either way.
    void damageBehindTheHeaderReadsAsAWrongPassword_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::newRow("salt") << qsizetype(20);
        QTest::newRow("nonce") << qsizetype(40);
        QTest::newRow("first ciphertext byte") << qsizetype(56);
        QTest::newRow("last byte of the tag") << qsizetype(-1);
    }
    void damageBehindTheHeaderReadsAsAWrongPassword()
    {
        QFETCH(qsizetype, offset);
        TestDir dir;
        QByteArray sealed = writeProtected("secret", scrambledFixture("two-groups.txt"));
        const qsizetype at = offset < 0 ? sealed.size() - 1 : offset;
        // Flips a single bit, so the byte is certain to differ from before.
        sealed[at] = char(sealed[at] ^ 0x20);
        QVERIFY(writeAllTo("Info.trm", sealed));
        const NextStart start = startWith("secret", false);
        QCOMPARE(start.check, EntryCheck::Refused);
        QCOMPARE(readAllOf("Info.trm"), sealed);
    }

    // With a plain record file the password is checked against user.dat, no key is handed on, and
    // user.dat is not cleared away as a leftover.
    void plainRecordFileStillNeedsUserDat()
    {
        TestDir dir;
        const QByteArray plain = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", plain));
        QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        const NextStart start = startWith("secret", true);
        QCOMPARE(start.check, EntryCheck::Unlocked);
        QVERIFY(!start.key);
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
    }

    // The file of version 1 committed once opens at start-up with its password as typed.
    void committedVersionOneFileUnlocks()
    {
        TestDir dir;
        const QByteArray file = QByteArray::fromHex(fixture("protected-v1.hex"));
        QVERIFY(writeAllTo("Info.trm", file));
        const NextStart start = startWith(QString::fromUtf8(ProtectedFixture::Password), true);
        QCOMPARE(start.check, EntryCheck::Unlocked);
        QCOMPARE(openProtectedFile(file, *start.key),
                 std::optional<QByteArray>(
                     ProtectedFixture::scrambled(fixture(ProtectedFixture::Source))));
        QCOMPARE(startWith(QStringLiteral("fixture-password"), false).check, EntryCheck::Refused);
    }

    void derivationShowsABusyCursorAndKeepsTheEventLoopGoing()
    {
        // Two passes over 32 MiB. The derivation has to last long enough for the 1 ms timer to
        // fire while it runs.
        const KeyParameters parameters = KeyParameters::fresh(KeyCost{2, 32 * 1024});
        // Empty means the timer never fired, an arrow that it fired without an override cursor;
        // either one fails the comparison below.
        std::optional<Qt::CursorShape> cursorSeen;
        // A timer stands for the repaints the window system asks for meanwhile.
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cursorSeen = cursor ? cursor->shape() : Qt::ArrowCursor;
            timer.stop();
        });
        timer.start();
        const auto key = deriveKeyWhileBusy("secret", parameters);
        QCOMPARE(cursorSeen, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        // The override cursor has to be taken back, or the application would go on looking busy.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(key);
        // The same password and parameters derived directly must give the same key, so keeping the
        // event loop going does not affect the result.
        QVERIFY(key->sameKey(*ProtectionKey::derive("secret", parameters)));
    }
};

// QTEST_MAIN sets up the application object that the override cursor and the timer depend on.
QTEST_MAIN(TestProtectedStartup)
#include "tst_protectedstartup.moc"
