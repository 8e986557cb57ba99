#include "store/generatorentropy.h"

#include "store/strength.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>

namespace
{

// Calls visit with every way of writing length as an ordered sum of parts.size() counts of at
// least one.
void everyComposition(std::vector<int> &parts, std::size_t at, int left,
                      const std::function<void(const std::vector<int> &)> &visit)
{
    if (at + 1 == parts.size()) {
        parts[at] = left;
        visit(parts);
        return;
    }
    const int stillNeeded = int(parts.size() - at - 1);
    for (int count = 1; count <= left - stillNeeded; ++count) {
        parts[at] = count;
        everyComposition(parts, at + 1, left - count, visit);
    }
}

} // namespace

// With k kinds of sizes s_i, N characters in all and length n, a password holding m_i
// characters of kind i comes out with probability C × Π m_i, where
// C = (n-k)! / (n! × Π s_i × N^(n-k)): the drawn sequence has probability 1 / (Π s_i × N^(n-k)),
// and of the n! shuffles, Π m_i × (n-k)! put a character of each kind i at the place of the
// one-of-each draw. There are n! / Π m_i! × Π s_i^m_i such passwords, so the entropy is a sum
// over the ways of splitting n among the kinds.
double generatedEntropyBits(const std::vector<int> &kindSizes, int length)
{
    const int k = int(kindSizes.size());
    if (k == 0 || length < k)
        return 0;
    double all = 0;
    double logProductOfSizes = 0;
    for (const int size : kindSizes) {
        all += size;
        logProductOfSizes += std::log(double(size));
    }
    const auto logFactorial = [](int n) { return std::lgamma(double(n) + 1); };
    const double logC = logFactorial(length - k) - logFactorial(length) - logProductOfSizes -
                        (length - k) * std::log(all);

    double entropy = 0;
    std::vector<int> counts(std::size_t(k), 0);
    everyComposition(counts, 0, length, [&](const std::vector<int> &m) {
        double logProbability = logC;
        double logHowMany = logFactorial(length);
        for (int i = 0; i < k; ++i) {
            logProbability += std::log(double(m[std::size_t(i)]));
            logHowMany += m[std::size_t(i)] * std::log(double(kindSizes[std::size_t(i)])) -
                          logFactorial(m[std::size_t(i)]);
        }
        entropy -= std::exp(logHowMany + logProbability) * logProbability;
    });
    return entropy / std::log(2.0);
}

double generatedEntropyBits(const PasswordRecipe &recipe)
{
    if (!recipeRefusal(recipe).isEmpty())
        return 0;
    return generatedEntropyBits(kindSizes(recipe), recipe.length);
}

QString generatedStrengthText(const PasswordRecipe &recipe)
{
    if (!recipeRefusal(recipe).isEmpty())
        return {};
    // The tiny margin keeps a figure such as 40 that the sum gives as 39.99999... at 40.
    const double tenths = std::floor(generatedEntropyBits(recipe) * 10 + 1e-6);
    return QCoreApplication::translate("GeneratorText",
                                       "Strength: %1 bits (%2), exact for these choices")
        .arg(tenths / 10, 0, 'f', 1)
        .arg(strengthWord(int(tenths / 10)));
}
