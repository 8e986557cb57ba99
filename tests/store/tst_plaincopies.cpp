#include "recordfixture.h"
#include "store/plaincopies.h"
#include "store/protectedfile.h"
#include "store/scrambler.h"
#include "testdir.h"

#include <QFile>
#include <QTest>

// Which files beside the record file switching protection on names as plain copies, and the
// sealing of one.
class TestPlainCopies : public QObject
{
    Q_OBJECT

    static const QByteArray &records()
    {
        static const QByteArray bytes = scrambledFixture(QStringLiteral("two-groups.txt"));
        return bytes;
    }
    static QByteArray entryPassword() { return ScrambleLine(LineKey(), "secret") + "\r\n"; }
    static QByteArray sealed()
    {
        const auto key = ProtectionKey::derive("older", KeyParameters::fresh({1, 8 * 1024}));
        return sealProtectedFile(records(), *key);
    }

private slots:
    void namesEveryPlainFileOfOurs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("named");
        QTest::newRow("numbered backup") << "Info.trm.1.bak" << records() << true;
        QTest::newRow("conflict copy")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.trm" << records() << true;
        QTest::newRow("merged conflict copy")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.trm.merged" << records() << true;
        QTest::newRow("merged, numbered")
            << "Info (conflicted copy 2024-01-02).trm.2.merged" << records() << true;
        QTest::newRow("conflict copy of a backup")
            << "Info.trm.1.sync-conflict-20240102-101010-ABCDEFG.bak" << records() << true;
        QTest::newRow("backup's copy, another tool")
            << "Info.trm (conflicted copy 2024-01-02).1.bak" << records() << true;
        QTest::newRow("conflict copy of user.dat")
            << "user.sync-conflict-20240102-101010-ABCDEFG.dat" << entryPassword() << true;
        QTest::newRow("user.dat, another tool")
            << "user (laptop's conflicted copy 2024-01-02).dat" << entryPassword() << true;
        QTest::newRow("sealed backup") << "Info.trm.2.bak" << sealed() << false;
        QTest::newRow("sealed conflict copy")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.trm" << sealed() << false;
        QTest::newRow("empty backup") << "Info.trm.3.bak" << QByteArray() << false;
        QTest::newRow("a picture of the same stem")
            << "Info.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
        QTest::newRow("the Manual") << "Manual.htm" << QByteArray("<html></html>") << false;
        QTest::newRow("the record file itself") << "Info.trm" << records() << false;
        QTest::newRow("the entry-password file itself") << "user.dat" << entryPassword() << false;
    }

    void namesEveryPlainFileOfOurs()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, named);
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", records()));
        QVERIFY(writeAllTo("user.dat", entryPassword()));
        QVERIFY(writeAllTo(name, content));
        QCOMPARE(plainCopiesBeside(QStringLiteral("Info.trm")).contains(name), named);
    }

    // Numbered backups first in their order, then the rest by name; a link is never followed.
    void orderAndLinks()
    {
        TestDir dir;
        for (const char *name : {"Info.trm.10.bak", "Info.trm.2.bak", "Info.trm.merged",
                                 "user.dat.conflict", "Info.sync-conflict-1-A.trm"})
            QVERIFY(writeAllTo(name, records()));
        QVERIFY(writeAllTo("elsewhere.txt", records()));
        QVERIFY(QFile::link("elsewhere.txt", "Info.trm.3.bak"));
        QCOMPARE(plainCopiesBeside(QStringLiteral("Info.trm")),
                 (QStringList{"Info.trm.2.bak", "Info.trm.10.bak", "Info.sync-conflict-1-A.trm",
                              "Info.trm.merged", "user.dat.conflict"}));
    }

    void sealsACopy()
    {
        TestDir dir;
        QVERIFY(writeAllTo("user.dat.conflict", entryPassword()));
        const auto key = ProtectionKey::derive("secret", KeyParameters::fresh({1, 8 * 1024}));
        QVERIFY(sealCopy(QStringLiteral("user.dat.conflict"), *key));
        const QByteArray data = readAllOf("user.dat.conflict");
        QVERIFY(isProtectedFile(data));
        QCOMPARE(openProtectedFile(data, *key), std::optional<QByteArray>(entryPassword()));
        QCOMPARE(QFile::permissions("user.dat.conflict") & 0x0077, QFileDevice::Permissions());
    }
};

QTEST_GUILESS_MAIN(TestPlainCopies)
#include "tst_plaincopies.moc"
