/*
 * Checks, one table row at a time, that OneLineValue makes a single line of a byte string: breaks
 * at the end are dropped, the others become spaces, and all other bytes stay as they are.
 */
#include "store/onelinevalue.h"

#include <QTest>

class TestOneLineValue : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one line") << QByteArray("s3cret") << QByteArray("s3cret");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("trailing LF") << QByteArray("s3cret\n") << QByteArray("s3cret");
        QTest::newRow("trailing CR LF twice")
            << QByteArray("s3cret\r\n\r\n") << QByteArray("s3cret");
        // CR LF counts as one break and so gives one space, whereas the two LFs of "a\n\nb" below
        // give two.
        QTest::newRow("inner CR LF") << QByteArray("http://a/\r\nb") << QByteArray("http://a/ b");
        QTest::newRow("inner lone CR and LF") << QByteArray("a\rb\nc") << QByteArray("a b c");
        QTest::newRow("two breaks, two spaces") << QByteArray("a\n\nb") << QByteArray("a  b");
        QTest::newRow("leading break") << QByteArray("\nab") << QByteArray(" ab");
        // The literal is split before "b" because a hex escape takes in every hex digit that
        // follows: "\xA8b" would be read as one escape.
        QTest::newRow("line and paragraph separators") << QByteArray("a\xE2\x80\xA8"
                                                                     "b\xE2\x80\xA9")
                                                       << QByteArray("a b");
        // With no text before them, all the breaks count as trailing, so no space is left.
        QTest::newRow("only breaks") << QByteArray("\r\n\n") << QByteArray();
        // Bytes that only look like part of a separator, and single-byte text, stay.
        QTest::newRow("other bytes kept") << QByteArray("caf\xE9 \xE2\x80\xA6 p\xE4ss")
                                          << QByteArray("caf\xE9 \xE2\x80\xA6 p\xE4ss");
        QTest::newRow("spaces kept") << QByteArray(" a b ") << QByteArray(" a b ");
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(OneLineValue(value), expected);
    }
};

QTEST_APPLESS_MAIN(TestOneLineValue)
#include "tst_onelinevalue.moc"
