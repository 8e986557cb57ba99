/*
 * Starts the launcher as a child process in a temporary folder tree and judges it from outside: by
 * exit code, output, and the folders and files left on disk. Where a test has cases, its _data
 * function fills a table and the test runs once per row. A test builds a Sandbox, writes the files
 * its case needs, calls run() once and then reads the finished process. Paths in the tables stay
 * unexpanded until at() puts the sandbox path in, because the sandbox does not exist yet when the
 * tables are filled.
 */
#include "testdir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace
{

// One run of the launcher in a sandbox: a home folder of its own, no XDG or Tresmora variables but
// those a case sets, started from a working folder of its own. "@" in any text is the sandbox.
class Sandbox
{
public:
    // home and cwd must exist before run(), which names them as HOME and as the working folder. A
    // failing QVERIFY marks the test failed but returns only from this constructor, so the calling
    // test goes on.
    Sandbox()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("cwd")));
    }

    // The parameter is a copy, so replacing in it leaves the caller's text alone. All "@"
    // characters are replaced, so a case cannot use one literally.
    QString at(QString text) const { return text.replace('@', m_dir.path()); }

    // Expands "@" in the path but writes the data as given. Callers whose file text names the
    // sandbox pass that text through at() first, as choice() and help() do.
    void writeFile(const QString &path, const QByteArray &data) const
    {
        const QString file = at(path);
        // Missing parent folders are made here, so a case can name a file as deep as
        // @/xdg-config/tresmora without preparing the way.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(writeAllTo(file, data));
    }

    // Runs the launcher with /bin/pwd as the program, which prints the folder it was started in.
    void run(const QStringList &args, const QStringList &env, QProcess &process) const
    {
        // The rest of the system environment is passed on. Only the variables that could steer the
        // choice of folder are taken out, or a setting on the developer's machine would change the
        // results.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TRESMORA_DATA_FOLDER", "HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), at(QStringLiteral("@/home")));
        // Splits at the first "=" only: "XDG_DATA_HOME=@/xdg-data" sets XDG_DATA_HOME to the
        // sandbox path plus /xdg-data. "TRESMORA_DATA_FOLDER=" gives a variable that is set but
        // empty, which is a case of its own.
        for (const QString &setting : env)
            environment.insert(setting.section('=', 0, 0), at(setting.section('=', 1)));
        process.setProcessEnvironment(environment);
        // The working folder differs from the home folder, so a relative path shows which of the
        // two it was resolved against.
        process.setWorkingDirectory(at(QStringLiteral("@/cwd")));
        QStringList arguments;
        for (const QString &arg : args)
            arguments << at(arg);
        // The arguments go over as a list with no shell between, so blanks, "~" and "$HOME" reach
        // the launcher as written.
        process.start(QStringLiteral(TRESMORA_LAUNCHER), arguments);
        // Also false when the launcher could not be started at all. As in the constructor, a
        // failure here leaves run() but not the test that called it.
        QVERIFY(process.waitForFinished(30000));
        // An exit code means something only after a normal exit, so a crash has to be caught
        // before the callers compare exitCode().
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    }

private:
    TestDir m_dir;
};

// Found only by cases that set XDG_CONFIG_HOME to @/xdg-config. Both paths still hold "@" and need
// at() before use.
const QString XdgConfig = QStringLiteral("@/xdg-config/tresmora/data-folder");
const QString HomeConfig = QStringLiteral("@/home/.config/tresmora/data-folder");

} // namespace

// tresmora-launch: which data folder it starts the program in, and what it puts there.
class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        // An empty configFile means that no file is written, while an empty configText with a
        // configFile set means that an empty file is. The column folder is where the program must
        // find itself started.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("configFile");
        QTest::addColumn<QByteArray>("configText");
        QTest::addColumn<QString>("folder");

        // Both variables point away from the home folder, so a result under @/home shows that the
        // fallback was taken.
        const QStringList xdg{"XDG_DATA_HOME=@/xdg-data", "XDG_CONFIG_HOME=@/xdg-config"};
        const QStringList all = xdg + QStringList{"TRESMORA_DATA_FOLDER=@/from-env"};

        QTest::newRow("default under XDG_DATA_HOME")
            << QStringList{} << xdg << "" << QByteArray() << "@/xdg-data/tresmora";
        QTest::newRow("default without XDG_DATA_HOME")
            << QStringList{} << QStringList{} << "" << QByteArray()
            << "@/home/.local/share/tresmora";
        QTest::newRow("relative XDG_DATA_HOME is ignored")
            << QStringList{} << QStringList{"XDG_DATA_HOME=relative"} << "" << QByteArray()
            << "@/home/.local/share/tresmora";
        QTest::newRow("config under XDG_CONFIG_HOME")
            << QStringList{} << xdg << XdgConfig << QByteArray("@/from-config\n")
            << "@/from-config";
        QTest::newRow("config under ~/.config") << QStringList{} << QStringList{} << HomeConfig
                                                << QByteArray("@/from-config\n") << "@/from-config";
        // The file is there and names another folder, so the default can only come out if the
        // launcher does not read it.
        QTest::newRow("~/.config unread when XDG_CONFIG_HOME is set")
            << QStringList{} << xdg << HomeConfig << QByteArray("@/from-config\n")
            << "@/xdg-data/tresmora";
        QTest::newRow("config: first line, blanks and CR LF dropped")
            << QStringList{} << xdg << XdgConfig << QByteArray("  @/from-config \r\n@/second\n")
            << "@/from-config";
        QTest::newRow("config: no line end")
            << QStringList{} << xdg << XdgConfig << QByteArray("@/from-config") << "@/from-config";
        QTest::newRow("config: ~ is the home folder")
            << QStringList{} << xdg << XdgConfig << QByteArray("~/Sync/tresmora\n")
            << "@/home/Sync/tresmora";
        // A relative path in the file counts from the home folder, giving @/home/Sync/tresmora,
        // whereas one from the environment or the option counts from the working folder: "data"
        // gives @/cwd/data.
        QTest::newRow("config: relative to the home folder")
            << QStringList{} << xdg << XdgConfig << QByteArray("Sync/tresmora\n")
            << "@/home/Sync/tresmora";
        QTest::newRow("config: empty file gives the default")
            << QStringList{} << xdg << XdgConfig << QByteArray("") << "@/xdg-data/tresmora";
        // The second line holds a usable folder, which shows that the launcher does not search on
        // past a blank first line.
        QTest::newRow("config: blank first line gives the default")
            << QStringList{} << xdg << XdgConfig << QByteArray(" \n@/second\n")
            << "@/xdg-data/tresmora";
        QTest::newRow("environment beats config")
            << QStringList{} << all << XdgConfig << QByteArray("@/from-config\n") << "@/from-env";
        QTest::newRow("empty environment variable is unset")
            << QStringList{} << xdg + QStringList{"TRESMORA_DATA_FOLDER="} << XdgConfig
            << QByteArray("@/from-config\n") << "@/from-config";
        QTest::newRow("environment: relative to the working folder")
            << QStringList{} << QStringList{"TRESMORA_DATA_FOLDER=data"} << "" << QByteArray()
            << "@/cwd/data";
        QTest::newRow("option beats environment and config")
            << QStringList{"--data-folder", "@/from-option"} << all << XdgConfig
            << QByteArray("@/from-config\n") << "@/from-option";
        QTest::newRow("option with =")
            << QStringList{"--data-folder=@/from-option"} << all << XdgConfig
            << QByteArray("@/from-config\n") << "@/from-option";
        QTest::newRow("option: relative to the working folder")
            << QStringList{"--data-folder", "data"} << all << "" << QByteArray() << "@/cwd/data";
        // The name must survive the launcher unsplit and with "$HOME" unexpanded.
        QTest::newRow("option: folder with blanks")
            << QStringList{"--data-folder", "@/my data $HOME"} << all << "" << QByteArray()
            << "@/my data $HOME";
        // Brings its own /bin/pwd, so choice() adds none. The option must still be taken by the
        // launcher and not handed to the program.
        QTest::newRow("option after the program")
            << QStringList{"/bin/pwd", "--data-folder", "@/from-option"} << xdg << ""
            << QByteArray() << "@/from-option";
    }

    void choice()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(QString, configFile);
        QFETCH(QByteArray, configText);
        QFETCH(QString, folder);
        Sandbox box;
        // The text is expanded before writing, since the launcher knows nothing of "@".
        if (!configFile.isEmpty())
            box.writeFile(configFile, box.at(QString::fromUtf8(configText)).toUtf8());
        if (!args.contains(QStringLiteral("/bin/pwd")))
            args << QStringLiteral("/bin/pwd");
        QProcess launcher;
        box.run(args, env, launcher);
        // Compared before the exit code, so that a launcher that fails with a message shows that
        // message in the test's output.
        QCOMPARE(QString::fromLocal8Bit(launcher.readAllStandardError()), QString());
        QCOMPARE(launcher.exitCode(), 0);
        // pwd ends its output with a line feed, which trimmed() drops. It would drop blanks at the
        // ends of a folder name too, so the rows have blanks only inside names.
        const QString expected = box.at(folder);
        QCOMPARE(QString::fromLocal8Bit(launcher.readAllStandardOutput()).trimmed(), expected);
        // Owner and nobody else: rwx for the owner, nothing for group and others.
        QCOMPARE(int(QFileInfo(expected).permissions() & 0x7077), 0x7000);
    }

    // The default folder is made owner-only at every start; a folder the user named that is
    // there already may be shared (the home folder) and keeps its permissions.
    void existingFolder_data()
    {
        // The column permissions is what must be found after the run. Before it the folder has
        // 0x7050 in all rows, so "default" must lose the group's bits and the other two must keep
        // them.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("permissions");
        QTest::newRow("default") << QStringList{} << "@/home/.local/share/tresmora" << 0x7000;
        QTest::newRow("named") << QStringList{"--data-folder", "@/shared"} << "@/shared" << 0x7050;
        QTest::newRow("home folder") << QStringList{"--data-folder", "~"} << "@/home" << 0x7050;
    }

    void existingFolder()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, folder);
        QFETCH(int, permissions);
        Sandbox box;
        const QString path = box.at(folder);
        QVERIFY(QDir().mkpath(path));
        // Owner rwx and group r-x, which reads back as 0x7050 under the mask below.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup));
        QProcess launcher;
        box.run(args << QStringLiteral("/bin/pwd"), {}, launcher);
        QCOMPARE(launcher.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(launcher.readAllStandardOutput()).trimmed(), path);
        // The mask leaves out 0x0700, Qt's bits for the current user, which repeat what the owner,
        // group or other bits already grant. That keeps the expected number independent of who
        // runs the test.
        QCOMPARE(int(QFileInfo(path).permissions() & 0x7077), permissions);
    }

    // The folder gets the tray icon and the help documents, and keeps copies already there.
    void filesCopied()
    {
        Sandbox box;
        // Also makes @/data, so the launcher meets a folder that exists but lacks the other files.
        // The text differs from the real manual so that overwriting it would show.
        box.writeFile(QStringLiteral("@/data/Manual.htm"), "my own notes");
        QProcess launcher;
        box.run({"--data-folder", "@/data", "/bin/pwd"}, {}, launcher);
        QCOMPARE(launcher.exitCode(), 0);
        for (const char *name : {"tresIcon.ico", "faq.htm"}) {
            const QString file = QString::fromLatin1(name);
            QCOMPARE(readAllOf(box.at("@/data/" + file)),
                     readAllOf(QStringLiteral(TRESMORA_RESOURCES "/") + file));
        }
        QCOMPARE(readAllOf(box.at(QStringLiteral("@/data/Manual.htm"))), "my own notes");
    }

    void help()
    {
        Sandbox box;
        box.writeFile(XdgConfig, box.at(QStringLiteral("@/from-config")).toUtf8());
        QProcess launcher;
        // /bin/false would end with exit code 1, so the 0 expected below also shows that the
        // program was not started.
        box.run({"--help", "/bin/false"}, {"XDG_CONFIG_HOME=@/xdg-config"}, launcher);
        QCOMPARE(launcher.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(launcher.readAllStandardOutput());
        // The last text spans a line break, so the folder in force and the place it was set must
        // be printed together.
        for (const QString &part :
             {QStringLiteral("--data-folder DIR"), QStringLiteral("TRESMORA_DATA_FOLDER"),
              box.at(XdgConfig), box.at(QStringLiteral("@/home/.local/share/tresmora")),
              box.at(QStringLiteral("The data folder now is @/from-config\n(from the file "
                                    "@/xdg-config/tresmora/data-folder)."))})
            QVERIFY2(out.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + out));
        // Asking for help must not create the folder it reports.
        QVERIFY(!QFileInfo::exists(box.at(QStringLiteral("@/from-config"))));
    }

    void refused_data()
    {
        // Mistakes on the command line give exit code 2; a folder or config file that cannot be
        // used gives 1. The messages are beginnings only, as refused() compares with startsWith().
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"--data-dir", "@/x"} << 2
            << "tresmora-launch: unknown option '--data-dir'\nTry 'tresmora-launch --help'";
        QTest::newRow("option without folder")
            << QStringList{"--data-folder"} << 2
            << "tresmora-launch: option '--data-folder' needs a folder";
        QTest::newRow("option with empty folder")
            << QStringList{"--data-folder="} << 2
            << "tresmora-launch: option '--data-folder' needs a folder";
        // The launcher takes one program and no arguments for it, so the second name is refused
        // and not passed on.
        QTest::newRow("two programs") << QStringList{"/bin/pwd", "/bin/true"} << 2
                                      << "tresmora-launch: unexpected argument '/bin/true'";
        QTest::newRow("folder is a file")
            << QStringList{"--data-folder", "@/home/.bashrc", "/bin/pwd"} << 1
            << "tresmora-launch: the data folder @/home/.bashrc (from the option --data-folder) "
               "is not a folder";
        // Names no folder by option or environment, so the launcher gets as far as the config
        // file, in whose place refused() puts a folder.
        QTest::newRow("config file unreadable")
            << QStringList{"/bin/pwd"} << 1
            << "tresmora-launch: cannot read @/home/.config/tresmora/data-folder; the data folder "
               "cannot be chosen";
    }

    // Nothing is started and no folder is made when the launcher refuses.
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Sandbox box;
        // Serves the row "folder is a file", but is made for all rows.
        box.writeFile(QStringLiteral("@/home/.bashrc"), "");
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir().mkpath(box.at(HomeConfig)));
        QProcess launcher;
        box.run(args, {}, launcher);
        QCOMPARE(launcher.exitCode(), exitCode);
        const QString err = QString::fromLocal8Bit(launcher.readAllStandardError());
        QVERIFY2(err.startsWith(box.at(message)), qPrintable(err));
        // pwd would have printed its folder, so empty output shows that it did not run.
        QCOMPARE(launcher.readAllStandardOutput(), QByteArray());
        // The default folder would be @/home/.local/share/tresmora. Checking its topmost new
        // parent also catches one made only in part.
        QVERIFY(!QFileInfo::exists(box.at(QStringLiteral("@/home/.local"))));
    }
};

// Needs no display: the test has only a QCoreApplication. The .moc file is included because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
