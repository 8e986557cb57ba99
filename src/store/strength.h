#pragma once

#include <QString>

// How hard a password is to guess, as libzxcvbn estimates it: the bits of entropy an attacker
// who knows common words, names, keyboard runs, dates and substitutions would have to search.
struct Strength {
    int bits = 0; // rounded down, so the word and the number agree at the bounds
    QString word; // "weak" below 40 bits, "fair" below 64, "good" below 100, else "strong"

    // "Strength: N bits (word)".
    QString text() const;
};

namespace StrengthBounds
{
inline constexpr int Fair = 40;
inline constexpr int Good = 64;
inline constexpr int Strong = 100;
} // namespace StrengthBounds

// The lower of the estimates for password as typed and with its accents folded away.
Strength estimateStrength(const QString &password);

// password with every accent and mark taken off its letter ("é" to "e") and the letters that do
// not come apart spelled as the word lists do ("ß" to "ss", "æ" to "ae").
QString foldAccents(const QString &password);

// The word for an estimate of bits.
QString strengthWord(int bits);
