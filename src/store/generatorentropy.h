#pragma once

#include "store/passwordgenerator.h"

#include <QString>

#include <vector>

// The exact entropy, in bits, of the generator's output: one character uniform from each ticked
// kind, the rest uniform from all ticked kinds together, the places then shuffled uniformly. A
// password is the more likely the more evenly its kinds are spread (its probability grows with
// the product of how often each kind occurs), so the figure is a little below length × log2 of
// the characters allowed. Nothing when recipe cannot be met.
double generatedEntropyBits(const PasswordRecipe &recipe);

// The same for kinds of the given sizes (disjoint, each at least one character) and length at
// least the number of kinds.
double generatedEntropyBits(const std::vector<int> &kindSizes, int length);

// "Strength: N bits (word), exact for these choices", N to a tenth of a bit, rounded
// down so the word and the number agree at the bounds; an empty text when recipe cannot be met.
QString generatedStrengthText(const PasswordRecipe &recipe);
