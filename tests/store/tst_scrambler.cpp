/*
 * Pins down the stored form of scrambled lines and checks that unscrambling restores the text. The
 * known lines fix exact bytes under a short test key; the other tests sweep byte values, key
 * positions and random lines. Together they show a per-line scheme in which each text byte uses
 * one key byte, and stored lines hold no line breaks.
 */
#include "store/scrambler.h"

#include <QRandomGenerator>
#include <QTest>

namespace
{
const QByteArray Key = "ab1234";

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

class TestScrambler : public QObject
{
    Q_OBJECT

private slots:
    void knownLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("NUL stored as its key byte") << bytes({0}) << QByteArray("a");
        // 0x7F ^ 'a' is 0x1E, a control byte, so a shifted value is stored instead. Under '1' the
        // result is 0x4E, which is printable and stays as it is.
        QTest::newRow("0x7F under a letter key byte is shifted") << bytes({0x7F}) << bytes({0xFE});
        QTest::newRow("0x7F under a digit key byte is XORed")
            << QByteArray("\0\0\x7F", 3) << QByteArray("ab") + bytes({0x7F ^ '1'});
        // The marker 7 tells an escaped high byte from a shifted one, which is also above 0x7F but
        // stands alone.
        QTest::newRow("high bytes escaped, doubled")
            << bytes({0x80, 0xC3, 0xFF}) << bytes({7, 0x80, 7, 0xC3, 7, 0xFF});
        QTest::newRow("key restarts every six bytes")
            << QByteArray(13, '\0') << QByteArray("ab1234ab1234a");
        // The escaped byte sits where key byte '2' would apply, so the next one uses '3'. The
        // expected literal is split because "34a" would otherwise be read as part of the hex
        // escape.
        QTest::newRow("escaped byte uses up its key position") << QByteArray("\0\0\0\xC3\0\0\0", 7)
                                                               << QByteArray("ab1\x07\xC3"
                                                                             "34a");
        // Gives "lh8": 0x0D ^ 0x61 is 0x6C, 0x0A ^ 0x62 is 0x68 and 0x09 ^ 0x31 is 0x38.
        QTest::newRow("CR LF TAB become printable")
            << QByteArray("\r\n\t") << bytes({'\r' ^ 'a', '\n' ^ 'b', '\t' ^ '1'});
    }
    void knownLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        QCOMPARE(ScrambleLine(Key, text), stored);
        QCOMPARE(UnscrambleLine(Key, stored), text);
    }

    // Every byte value at every key position survives, and the stored line is plain text.
    void everyByteAtEveryPosition()
    {
        for (int offset = 0; offset < 6; ++offset) {
            for (int b = 0; b < 256; ++b) {
                const QByteArray text = QByteArray(offset, 'x') + char(b);
                const QByteArray stored = ScrambleLine(Key, text);
                QCOMPARE(UnscrambleLine(Key, stored), text);
                for (qsizetype i = 0; i < stored.size(); ++i) {
                    const auto s = uchar(stored[i]);
                    if (s == 0x07) {
                        // A marker is valid only with a high byte after it; the pair is then
                        // stepped over as one.
                        QVERIFY(i + 1 < stored.size() && uchar(stored[i + 1]) >= 0x80);
                        ++i;
                    } else {
                        const bool xored = s >= 0x20 && s <= 0x7F;
                        const bool shifted = s >= 0x9F && s <= 0xFE;
                        QVERIFY2(xored || shifted, qPrintable(QString::number(s)));
                    }
                }
            }
        }
    }

    void randomLinesRoundTripUnderTheProgramKey()
    {
        auto *rng = QRandomGenerator::global();
        for (int round = 0; round < 2000; ++round) {
            QByteArray text(rng->bounded(0, 80), Qt::Uninitialized);
            for (auto &c : text)
                c = char(rng->bounded(256));
            QCOMPARE(UnscrambleLine(LineKey(), ScrambleLine(LineKey(), text)), text);
        }
    }

    void linesAreScrambledIndependently()
    {
        const QByteArray first = ScrambleLine(Key, "same text");
        ScrambleLine(Key, "something else first");
        QCOMPARE(ScrambleLine(Key, "same text"), first);
    }

    void loneTrailingMarkerIsIgnored()
    {
        // 'a' and 'b' cancel against the key to two NUL bytes, and the marker with nothing after
        // it adds none.
        QCOMPARE(UnscrambleLine(Key, QByteArray("ab") + char(7)), QByteArray(2, '\0'));
    }

    void programKeyHasTheStatedForm()
    {
        // Two lower-case letters and four digits, the same form as the test key, so the ranges
        // checked with that key apply here too.
        const QByteArray key = LineKey();
        QCOMPARE(key.size(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY(i < 2 ? std::islower(uchar(key[i])) : std::isdigit(uchar(key[i])));
    }
};

QTEST_APPLESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
