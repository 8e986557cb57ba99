#pragma once

#include <QString>

#include <QCoreApplication>
#include <cstdint>
#include <optional>
#include <vector>

// What a generated password is made of: its length and the kinds of characters it draws from.
struct PasswordRecipe {
    int length = 20;
    bool upperCase = true;           // A-Z
    bool lowerCase = true;           // a-z
    bool digits = true;              // 0-9
    bool symbols = true;             // the printable ASCII punctuation
    bool leaveOutLookAlikes = false; // 0 O o 1 l I |
};

namespace GeneratorText
{
inline QString NoSet()
{
    return QCoreApplication::translate("GeneratorText", "Tick at least one kind of character.");
}
// %1: the number of kinds ticked.
inline QString TooShort()
{
    return QCoreApplication::translate("GeneratorText",
                                       "The password must be at least %1 characters long: one from "
                                       "each kind of character ticked.");
}
} // namespace GeneratorText

namespace CharacterSets
{
inline constexpr char UpperCase[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char LowerCase[] = "abcdefghijklmnopqrstuvwxyz";
inline constexpr char Digits[] = "0123456789";
inline constexpr char Symbols[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
inline constexpr char LookAlikes[] = "0Oo1lI|";
} // namespace CharacterSets

// A uniform draw from [0, upper): randombytes_uniform unless a test puts another in its place.
using UniformDraw = std::uint32_t (*)(std::uint32_t upper);

// A password of recipe.length characters: one from each ticked kind, the rest from all ticked
// kinds together, every draw uniform, the positions then shuffled with the same source. Nothing
// when the recipe cannot be met; refusal then says why.
std::optional<QString> generatePassword(const PasswordRecipe &recipe, QString *refusal = nullptr,
                                        UniformDraw draw = nullptr);

// The number of characters of each ticked kind, look-alikes left out as recipe says, in the
// order upper case, lower case, digits, symbols.
std::vector<int> kindSizes(const PasswordRecipe &recipe);

// Why recipe cannot be met, or an empty text when it can.
QString recipeRefusal(const PasswordRecipe &recipe);
