#include "app/displaycheck.h"

#include <QTest>

// Which platform can show a window, decided from the environment and the installed plug-ins.
class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QStringList>("env");      // NAME=value
        QTest::addColumn<bool>("platformGiven");   // -platform on the command line
        QTest::addColumn<QStringList>("plugins");  // installed platform plug-ins
        QTest::addColumn<QByteArray>("platforms"); // QT_QPA_PLATFORM set for the start
        QTest::addColumn<QString>("problem");      // a part of the message, or empty

        const QStringList both{"xcb", "wayland"};
        const QStringList xcbOnly{"xcb"};
        QTest::newRow("X11 session")
            << QStringList{"DISPLAY=:0"} << false << xcbOnly << QByteArray() << "";
        QTest::newRow("Wayland session with the plug-in")
            << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false << both << QByteArray() << "";
        QTest::newRow("Wayland with Xwayland and the plug-in")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland"}
            << false << both << QByteArray() << "";
        QTest::newRow("Wayland with Xwayland, no plug-in: through X")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland"}
            << false << xcbOnly << QByteArray("xcb") << "";
        QTest::newRow("Wayland only, no plug-in")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"} << false
            << xcbOnly << QByteArray() << "Install the package qt6-wayland";
        QTest::newRow("no display")
            << QStringList{} << false << both << QByteArray() << "there is no display";
        QTest::newRow("X11 without its plug-in")
            << QStringList{"DISPLAY=:0"} << false << QStringList{"wayland"} << QByteArray()
            << "X11 platform plug-in is not installed";
        QTest::newRow("QT_QPA_PLATFORM is the user's")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << false << QStringList{} << QByteArray()
            << "";
        QTest::newRow("-platform is the user's") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true
                                                 << QStringList{} << QByteArray() << "";
    }

    void check()
    {
        QFETCH(QStringList, env);
        QFETCH(bool, platformGiven);
        QFETCH(QStringList, plugins);
        QFETCH(QByteArray, platforms);
        QFETCH(QString, problem);
        QProcessEnvironment environment;
        for (const QString &pair : env)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        const DisplayCheck result =
            checkDisplay(environment, platformGiven,
                         [&](const QString &name) { return plugins.contains(name); });
        QCOMPARE(result.platforms, platforms);
        if (problem.isEmpty())
            QCOMPARE(result.problem, QString());
        else
            QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
    }

    void installedPluginsAreFound()
    {
        // The offscreen plug-in that every test runs on is installed beside the others.
        QVERIFY(platformPluginInstalled(QStringLiteral("offscreen")));
        QVERIFY(!platformPluginInstalled(QStringLiteral("no-such-platform")));
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
