#pragma once

#include "keeper/entrypassword.h"
#include "recordfixture.h"
#include "store/protectedfile.h"
#include "testdir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// One run of the built tresmora-cli, and what it answered.
struct CliRun {
    int exit = -1;
    QByteArray out;
    QByteArray err;
};

// The lowest cost a protected file may carry, so that each derivation takes milliseconds.
inline const KeyCost CheapCost{1, 8 * 1024};
inline const QByteArray EntryPassword = "secret";

// A data folder below the test's working directory, with the entry password "secret" and a
// record file made from a plain fixture, sealed under that password when protected.
inline QString makeDataFolder(const QString &fixtureName, bool isProtected,
                              const QString &name = QStringLiteral("data"))
{
    QDir().mkpath(name);
    const QString folder = QDir(name).absolutePath();
    const QByteArray plain = scrambledFixture(fixtureName);
    if (isProtected) {
        const auto key = ProtectionKey::derive(EntryPassword, KeyParameters::fresh(CheapCost));
        writeAllTo(folder + QStringLiteral("/Info.trm"), sealProtectedFile(plain, *key));
    } else {
        WriteEntryPassword(EntryPassword, folder + QStringLiteral("/user.dat"));
        writeAllTo(folder + QStringLiteral("/Info.trm"), plain);
    }
    return folder;
}

// The environment of a user with nothing chosen: home, config and data in the working directory.
inline QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TRESMORA_DATA_FOLDER"));
    const QString here = QDir::currentPath();
    env.insert(QStringLiteral("HOME"), here);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), here + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), here + QStringLiteral("/share"));
    return env;
}

// Starts tresmora-cli with arguments, writes input to its standard input and waits for it.
inline QProcess *startCli(const QStringList &arguments, const QByteArray &input = {},
                          const QProcessEnvironment &env = cleanEnvironment())
{
    auto *process = new QProcess;
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TRESMORA_CLI), arguments);
    if (!process->waitForStarted())
        qWarning("tresmora-cli did not start");
    // Written now: QProcess writes only while someone waits on this very process, and the others
    // started meanwhile may wait for this one.
    process->write(input);
    while (process->bytesToWrite() > 0 && process->waitForBytesWritten(10000)) {
    }
    process->closeWriteChannel();
    return process;
}

inline CliRun finishCli(QProcess *process)
{
    CliRun run;
    if (!process->waitForFinished(60000))
        qWarning("tresmora-cli did not finish");
    run.exit = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    run.out = process->readAllStandardOutput();
    run.err = process->readAllStandardError();
    delete process;
    return run;
}

inline CliRun runCli(const QStringList &arguments, const QByteArray &input = {},
                     const QProcessEnvironment &env = cleanEnvironment())
{
    return finishCli(startCli(arguments, input, env));
}

// A run on the data folder with the entry password (and what follows it) on standard input.
inline CliRun runOn(const QString &folder, const QStringList &arguments,
                    const QByteArray &input = EntryPassword + '\n')
{
    return runCli(
        QStringList{QStringLiteral("--data-folder"), folder, QStringLiteral("--password-stdin")} +
            arguments,
        input);
}
