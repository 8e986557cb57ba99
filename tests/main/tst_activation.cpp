// A second start on Wayland brings the running window forward with the activation token its
// launcher gave it, under sway, which honours such tokens and tells which window has the focus.
#include "mainwindow.h"

#include "platform/singleinstance.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace
{
// Set in the environment of this test run again as another program with a window of its own.
const char *const OtherProgram = "TST_ACTIVATION_OTHER_PROGRAM";

// The process whose window has the focus, as the compositor says; 0 for none.
qint64 focusedProcess()
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0)
        return 0;
    QList<QJsonObject> nodes{QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object()};
    while (!nodes.isEmpty()) {
        const QJsonObject node = nodes.takeLast();
        if (node.value(QStringLiteral("focused")).toBool())
            return node.value(QStringLiteral("pid")).toInteger();
        for (const QString &children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
            for (const QJsonValue &child : node.value(children).toArray())
                nodes << child.toObject();
    }
    return 0;
}

// What a launcher asks the compositor for before it starts a program.
QByteArray activationToken()
{
    QProcess tool;
    tool.start(QStringLiteral(ACTIVATION_TOKEN_TOOL), QStringList());
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput().trimmed();
}
} // namespace

class TestActivation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
            qEnvironmentVariableIsEmpty("SWAYSOCK"))
            QSKIP("runs on sway, through tests/wayland/run-on-sway.sh");
    }

    // The window, open or locked, is behind another program's window when the user starts the
    // program again from a launcher; it comes to the front with the launcher's token, and the
    // second start ends without a box of its own.
    void secondStartBringsTheWindowForward_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("open") << false;
        QTest::newRow("locked") << true;
    }

    void secondStartBringsTheWindowForward()
    {
        QFETCH(bool, locked);
        MainWindow m;
        SingleInstance running(m.dir.path());
        QVERIFY(running.claim());
        // As the program's main() ties them.
        QObject::connect(&running, &SingleInstance::showRequested, m.window.get(),
                         &TfrmMain::showFromAnotherStart);
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), QCoreApplication::applicationPid(), 10000);
        if (locked) {
            m.ui().mnuLock->trigger();
            QVERIFY(m.window->locked());
            QVERIFY(m.showsOnlyLocked());
            // The second start's request to show opens the password box over the window.
            m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                           MainWindow::Password);
        }

        QProcess other;
        startOtherProgram(other);
        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), other.processId(), 10000);
        QTRY_VERIFY(QGuiApplication::focusWindow() == nullptr);

        const QByteArray token = activationToken();
        QVERIFY2(!token.isEmpty(), "the compositor gave no activation token");
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m.dir.file(QStringLiteral("config")));
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(m.dir.path());
        second.start(QStringLiteral(TRESMORA_PROGRAM), QStringList());
        QVERIFY(second.waitForStarted());
        // A box would keep it waiting; this window keeps serving events meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), QCoreApplication::applicationPid(), 10000);
        QTRY_COMPARE(QGuiApplication::focusWindow(), m.window->windowHandle());
        if (locked)
            QTRY_VERIFY(!m.window->locked());
        QCOMPARE(m.platform.dialogs.pending(), 0);
        stop(other);
    }

    // Without a token the compositor keeps the focus where it is, whatever the window asks: the
    // case where the second start says where the window is instead.
    void withoutATokenTheFocusStays()
    {
        MainWindow m;
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), QCoreApplication::applicationPid(), 10000);
        QProcess other;
        startOtherProgram(other);
        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), other.processId(), 10000);

        m.window->showFromAnotherStart({});
        QTest::qWait(500);
        QCOMPARE(focusedProcess(), other.processId());
        stop(other);
    }

private:
    static void startOtherProgram(QProcess &other)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(OtherProgram), QStringLiteral("1"));
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(other.waitForStarted());
    }

    static void stop(QProcess &other)
    {
        other.kill();
        other.waitForFinished();
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(OtherProgram)) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Another program"));
        window.resize(400, 300);
        window.show();
        return app.exec();
    }
    TestActivation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_activation.moc"
