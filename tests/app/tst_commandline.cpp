#include "app/commandline.h"
#include "testdir.h"
#include "version.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

// The program's options, read before any window or data file is touched.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("textHolds");

        const QString version = QStringLiteral("Tresmora %1\n").arg(ProgramVersion);
        QTest::newRow("no options") << QStringList{} << Action::Start << 0 << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << 0 << version;
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << 0
                                << "Usage: tresmora [options]";
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << 0 << "--version";
        QTest::newRow("help wins over version")
            << QStringList{"--version", "--help"} << Action::Help << 0 << "--help";
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << Action::Wrong << 2
            << "tresmora: Unknown option 'frobnicate'.\nTry 'tresmora --help'";
        QTest::newRow("unknown option beside help")
            << QStringList{"--help", "--frobnicate"} << Action::Wrong << 2
            << "Unknown option 'frobnicate'.";
        QTest::newRow("short options are not bundled")
            << QStringList{"-hv"} << Action::Wrong << 2 << "Unknown option 'hv'.";
        QTest::newRow("argument") << QStringList{"Info.trm"} << Action::Wrong << 2
                                  << "Unexpected argument 'Info.trm'.";
        QTest::newRow("argument after --")
            << QStringList{"--", "--help"} << Action::Wrong << 2 << "Unexpected argument '--help'.";
        QTest::newRow("value missing")
            << QStringList{"-platform"} << Action::Wrong << 2 << "Missing value after '-platform'.";
        // What the application object takes for itself is not refused here.
        QTest::newRow("Qt's platform option")
            << QStringList{"-platform", "offscreen"} << Action::Start << 0 << "";
        QTest::newRow("Qt's option with =")
            << QStringList{"-style=Fusion", "--reverse"} << Action::Start << 0 << "";
        QTest::newRow("Qt's display option")
            << QStringList{"-display", ":1", "-qwindowtitle", "x"} << Action::Start << 0 << "";
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(int, exitCode);
        QFETCH(QString, textHolds);
        const CommandLine line = parseCommandLine(QStringList{"tresmora"} + args);
        QCOMPARE(line.action, action);
        QCOMPARE(line.exitCode, exitCode);
        QVERIFY2(line.text.contains(textHolds), qPrintable(line.text));
    }

    void helpHidesQtOptions()
    {
        const QString help = parseCommandLine({"tresmora", "--help"}).text;
        QVERIFY(help.contains("Info.trm"));
        QVERIFY(help.contains("tresmora-launch"));
        QVERIFY(!help.contains("platform"));
        QVERIFY(!help.contains("<executable_name>"));
    }

    // The built program, with no display to reach and in a folder of its own: it prints, ends,
    // and leaves the folder as it was.
    void program_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("locale");
        const QString english = QStringLiteral("C.UTF-8");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("Tresmora %1\n").arg(ProgramVersion) << ""
                                 << english;
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: tresmora [options]"
                              << "" << english;
        QTest::newRow("unknown option") << QStringList{"--data"} << 2 << ""
                                        << "tresmora: Unknown option 'data'." << english;
        // Without a display the program says so in its own words and ends, rather than Qt
        // aborting with a message about plug-ins.
        QTest::newRow("no display")
            << QStringList{} << 1 << ""
            << "tresmora: cannot show a window: there is no display" << english;
        // What is printed before any window speaks the user's language too, Qt's words in it
        // included.
        QTest::newRow("help in German")
            << QStringList{"--help"} << 0 << "Aufruf: tresmora [Optionen]"
            << ""
            << "de_DE.UTF-8";
        QTest::newRow("help's options in French")
            << QStringList{"--help"} << 0 << "Afficher la version et quitter."
            << ""
            << "fr_FR.UTF-8";
        QTest::newRow("unknown option in German") << QStringList{"--data"} << 2 << ""
                                                  << "'tresmora --help' zeigt mehr dazu."
                                                  << "de_DE.UTF-8";
        QTest::newRow("no display in German")
            << QStringList{} << 1 << ""
            << "tresmora: kann kein Fenster zeigen: Es gibt keine Anzeige"
            << "de_DE.UTF-8";
    }

    void program()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, locale);
        TestDir dir;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(TRESMORA_PROGRAM), args);
        QVERIFY(process.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.contains(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), {});
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
