/*
 * Gives commands a common set of command-line options for generating a password and turns them
 * into a recipe. The object adds its options to the parser when it is built, so it has to exist
 * before the arguments are parsed. After parsing, check must pass first, because recipe relies on
 * its tests; generated then builds the recipe and makes the password. What the command line leaves
 * open is filled in from the user's saved generator settings.
 */
#include "cli/generatoroptions.h"

#include "cli/cli.h"
#include "platform/usersettings.h"

GeneratorOptions::GeneratorOptions(QCommandLineParser &parser, bool withSwitch)
    : generate(QStringLiteral("generate"),
               QStringLiteral("Generate the password, as Generate Password does.")),
      length(QStringLiteral("length"),
             QStringLiteral("The generated password's length, %1 to %2.")
                 .arg(SettingsRange::GeneratorLengthMin)
                 .arg(SettingsRange::GeneratorLengthMax),
             QStringLiteral("N")),
      noUpper(QStringLiteral("no-upper"), QStringLiteral("No upper-case letters.")),
      noLower(QStringLiteral("no-lower"), QStringLiteral("No lower-case letters.")),
      noDigits(QStringLiteral("no-digits"), QStringLiteral("No digits.")),
      noSymbols(QStringLiteral("no-symbols"), QStringLiteral("No symbols.")),
      leaveOutLookAlikes(QStringLiteral("leave-out-look-alikes"),
                         QStringLiteral("Leave out the look-alikes 0 O o 1 l I |.")),
      upper(QStringLiteral("upper"), QStringLiteral("Upper-case letters, A to Z.")),
      lower(QStringLiteral("lower"), QStringLiteral("Lower-case letters, a to z.")),
      digits(QStringLiteral("digits"), QStringLiteral("Digits, 0 to 9.")),
      symbols(QStringLiteral("symbols"), QStringLiteral("The punctuation marks of the keyboard."))
{
    // Without the switch the parser does not know --generate and rejects it.
    if (withSwitch)
        parser.addOption(generate);
    parser.addOptions({length, upper, noUpper, lower, noLower, digits, noDigits, symbols, noSymbols,
                       leaveOutLookAlikes});
}

// Writes *exit only when it returns false, after the usage error was printed. It tests what was
// given even if --generate is absent.
bool GeneratorOptions::check(const QCommandLineParser &parser, int *exit) const
{
    if (parser.isSet(length)) {
        bool ok = false;
        // Text such as "abc" gives 0 with ok false, so ok is tested along with the range.
        const int n = parser.value(length).toInt(&ok);
        if (!ok || n < SettingsRange::GeneratorLengthMin || n > SettingsRange::GeneratorLengthMax) {
            *exit = usageError(QStringLiteral("--length takes a number from %1 to %2.")
                                   .arg(SettingsRange::GeneratorLengthMin)
                                   .arg(SettingsRange::GeneratorLengthMax));
            return false;
        }
    }
    // Pointers to the members, so the loop can test the four pairs alike and take the names for
    // the message from the options themselves.
    const std::pair<const QCommandLineOption *, const QCommandLineOption *> pairs[] = {
        {&upper, &noUpper}, {&lower, &noLower}, {&digits, &noDigits}, {&symbols, &noSymbols}};
    for (const auto &[on, off] : pairs) {
        if (parser.isSet(*on) && parser.isSet(*off)) {
            *exit = usageError(QStringLiteral("--%1 and --%2 go not together.")
                                   .arg(on->names().constFirst(), off->names().constFirst()));
            return false;
        }
    }
    return true;
}

PasswordRecipe GeneratorOptions::recipe(const QCommandLineParser &parser) const
{
    // Read afresh on each call, so the recipe follows the settings as they are now.
    const GeneratorSettings last = UserSettings().generator();
    PasswordRecipe recipe;
    recipe.length = parser.isSet(length) ? parser.value(length).toInt() : last.Length;
    // The positive option wins, then the negative one, then the saved setting. With digits saved
    // as on, --no-digits gives false; with digits saved as off, --digits gives true; with neither
    // option the saved value stays.
    const auto chosen = [&](const QCommandLineOption &on, const QCommandLineOption &off,
                            bool fallback) {
        return parser.isSet(on) || (!parser.isSet(off) && fallback);
    };
    recipe.upperCase = chosen(upper, noUpper, last.UpperCase);
    recipe.lowerCase = chosen(lower, noLower, last.LowerCase);
    recipe.digits = chosen(digits, noDigits, last.Digits);
    recipe.symbols = chosen(symbols, noSymbols, last.Symbols);
    // Has no opposite option: the command line can switch it on, but a saved "on" stays on.
    recipe.leaveOutLookAlikes = parser.isSet(leaveOutLookAlikes) || last.LeaveOutLookAlikes;
    return recipe;
}

std::optional<QString> GeneratorOptions::generated(const QCommandLineParser &parser,
                                                   QString *refusal) const
{
    // An empty result leaves the reason in *refusal for the caller to print. A recipe with all
    // four kinds switched off passes check and is left to generatePassword to judge.
    return generatePassword(recipe(parser), refusal);
}
