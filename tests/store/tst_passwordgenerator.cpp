#include "store/passwordgenerator.h"

#include <sodium.h>

#include <QTest>

#include <array>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(PasswordRecipe)

// The generator: what every password holds and leaves out, its length, the refusals, and that
// the characters come out as often as uniform draws make them.
class TestPasswordGenerator : public QObject
{
    Q_OBJECT

    static PasswordRecipe recipe(int length, const QString &sets, bool leaveOutLookAlikes = false)
    {
        return {length,
                sets.contains(u'A'),
                sets.contains(u'a'),
                sets.contains(u'0'),
                sets.contains(u'!'),
                leaveOutLookAlikes};
    }

    // The characters of each ticked kind, as the generator may draw them.
    static QList<QByteArray> kinds(const PasswordRecipe &r)
    {
        QList<QByteArray> result;
        const auto add = [&](bool ticked, const char *all) {
            if (!ticked)
                return;
            QByteArray kind;
            for (const char *c = all; *c; ++c) {
                if (!r.leaveOutLookAlikes || !std::strchr(CharacterSets::LookAlikes, *c))
                    kind.append(*c);
            }
            result.append(kind);
        };
        add(r.upperCase, CharacterSets::UpperCase);
        add(r.lowerCase, CharacterSets::LowerCase);
        add(r.digits, CharacterSets::Digits);
        add(r.symbols, CharacterSets::Symbols);
        return result;
    }

    // Pearson's statistic of counts against expected counts.
    static double chiSquared(const std::array<double, 128> &counts,
                             const std::array<double, 128> &expected)
    {
        double sum = 0;
        for (int c = 0; c < 128; ++c) {
            if (expected[c] > 0)
                sum += (counts[c] - expected[c]) * (counts[c] - expected[c]) / expected[c];
            else if (counts[c] > 0)
                return INFINITY;
        }
        return sum;
    }

    // The chi-squared value that a uniform source exceeds once in a million runs (Wilson and
    // Hilferty's approximation, z = 4.753), so the test does not fail by chance.
    static double criticalValue(int degreesOfFreedom)
    {
        const double k = degreesOfFreedom;
        const double t = 1 - 2 / (9 * k) + 4.753 * std::sqrt(2 / (9 * k));
        return k * t * t * t;
    }

    struct Frequencies {
        std::array<double, 128> all{};
        std::array<double, 128> first{};
        std::array<double, 128> expectedAll{};
        std::array<double, 128> expectedFirst{};
        int categories = 0;
    };

    // Counts the characters of n passwords, all of them and those in the first place, beside
    // the counts uniform draws give: a character of a kind of size s comes 1/s times per
    // password from the one-of-each draw and (length - kinds)/u times from the rest, u being
    // the size of all kinds together; after the shuffle every place is alike.
    static Frequencies frequencies(const PasswordRecipe &r, int n, UniformDraw draw)
    {
        Frequencies f;
        const QList<QByteArray> sets = kinds(r);
        qsizetype union_ = 0;
        for (const QByteArray &set : sets)
            union_ += set.size();
        for (const QByteArray &set : sets) {
            for (const char c : set) {
                const double perPassword =
                    1.0 / double(set.size()) + double(r.length - sets.size()) / double(union_);
                f.expectedAll[c] = n * perPassword;
                f.expectedFirst[c] = n * perPassword / r.length;
                ++f.categories;
            }
        }
        for (int i = 0; i < n; ++i) {
            const QString password = generatePassword(r, nullptr, draw).value();
            for (const QChar c : password)
                ++f.all[c.unicode() & 127];
            ++f.first[password.front().unicode() & 127];
        }
        return f;
    }

    static std::uint32_t sodiumUniform(std::uint32_t upper) { return randombytes_uniform(upper); }

    // The classic biased draw: one random byte taken modulo the number of characters. With 94
    // characters, the first 68 come out 3 times in 256 and the rest 2 times.
    static std::uint32_t byteModulo(std::uint32_t upper)
    {
        unsigned char byte = 0;
        randombytes_buf(&byte, 1);
        return byte % upper;
    }

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void manyDraws_data()
    {
        QTest::addColumn<PasswordRecipe>("r");
        QTest::newRow("defaults") << PasswordRecipe{};
        QTest::newRow("shortest, every kind") << recipe(4, "Aa0!");
        QTest::newRow("longest, every kind, no look-alikes") << recipe(128, "Aa0!", true);
        QTest::newRow("upper-case only") << recipe(12, "A");
        QTest::newRow("lower-case only, no look-alikes") << recipe(12, "a", true);
        QTest::newRow("digits only, no look-alikes") << recipe(6, "0", true);
        QTest::newRow("symbols only, no look-alikes") << recipe(16, "!", true);
        QTest::newRow("letters and symbols") << recipe(5, "Aa!");
        QTest::newRow("two kinds at their least") << recipe(2, "0!");
        QTest::newRow("one kind at its least") << recipe(1, "a");
    }

    void manyDraws()
    {
        QFETCH(PasswordRecipe, r);
        const QList<QByteArray> sets = kinds(r);
        QByteArray allowed;
        for (const QByteArray &set : sets)
            allowed += set;
        for (int i = 0; i < 2000; ++i) {
            const auto password = generatePassword(r);
            QVERIFY(password);
            QCOMPARE(password->size(), r.length);
            const QByteArray bytes = password->toLatin1();
            for (const char c : bytes) {
                if (!allowed.contains(c))
                    QFAIL(qPrintable(QStringLiteral("'%1' drawn in %2").arg(c).arg(*password)));
            }
            for (const QByteArray &set : sets) {
                const bool present = std::any_of(bytes.begin(), bytes.end(),
                                                 [&](char c) { return set.contains(c); });
                if (!present)
                    QFAIL(qPrintable("no character of " + set + " in " + bytes));
            }
        }
    }

    // Every look-alike is among the kinds it belongs to and is left out only when asked.
    void lookAlikesAreDrawnUnlessLeftOut()
    {
        QByteArray seen;
        for (int i = 0; i < 500; ++i)
            seen += generatePassword(recipe(40, "Aa0!"))->toLatin1();
        for (const char *c = CharacterSets::LookAlikes; *c; ++c)
            QVERIFY2(seen.contains(*c), c);
    }

    void refusals_data()
    {
        QTest::addColumn<PasswordRecipe>("r");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << recipe(20, "") << "Tick at least one kind of character.";
        QTest::newRow("no kind, look-alikes left out")
            << recipe(20, "", true) << "Tick at least one kind of character.";
        QTest::newRow("four kinds in three") << recipe(3, "Aa0!")
                                             << "The password must be at least 4 characters "
                                                "long: one from each kind of character ticked.";
        QTest::newRow("two kinds in one") << recipe(1, "a!")
                                          << "The password must be at least 2 characters long: "
                                             "one from each kind of character ticked.";
        QTest::newRow("one kind in none") << recipe(0, "0")
                                          << "The password must be at least 1 characters long: "
                                             "one from each kind of character ticked.";
    }

    void refusals()
    {
        QFETCH(PasswordRecipe, r);
        QFETCH(QString, message);
        QString refusal = QStringLiteral("not set");
        QCOMPARE(generatePassword(r, &refusal), std::nullopt);
        QCOMPARE(refusal, message);
        QCOMPARE(recipeRefusal(r), message);
    }

    void refusalIsEmptyWhenMet()
    {
        QString refusal = QStringLiteral("not set");
        QVERIFY(generatePassword(recipe(4, "Aa0!"), &refusal));
        QCOMPARE(refusal, QString());
    }

    void uniformFrequencies_data()
    {
        QTest::addColumn<PasswordRecipe>("r");
        QTest::newRow("defaults") << PasswordRecipe{};
        QTest::newRow("no look-alikes, 12") << recipe(12, "Aa0!", true);
        QTest::newRow("digits and symbols, 8") << recipe(8, "0!");
    }

    // About 400,000 characters against the counts uniform draws give, and the first place alone
    // against the same counts shared out over the places, which an unshuffled password (its
    // first character always an upper-case letter) would fail.
    void uniformFrequencies()
    {
        QFETCH(PasswordRecipe, r);
        const int n = 400000 / r.length;
        const Frequencies f = frequencies(r, n, nullptr);
        const double critical = criticalValue(f.categories - 1);
        const double all = chiSquared(f.all, f.expectedAll);
        const double first = chiSquared(f.first, f.expectedFirst);
        QVERIFY2(all < critical, qPrintable(QStringLiteral("%1 >= %2").arg(all).arg(critical)));
        QVERIFY2(first < critical,
                 qPrintable(QStringLiteral("first place: %1 >= %2").arg(first).arg(critical)));
    }

    // The same check catches a draw with modulo bias, and passes libsodium's draw put in the
    // same place, so it is the draw it judges.
    void biasedDrawFailsTheCheck()
    {
        const PasswordRecipe r;
        const int n = 400000 / r.length;
        const Frequencies fair = frequencies(r, n, sodiumUniform);
        const Frequencies biased = frequencies(r, n, byteModulo);
        const double critical = criticalValue(fair.categories - 1);
        QVERIFY(chiSquared(fair.all, fair.expectedAll) < critical);
        const double statistic = chiSquared(biased.all, biased.expectedAll);
        QVERIFY2(statistic > critical,
                 qPrintable(QStringLiteral("%1 <= %2").arg(statistic).arg(critical)));
    }
};

QTEST_GUILESS_MAIN(TestPasswordGenerator)
#include "tst_passwordgenerator.moc"
