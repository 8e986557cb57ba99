#include "recordfixture.h"
#include "store/conflictmerge.h"
#include "store/recordfile.h"
#include "testdir.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

// An older version put beside Info File as a sync program's conflict copy: the box that offers
// it says it is older, what it holds and what its merge would undo.
class TestConflictMerge : public QObject
{
    Q_OBJECT

    static QByteArray withExtraItem()
    {
        QByteArray plain = fixture(QStringLiteral("two-groups.txt"));
        plain.replace("<Title=Books>", "<Title=Old bank>\n<Login=me>\n<Password=gone>\n<URL=>\n"
                                       "<Dscp>\n</Dscp>\n<Title=Books>");
        return plain;
    }

private slots:
    void olderCopyIsNamedAsSuch_data()
    {
        QTest::addColumn<QByteArray>("copyPlain");
        QTest::addColumn<int>("ageSeconds"); // negative: newer than Info File
        QTest::addColumn<QStringList>("said");
        const QString older = QStringLiteral(" It is older than Info File: the copy was last "
                                             "changed ");
        QTest::newRow("holds an item deleted since")
            << withExtraItem() << 3600
            << QStringList{older, "It holds 4 items; merging it would bring back 1 item that Info "
                                  "File does not hold (deleted since the copy was made, or new "
                                  "on the other computer): \"Old bank\" in \"Shops\"."};
        QTest::newRow("the same items") << fixture(QStringLiteral("two-groups.txt")) << 3600
                                        << QStringList{older, "It holds 3 items; merging it "
                                                              "would change nothing in Info "
                                                              "File."};
        QTest::newRow("newer than Info File") << withExtraItem() << -3600 << QStringList{};
        // Saved on two computers at once: a little older, not an old version.
        QTest::newRow("half a minute older") << withExtraItem() << 30 << QStringList{};
    }

    void olderCopyIsNamedAsSuch()
    {
        QFETCH(QByteArray, copyPlain);
        QFETCH(int, ageSeconds);
        QFETCH(QStringList, said);
        TestDir dir;
        const QByteArray current = scrambledFixture(QStringLiteral("two-groups.txt"));
        QVERIFY(writeAllTo("Info.trm", current));
        const QString name = QStringLiteral("Info.sync-conflict-20240102-101010-ABCDEFG.trm");
        QVERIFY(writeAllTo(name, scrambledLines(copyPlain)));
        QFile copyFile(name);
        QVERIFY(copyFile.open(QIODevice::ReadWrite));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(copyFile.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        copyFile.close();
        QFile record(QStringLiteral("Info.trm"));
        QVERIFY(record.open(QIODevice::ReadWrite));
        QVERIFY(record.setFileTime(now, QFileDevice::FileModificationTime));
        record.close();

        RecordFile file([](const QString &) {});
        const RecordTables tables = tablesOf(current);
        const ConflictCopy copy = lookAtConflictCopy(file, name, tables);
        QVERIFY(copy.tables);
        QCOMPARE(copy.older, ageSeconds > 60);
        const QString note = olderCopyNote(copy, tables);
        if (said.isEmpty()) {
            QCOMPARE(note, QString());
            return;
        }
        QVERIFY2(note.startsWith(said[0]), qPrintable(note));
        QVERIFY2(note.endsWith(said[1]), qPrintable(note));
        QVERIFY(note.contains(now.addSecs(-ageSeconds).toString("yyyy-MM-dd HH:mm")));
        QVERIFY(note.contains(now.toString("yyyy-MM-dd HH:mm")));
    }
};

QTEST_GUILESS_MAIN(TestConflictMerge)
#include "tst_conflictmerge.moc"
