/*
 * Checks comparing, wiping and trimming of password bytes and text. Qt Test runs a slot once for
 * each row of its _data partner, so a new case for comparing or trimming needs only another row.
 * The wiping tests keep a second view of the same characters and look at it afterwards, because a
 * wipe must empty its argument without changing what others still see.
 */
#include "entry/secret.h"
#include "entry/startup.h"

#include <QTest>

class TestSecret : public QObject
{
    Q_OBJECT

private slots:
    void constantTimeEqualsMatchesByteEquality_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        // A null array and an empty one count as equal, as they do for QByteArray's own operator.
        QTest::newRow("both empty") << QByteArray() << QByteArray("") << true;
        QTest::newRow("same") << QByteArray("s3cret") << QByteArray("s3cret") << true;
        QTest::newRow("case differs") << QByteArray("Secret") << QByteArray("secret") << false;
        QTest::newRow("last byte differs") << QByteArray("secret") << QByteArray("secreT") << false;
        QTest::newRow("prefix") << QByteArray("secret") << QByteArray("secre") << false;
        QTest::newRow("longer") << QByteArray("secret") << QByteArray("secret!") << false;
        QTest::newRow("empty against text") << QByteArray() << QByteArray("x") << false;
        // Padding the shorter side with zero bytes must not make these equal.
        QTest::newRow("trailing zero byte") << QByteArray("abc") << QByteArray("abc\0", 4) << false;
        QTest::newRow("high bytes") << QByteArray("\xff\x80") << QByteArray("\xff\x80") << true;
        // 0x01 and 0x81 differ in bit 7 alone, so a comparison that dropped the top bit would fail
        // here.
        QTest::newRow("high bit only") << QByteArray("\x01") << QByteArray("\x81") << false;
    }
    void constantTimeEqualsMatchesByteEquality()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(constantTimeEquals(a, b), equal);
        // The rows give unequal lengths in one order only; swapping the arguments covers the
        // shorter value on either side.
        QCOMPARE(constantTimeEquals(b, a), equal);
    }

    void wipeLeavesSharedCopiesAlone()
    {
        QByteArray secret("hunter2");
        // Implicit sharing makes both arrays use one buffer here, so zeros written without
        // detaching would show up in the copy.
        const QByteArray copy = secret;
        wipe(secret);
        QVERIFY(secret.isEmpty());
        QCOMPARE(copy, QByteArray("hunter2"));

        QString text = QStringLiteral("hunter2");
        const QString textCopy = text;
        wipe(text);
        QVERIFY(text.isEmpty());
        QCOMPARE(textCopy, QStringLiteral("hunter2"));
    }

    void wipeLeavesBorrowedBytesAlone()
    {
        // Bytes seen through fromRawData belong to someone else, possibly read-only memory.
        static const char Borrowed[] = "borrowed";
        // The length 8 leaves out the terminating zero of the array.
        QByteArray view = QByteArray::fromRawData(Borrowed, 8);
        wipe(view);
        QVERIFY(view.isEmpty());
        QCOMPARE(QByteArray(Borrowed), QByteArray("borrowed"));

        QString literal = QStringLiteral("literal");
        wipe(literal);
        QVERIFY(literal.isEmpty());
        QCOMPARE(QStringLiteral("literal"), QString::fromLatin1("literal"));
    }

    void trimmedRemovesControlBytesAndBlanksAtBothEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("only blanks") << QByteArray("   ") << QByteArray();
        QTest::newRow("both ends") << QByteArray(" \t pw\r\n") << QByteArray("pw");
        QTest::newRow("inner kept") << QByteArray(" a b ") << QByteArray("a b");
        // The explicit length 4 is needed because the constructor would otherwise stop at the
        // leading zero byte and give an empty array.
        QTest::newRow("zero byte") << QByteArray("\0pw\0", 4) << QByteArray("pw");
        // Code 33 is the first one above the blank (32), so this row fixes the upper limit of what
        // is cut.
        QTest::newRow("code 33 kept") << QByteArray("!pw!") << QByteArray("!pw!");
        // Where char is signed, 0xa0 is negative, and a plain signed test against the blank would
        // cut it off.
        QTest::newRow("high byte kept") << QByteArray("\xa0pw") << QByteArray("\xa0pw");
    }
    void trimmedRemovesControlBytesAndBlanksAtBothEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        QCOMPARE(Trimmed(text), trimmed);
    }
};

QTEST_MAIN(TestSecret)
#include "tst_secret.moc"
