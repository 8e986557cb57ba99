#include "syncwindow.h"

#include <QProcess>
#include <QTest>

// The command line and the window on one data folder: a change made by tresmora-cli reaches the
// running window as another writer's does, and the window's own save keeps it.
class TestCliWindow : public QObject
{
    Q_OBJECT

    static int runCli(const QStringList &arguments, const QByteArray &input)
    {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TRESMORA_DATA_FOLDER"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(TRESMORA_CLI),
                  QStringList{QStringLiteral("--data-folder"), QDir::currentPath(),
                              QStringLiteral("--password-stdin")} +
                      arguments);
        cli.write(input);
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000))
            return -1;
        if (!cli.readAllStandardError().isEmpty())
            return -2;
        return cli.exitCode();
    }

private slots:
    void anItemAddedByTheCommandLineIsShownAndKept()
    {
        MainWindow m;
        const QStringList before = shown(m);
        QCOMPARE(runCli({QStringLiteral("add"), QStringLiteral("Mail/From the terminal"),
                         QStringLiteral("--login"), QStringLiteral("cli")},
                        "secret\nfresh\n"),
                 0);
        QStringList expected = before;
        expected.insert(expected.indexOf(QStringLiteral("Mail")) + 1 + m.group(0)->childCount(),
                        QStringLiteral("  From the terminal"));
        QTRY_COMPARE(shown(m), expected);

        // A second change while the window shows the first: both shown, and kept after the
        // window closes.
        QCOMPARE(runCli({QStringLiteral("mkgroup"), QStringLiteral("Later")}, "secret\n"), 0);
        QTRY_VERIFY(shown(m).contains(QStringLiteral("Later")));
        m.window->close();
        const QByteArrayList lines = m.fileLines();
        QVERIFY(lines.contains("<Title=From the terminal>"));
        QVERIFY(lines.contains("<Group=Later>"));
    }
};

QTEST_MAIN(TestCliWindow)
#include "tst_cliwindow.moc"
