#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The program's own options are read before the application
// object exists, so --help and --version work without a display and never touch the data folder.
struct CommandLine {
    enum class Action { Start, Help, Version, Wrong };
    Action action = Action::Start;
    QString text;               // what to print: the help, the version, or the complaint
    int exitCode = 0;           // for every action but Start
    bool platformGiven = false; // -platform: the user chose Qt's platform plug-in
};

// Reads args (args[0] is the program); the options Qt's application object takes are let through.
CommandLine parseCommandLine(const QStringList &args);

// argv as the parser takes it.
QStringList argumentsOf(int argc, char *argv[]);
