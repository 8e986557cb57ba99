#pragma once

#include "cli/datafolder.h"
#include "cli/secretinput.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// What every command gets, and how it answers: exit status 0 done, 1 refused (a record rule, a
// wrong password, a file that cannot be read or written), 2 bad usage; messages on stderr.

enum Exit { Done = 0, Refused = 1, BadUsage = 2 };

inline const QString CliName = QStringLiteral("tresmora-cli");

struct CliContext {
    DataFolder folder;
    // The command's own arguments, the command's name first.
    QStringList arguments;
    bool passwordStdin = false;
};

// "tresmora-cli: text" on stderr.
void say(const QString &text);
// A usage error: the text and where to find help; returns BadUsage.
int usageError(const QString &text, const QString &command = {});
// Bytes to stdout as they are.
void put(const QByteArray &bytes);
// A line of text to stdout, as UTF-8.
void putLine(const QString &line);

// Parses a command's arguments with the command's options (--help, --data-folder and
// --password-stdin added); false after saying why, *exit the status (Done for --help, which was
// printed).
bool parseCommand(QCommandLineParser &parser, CliContext &context, const QString &syntax,
                  const QString &description, int *exit);

// The data folder's options, for the program and every command.
QCommandLineOption dataFolderOption();
QCommandLineOption passwordStdinOption();

// The commands, each in the file of its kind.
int runLs(CliContext &context);
int runShow(CliContext &context);
int runSearch(CliContext &context);
int runAdd(CliContext &context);
int runEdit(CliContext &context);
int runRm(CliContext &context);
int runMkgroup(CliContext &context);
int runRmgroup(CliContext &context);
int runRename(CliContext &context);
int runGenerate(CliContext &context);
int runEstimate(CliContext &context);
int runImport(CliContext &context);
int runExport(CliContext &context);
int runAnalyze(CliContext &context);
int runClip(CliContext &context);
