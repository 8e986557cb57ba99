#include "keeper/health.h"
#include "recordfixture.h"
#include "store/breachedlist.h"
#include "testdir.h"

#include <QCryptographicHash>
#include <QTest>

#include <algorithm>

// The password health report: weak, shared and breached passwords, and the breached list read by
// binary search.
class TestHealth : public QObject
{
    Q_OBJECT

    static QByteArray sha1(const QByteArray &password)
    {
        return QCryptographicHash::hash(password, QCryptographicHash::Sha1).toHex().toUpper();
    }

private slots:
    void lookUp_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<qint64>("count");

        const QByteArray three = "1111111111111111111111111111111111111111:5\r\n"
                                 "5555555555555555555555555555555555555555:7\r\n"
                                 "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA:9\r\n";
        QTest::newRow("the first line") << three << QByteArray(40, '1') << qint64(5);
        QTest::newRow("a middle line") << three << QByteArray(40, '5') << qint64(7);
        QTest::newRow("the last line") << three << QByteArray(40, 'A') << qint64(9);
        QTest::newRow("asked in lower case") << three << QByteArray(40, 'a') << qint64(9);
        QTest::newRow("before the first") << three << QByteArray(40, '0') << qint64(0);
        QTest::newRow("between two") << three << QByteArray(40, '7') << qint64(0);
        QTest::newRow("after the last") << three << QByteArray(40, 'F') << qint64(0);
        QTest::newRow("a prefix of a line is not the line")
            << three << QByteArray(39, '5') << qint64(0);
        QTest::newRow("the last line without its end")
            << QByteArray("1111111111111111111111111111111111111111:5\n"
                          "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA:12")
            << QByteArray(40, 'A') << qint64(12);
        QTest::newRow("one line") << QByteArray("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB:3\n")
                                  << QByteArray(40, 'B') << qint64(3);
        QTest::newRow("an empty list") << QByteArray() << QByteArray(40, 'B') << qint64(0);
        QTest::newRow("a list in lower case")
            << QByteArray("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa:4\n"
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb:8\n")
            << QByteArray(40, 'B') << qint64(8);
    }
    void lookUp()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, hash);
        TestDir dir;
        writeAllTo(QStringLiteral("list.txt"), list);
        BreachedList breached;
        QString error;
        QVERIFY(breached.open(QStringLiteral("list.txt"), &error));
        QTEST(breached.count(hash).value_or(-1), "count");
    }

    // Every line of a long list is found, and no hash between them, whatever line lengths.
    void everyLineOfALongList()
    {
        TestDir dir;
        QByteArrayList lines;
        for (int i = 0; i < 3000; ++i)
            lines << sha1(QByteArray::number(i)) + ':' + QByteArray::number(i * 7919 % 100000 + 1);
        std::sort(lines.begin(), lines.end());
        writeAllTo(QStringLiteral("list.txt"), lines.join('\n') + '\n');
        BreachedList breached;
        QVERIFY(breached.open(QStringLiteral("list.txt"), nullptr));
        for (int i = 0; i < 3000; ++i) {
            QCOMPARE(breached.count(sha1(QByteArray::number(i))).value_or(-1),
                     qint64(i * 7919 % 100000 + 1));
            QCOMPARE(breached.count(sha1("absent" + QByteArray::number(i))).value_or(-1), 0);
        }
    }

    void openRefusesWhatIsNotAFile()
    {
        TestDir dir;
        QString error;
        BreachedList breached;
        QVERIFY(!breached.open(QStringLiteral("missing.txt"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!breached.open(QStringLiteral("."), &error));
    }

    void report()
    {
        const RecordTables tables = tablesOf(scrambledFixture(QStringLiteral("health.txt")));
        const PasswordHealth health = checkPasswordHealth(tables);
        QCOMPARE(health.items, 6);
        QCOMPARE(health.weak.size(), 2);
        QCOMPARE(health.weak[0].item, 1);
        QCOMPARE(health.weak[1].item, 5);
        QVERIFY(health.weak[0].strength.bits < 40);
        // Named in the order of the first item of each group.
        QCOMPARE(health.reused, (QList<QList<int>>{{1, 5}, {2, 3, 4}}));
        QVERIFY(!health.breachedChecked);
        QVERIFY(!passwordHealthText(health, tables).contains(QStringLiteral("breached")));
    }

    void nothingToReport()
    {
        const RecordTables tables =
            tablesOf(scrambledFixture(QStringLiteral("groups-one-item.txt")));
        RecordTables strong = tables;
        strong.Items[1].Password = "Hb8^cN3@yQ6*eR1+uJ5~";
        const PasswordHealth health = checkPasswordHealth(strong);
        QVERIFY(health.weak.isEmpty());
        QVERIFY(health.reused.isEmpty());
        QCOMPARE(passwordHealthText(health, strong),
                 QStringLiteral("Passwords of 1 items looked at.\n\n"
                                "Weak passwords (below 40 bits): 0\n\n"
                                "Passwords used by more than one item: 0\n"));
    }
};

QTEST_GUILESS_MAIN(TestHealth)
#include "tst_health.moc"
