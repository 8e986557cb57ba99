// The generator and the strength estimate.
#include "cli/cli.h"
#include "cli/generatoroptions.h"
#include "store/strength.h"
#include "store/text.h"
#include "store/wipe.h"

#include <unistd.h>

int runGenerate(CliContext &context)
{
    QCommandLineParser parser;
    GeneratorOptions generator(parser, false);
    int exit = Done;
    if (!parseCommand(parser, context, QString(),
                      QStringLiteral("Prints a generated password, as Generate Password makes "
                                     "it; what is not given is the window's last choice."),
                      &exit))
        return exit;
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("generate takes no arguments."),
                          QStringLiteral("generate"));
    if (!generator.check(parser, &exit))
        return exit;
    QString refusal;
    std::optional<QString> password = generator.generated(parser, &refusal);
    if (!password) {
        say(refusal);
        return Refused;
    }
    QByteArray bytes = password->toUtf8() + '\n';
    wipeHeld(*password);
    put(bytes);
    wipeHeld(bytes);
    return Done;
}

int runEstimate(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QString(),
                      QStringLiteral("Reads a password from the first line of standard input and "
                                     "prints its strength as the window estimates it."),
                      &exit))
        return exit;
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("estimate reads the password from standard input, never "
                                         "from the command line, where other users of this "
                                         "computer and the shell's history can read it."),
                          QStringLiteral("estimate"));
    // At a terminal it is typed without echo, as every secret is.
    QString problem;
    std::optional<QByteArray> line =
        SecretInput(!isatty(STDIN_FILENO)).read(QStringLiteral("Password: "), {}, &problem);
    if (!line) {
        say(problem);
        return Refused;
    }
    QString typed = toText(*line);
    wipeHeld(*line);
    const Strength strength = estimateStrength(typed);
    wipeHeld(typed);
    putLine(strength.text());
    return Done;
}
