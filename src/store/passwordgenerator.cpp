#include "store/passwordgenerator.h"

#include <sodium.h>

#include <QByteArray>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

std::vector<QByteArray> tickedSets(const PasswordRecipe &recipe)
{
    std::vector<QByteArray> sets;
    const auto add = [&](bool ticked, const char *characters) {
        if (!ticked)
            return;
        QByteArray set;
        for (const char c : std::string_view(characters)) {
            if (!recipe.leaveOutLookAlikes || !std::strchr(CharacterSets::LookAlikes, c))
                set.append(c);
        }
        sets.push_back(set);
    };
    add(recipe.upperCase, CharacterSets::UpperCase);
    add(recipe.lowerCase, CharacterSets::LowerCase);
    add(recipe.digits, CharacterSets::Digits);
    add(recipe.symbols, CharacterSets::Symbols);
    return sets;
}

std::uint32_t sodiumUniform(std::uint32_t upper)
{
    return randombytes_uniform(upper);
}

} // namespace

std::vector<int> kindSizes(const PasswordRecipe &recipe)
{
    std::vector<int> sizes;
    for (const QByteArray &set : tickedSets(recipe))
        sizes.push_back(int(set.size()));
    return sizes;
}

QString recipeRefusal(const PasswordRecipe &recipe)
{
    const auto sets = tickedSets(recipe);
    if (sets.empty())
        return GeneratorText::NoSet();
    if (recipe.length < int(sets.size()))
        return GeneratorText::TooShort().arg(sets.size());
    return {};
}

std::optional<QString> generatePassword(const PasswordRecipe &recipe, QString *refusal,
                                        UniformDraw draw)
{
    const QString why = recipeRefusal(recipe);
    if (refusal)
        *refusal = why;
    if (!why.isEmpty())
        return std::nullopt;
    if (!draw) {
        // randombytes_uniform needs the library set up; a second call costs nothing.
        if (sodium_init() < 0)
            return std::nullopt;
        draw = sodiumUniform;
    }

    const auto sets = tickedSets(recipe);
    QByteArray all;
    for (const QByteArray &set : sets)
        all += set;
    QByteArray drawn(recipe.length, '\0');
    qsizetype at = 0;
    for (const QByteArray &set : sets)
        drawn[at++] = set[draw(std::uint32_t(set.size()))];
    while (at < drawn.size())
        drawn[at++] = all[draw(std::uint32_t(all.size()))];
    // Fisher-Yates, so the one-of-each characters are not always in front.
    for (qsizetype i = drawn.size() - 1; i > 0; --i)
        std::swap(drawn[i], drawn[draw(std::uint32_t(i + 1))]);

    QString password = QString::fromLatin1(drawn);
    sodium_memzero(drawn.data(), size_t(drawn.size()));
    return password;
}
