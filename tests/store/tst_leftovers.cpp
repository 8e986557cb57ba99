#include "recordfixture.h"
#include "specialfiles.h"
#include "store/leftovers.h"
#include "store/protectedfile.h"
#include "store/safefile.h"
#include "testdir.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

#include <filesystem>
#include <unistd.h>

namespace
{

bool present(const QString &name)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(name.toStdString(), error));
}

} // namespace

// The copies that an atomic write interrupted between its link and its rename leaves beside the
// data files: removed at start, and nothing else with them.
class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void onlyOwnLeftoversAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "file of another user", "link", or a kind
                                           // of makeSpecialFile()
        QTest::addColumn<bool>("removed");

        QTest::newRow("record file's") << "Info.trm.Qw3rTy"
                                       << "file" << true;
        QTest::newRow("entry file's") << "user.dat.aBcDeF"
                                      << "file" << true;
        QTest::newRow("digits") << "Info.trm.123456"
                                << "file" << true;
        QTest::newRow("capitals") << "user.dat.XYZABC"
                                  << "file" << true;

        QTest::newRow("backup") << "Info.trm.1.bak"
                                << "file" << false;
        QTest::newRow("later backup") << "Info.trm.2.bak"
                                      << "file" << false;
        QTest::newRow("backup of six characters") << "Info.trm.12.bak"
                                                  << "file" << false;
        QTest::newRow("five letters") << "Info.trm.abcde"
                                      << "file" << false;
        QTest::newRow("seven letters") << "Info.trm.abcdefg"
                                       << "file" << false;
        QTest::newRow("dash") << "Info.trm.abc-ef"
                              << "file" << false;
        QTest::newRow("dot") << "Info.trm.ab.def"
                             << "file" << false;
        QTest::newRow("letter beyond ASCII") << "Info.trm.\u00e4bcdef"
                                             << "file" << false;
        QTest::newRow("no dot") << "Info.trmabcdef"
                                << "file" << false;
        QTest::newRow("letter case of the name") << "info.trm.abcdef"
                                                 << "file" << false;
        QTest::newRow("longer name") << "xInfo.trm.abcdef"
                                     << "file" << false;
        QTest::newRow("another file's") << "notes.txt.abcdef"
                                        << "file" << false;

        QTest::newRow("folder") << "Info.trm.abcdef"
                                << "directory" << false;
        QTest::newRow("symbolic link") << "Info.trm.abcdef"
                                       << "link" << false;
        QTest::newRow("named pipe") << "user.dat.abcdef"
                                    << "named pipe" << false;
        QTest::newRow("socket") << "user.dat.abcdef"
                                << "socket" << false;
        QTest::newRow("another user's") << "Info.trm.abcdef"
                                        << "file of another user" << false;
    }

    void onlyOwnLeftoversAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", "records"));
        QVERIFY(writeAllTo("user.dat", "password"));
        QVERIFY(writeAllTo("target", "what a link points to"));
        if (kind == "file") {
            QVERIFY(writeAllTo(name, "a copy"));
        } else if (kind == "file of another user") {
            if (::geteuid() != 0)
                QSKIP("only the superuser can give a file to another user");
            QVERIFY(writeAllTo(name, "a copy"));
            QCOMPARE(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link("target", name));
        } else {
            QVERIFY(makeSpecialFile(name, kind));
        }

        const QStringList gone = removeAtomicWriteLeftovers(dir.path());

        QCOMPARE(gone, removed ? QStringList{name} : QStringList());
        QCOMPARE(present(name), !removed);
        QCOMPARE(readAllOf("Info.trm"), QByteArray("records"));
        QCOMPARE(readAllOf("user.dat"), QByteArray("password"));
        QCOMPARE(readAllOf("target"), QByteArray("what a link points to"));
    }

    // A leftover of the record file that reads completely and differs from it may be another
    // writer's only copy of its version: kept as the next backup, never over an earlier one.
    void leftoverThatReadsAndDiffersIsKept_data()
    {
        QTest::addColumn<QByteArray>("leftover");
        QTest::addColumn<QString>("keptAs"); // empty: removed
        const QByteArray records = scrambledFixture("two-groups.txt");
        QByteArray sealed = QByteArray(Protected::Magic, Protected::MagicSize);
        sealed += QByteArray::fromHex("0100000000200000"); // one pass, 8 MiB
        sealed += QByteArray(Protected::SaltSize + Protected::NonceSize + 40, 'x');
        QTest::newRow("another version") << records << "Info.trm.2.bak";
        QTest::newRow("a protected version") << sealed << "Info.trm.2.bak";
        QTest::newRow("the same as Info.trm") << scrambledFixture("items-three.txt") << "";
        QTest::newRow("cut short") << records.left(records.size() / 2) << "";
        QTest::newRow("protected, cut short") << sealed.left(Protected::HeaderSize) << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void leftoverThatReadsAndDiffersIsKept()
    {
        QFETCH(QByteArray, leftover);
        QFETCH(QString, keptAs);
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("items-three.txt")));
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        QVERIFY(writeAllTo("Info.trm.Ab12Cd", leftover));
        QStringList kept;
        const QStringList removed =
            removeAtomicWriteLeftovers(dir.path(), {"Info.trm", "user.dat"}, &kept);
        QCOMPARE(removed, keptAs.isEmpty() ? QStringList{"Info.trm.Ab12Cd"} : QStringList());
        QCOMPARE(kept, keptAs.isEmpty() ? QStringList() : QStringList{keptAs});
        QVERIFY(!QFile::exists("Info.trm.Ab12Cd"));
        if (!keptAs.isEmpty())
            QCOMPARE(readAllOf(keptAs), leftover);
        QCOMPARE(readAllOf("Info.trm.1.bak"), QByteArray("an earlier backup"));
    }

    // Several at once, among files that stay, in another folder than the working one.
    void everyLeftoverOfTheFolderGoes()
    {
        TestDir work;
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QStringList leftovers{"Info.trm.aaaaaa", "Info.trm.ZZ9999", "user.dat.q1w2e3"};
        const QStringList kept{"Info.trm", "Info.trm.1.bak", "user.dat", "user.dat.bak"};
        for (const QString &name : leftovers + kept)
            QVERIFY(writeAllTo(data.filePath(name), name.toUtf8()));
        QVERIFY(writeAllTo("Info.trm.bbbbbb", "in the working folder, not the data folder"));

        QStringList gone = removeAtomicWriteLeftovers(data.path());
        gone.sort();
        QStringList expected = leftovers;
        expected.sort();
        QCOMPARE(gone, expected);
        QDir folder(data.path());
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
        QVERIFY(QFile::exists("Info.trm.bbbbbb"));
    }

    // The name our atomic write would leave is the one recognised: made here the way that write
    // makes its new file, and kept from its rename.
    void leftoverOfTheAtomicWriteIsRecognised()
    {
        TestDir dir;
        QVERIFY(writeFileAtomically("Info.trm", "records") == WriteResult::Written);
        QTemporaryFile unfinished(dir.file("Info.trm"));
        unfinished.setAutoRemove(false);
        QVERIFY(unfinished.open());
        const QString name = QFileInfo(unfinished.fileName()).fileName();
        unfinished.close();

        QCOMPARE(removeAtomicWriteLeftovers(dir.path()), QStringList{name});
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Info.trm"});
    }
};

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
