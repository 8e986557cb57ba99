#include "store/strength.h"

#include <QTest>

// The estimate for passwords whose strength everyone knows, and the words at their bounds.
class TestStrength : public QObject
{
    Q_OBJECT

private slots:
    void knownPasswords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("word");
        QTest::newRow("empty") << "" << 0 << "weak";
        QTest::newRow("a top-ten password") << "password" << 0 << "weak";
        QTest::newRow("digits in a row") << "123456" << 1 << "weak";
        QTest::newRow("keyboard row") << "qwertyuiop" << 10 << "weak";
        QTest::newRow("substitutions") << "P@ssw0rd" << 2 << "weak";
        QTest::newRow("word and year") << "iloveyou2015" << 14 << "weak";
        QTest::newRow("date") << "20-12-1999" << 17 << "weak";
        QTest::newRow("one repeated letter") << "aaaaaaaaaaaa" << 5 << "weak";
        QTest::newRow("just below fair") << "Kx7#mp" << 39 << "weak";
        QTest::newRow("three words, just fair") << "purple monkey dishwasher" << 40 << "fair";
        QTest::newRow("the comic's troubadour") << "Tr0ub4dor&3" << 46 << "fair";
        QTest::newRow("keyboard pattern with shifts") << "zaq1ZAQ!xsw2XSW@" << 50 << "fair";
        QTest::newRow("four common words") << "correct horse battery staple" << 70 << "good";
        QTest::newRow("12 random characters") << "Xk9#mQ2$vL7!" << 71 << "good";
        QTest::newRow("16 random characters") << "7Hv%Lq2@xN9&bR4!" << 96 << "good";
        QTest::newRow("20 random characters") << "9xK$mP2&vQ7#nL4@wR8!" << 116 << "strong";
    }

    void knownPasswords()
    {
        QFETCH(QString, password);
        QFETCH(int, bits);
        QFETCH(QString, word);
        const Strength strength = estimateStrength(password);
        QCOMPARE(strength.bits, bits);
        QCOMPARE(strength.word, word);
        QCOMPARE(strength.text(), QStringLiteral("Strength: %1 bits (%2)").arg(bits).arg(word));
    }

    void wordsAtTheirBounds_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("word");
        QTest::newRow("0") << 0 << "weak";
        QTest::newRow("39") << 39 << "weak";
        QTest::newRow("40") << 40 << "fair";
        QTest::newRow("63") << 63 << "fair";
        QTest::newRow("64") << 64 << "good";
        QTest::newRow("99") << 99 << "good";
        QTest::newRow("100") << 100 << "strong";
        QTest::newRow("600") << 600 << "strong";
    }

    void wordsAtTheirBounds()
    {
        QFETCH(int, bits);
        QFETCH(QString, word);
        QCOMPARE(strengthWord(bits), word);
    }

    // An accent or a letter the word lists spell another way hides no word from the estimate:
    // the figure is never above the one for the same password written without them.
    void accentsHideNoWord_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("plain");
        QTest::newRow("umlaut") << QStringLiteral("passwört") << QStringLiteral("passwort");
        QTest::newRow("acute") << QStringLiteral("motdepassé") << QStringLiteral("motdepasse");
        QTest::newRow("two accents") << QStringLiteral("Éléphant1") << QStringLiteral("Elephant1");
        QTest::newRow("sharp s") << QStringLiteral("paßword") << QStringLiteral("password");
        QTest::newRow("composed from parts")
            << QStringLiteral("passwo\u0308rd") << QStringLiteral("password");
        QTest::newRow("ligature") << QStringLiteral("\u00e6ble123") << QStringLiteral("aeble123");
    }

    void accentsHideNoWord()
    {
        QFETCH(QString, password);
        QFETCH(QString, plain);
        QVERIFY2(estimateStrength(password).bits <= estimateStrength(plain).bits,
                 qPrintable(QStringLiteral("%1: %2 bits, %3: %4 bits")
                                .arg(password)
                                .arg(estimateStrength(password).bits)
                                .arg(plain)
                                .arg(estimateStrength(plain).bits)));
        QCOMPARE(estimateStrength(password).word, strengthWord(estimateStrength(password).bits));
    }

    // Letters with nothing to fold still count, and an accent never takes away from the rest.
    void lettersBeyondAsciiStillCount()
    {
        QVERIFY(estimateStrength(QStringLiteral("Xk9#mQ2$vL7!é")).bits >=
                estimateStrength(QStringLiteral("Xk9#mQ2$vL7!")).bits);
        QVERIFY(estimateStrength(QStringLiteral("αβγδεζηθ")).bits >
                estimateStrength(QStringLiteral("αβ")).bits);
    }

    // Text beyond ASCII is estimated as the UTF-8 the library reads, not cut short.
    void nonAsciiCounts()
    {
        QVERIFY(estimateStrength(QStringLiteral("Grüße-aus-Köln-2024")).bits >
                estimateStrength(QStringLiteral("Gr")).bits);
    }
};

QTEST_GUILESS_MAIN(TestStrength)
#include "tst_strength.moc"
