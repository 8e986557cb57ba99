#include "store/generatorentropy.h"
#include "store/passwordgenerator.h"

#include <sodium.h>

#include <QTest>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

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

private:
    // Every sequence of draws the generator can make, one after another: each call takes the
    // next digit of a counter whose radix at each place is the bound asked there.
    struct EveryDraw {
        static inline std::vector<std::uint32_t> digits;
        static inline std::vector<std::uint32_t> radices;
        static inline std::size_t at = 0;

        static std::uint32_t draw(std::uint32_t upper)
        {
            if (at == digits.size()) {
                digits.push_back(0);
                radices.push_back(upper);
            }
            Q_ASSERT(radices[at] == upper);
            return digits[at++];
        }

        // The next sequence, or false after the last.
        static bool next()
        {
            at = 0;
            while (!digits.empty() && digits.back() + 1 == radices.back()) {
                digits.pop_back();
                radices.pop_back();
            }
            if (digits.empty())
                return false;
            ++digits.back();
            return true;
        }
    };

    // The distribution of the generator's passwords, summed over every sequence of draws.
    static std::map<QString, double> everyPassword(const PasswordRecipe &r)
    {
        EveryDraw::digits.clear();
        EveryDraw::radices.clear();
        EveryDraw::at = 0;
        std::map<QString, double> result;
        do {
            const QString password = generatePassword(r, nullptr, &EveryDraw::draw).value();
            double probability = 1;
            for (const std::uint32_t radix : EveryDraw::radices)
                probability /= radix;
            result[password] += probability;
        } while (EveryDraw::next());
        return result;
    }

private slots:
    // The stated entropy is that of what the generator truly puts out, found by running it
    // through every sequence of draws for recipes small enough to count.
    void entropyIsExact_data()
    {
        QTest::addColumn<PasswordRecipe>("recipe");
        QTest::newRow("digits, 4") << recipe(4, "0", true);
        QTest::newRow("digits and symbols, 3") << recipe(3, "0!", true);
        QTest::newRow("digits and symbols, 2") << recipe(2, "0!");
        QTest::newRow("three kinds, 3") << recipe(3, "Aa0", true);
    }

    void entropyIsExact()
    {
        QFETCH(PasswordRecipe, recipe);
        double total = 0;
        double entropy = 0;
        for (const auto &[password, probability] : everyPassword(recipe)) {
            total += probability;
            entropy -= probability * std::log2(probability);
        }
        QVERIFY(std::abs(total - 1) < 1e-9);
        QVERIFY2(std::abs(generatedEntropyBits(recipe) - entropy) < 1e-7,
                 qPrintable(QStringLiteral("stated %1, counted %2")
                                .arg(generatedEntropyBits(recipe), 0, 'f', 9)
                                .arg(entropy, 0, 'f', 9)));
    }

    // Figures the Manual and the dialog give: a single kind is length × log2 of its size; more
    // kinds fall a little below length × log2 of all characters, the more so the shorter.
    void entropyFigures_data()
    {
        QTest::addColumn<PasswordRecipe>("recipe");
        QTest::addColumn<QString>("text");
        QTest::newRow("four digits")
            << recipe(4, "0") << "Strength: 13.2 bits (weak), exact for these choices";
        QTest::newRow("20 lower case")
            << recipe(20, "a") << "Strength: 94.0 bits (good), exact for these choices";
        QTest::newRow("4 of all four")
            << recipe(4, "Aa0!") << "Strength: 22.3 bits (weak), exact for these choices";
        QTest::newRow("20 of all four")
            << recipe(20, "Aa0!") << "Strength: 130.8 bits (strong), exact for these choices";
        QTest::newRow("20 of all four, no look-alikes")
            << recipe(20, "Aa0!", true) << "Strength: 128.5 bits (strong), exact for these choices";
        QTest::newRow("128 of all four")
            << recipe(128, "Aa0!") << "Strength: 838.9 bits (strong), exact for these choices";
        QTest::newRow("no kind") << recipe(20, "") << "";
        QTest::newRow("too short") << recipe(3, "Aa0!") << "";
    }

    void entropyFigures()
    {
        QFETCH(PasswordRecipe, recipe);
        QFETCH(QString, text);
        QCOMPARE(generatedStrengthText(recipe), text);
        if (!text.isEmpty())
            QVERIFY(generatedEntropyBits(recipe) <=
                    recipe.length * std::log2(double(kinds(recipe).join().size())) + 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestPasswordGenerator)
#include "tst_passwordgenerator.moc"
