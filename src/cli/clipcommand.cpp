// The clipboard command.
#include "cli/cli.h"

int runClip(CliContext &context)
{
    QCommandLineParser parser;
    int exit = Done;
    if (!parseCommand(parser, context, QStringLiteral("GROUP/TITLE [SECONDS]"),
                      QStringLiteral("Puts an item's password on the clipboard."), &exit))
        return exit;
    say(QStringLiteral("clip is not available in this build."));
    return Refused;
}
