/*
 * Drives the main window through the events that lock it without a menu command, such as desktop
 * signals on a private D-Bus daemon, idle time and hiding to the tray, and then through the ways
 * back in. A test builds a MainWindow fixture, writes the options file where it needs one, then
 * calls start(), which shows the window and waits until it listens. After the trigger it waits for
 * locked() and looks at the window or at the file on disk. Answers to password prompts are queued
 * on the fixture's dialogs, so they have to be set before the step that opens the prompt.
 */
#include "mainwindow.h"

#include "platform/desktopsignals.h"
#include "platform/singleinstance.h"
#include "support/privatebus.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

using namespace DesktopNames;

namespace
{

// The options file as a user or another test would write it, read as at a start.
void writeSettings(MainWindow &m, const QByteArray &security)
{
    // The section header is put in front here, so callers pass bare "key=value" lines.
    QVERIFY(writeAllTo(m.platform.settings.path(), "[Security]\n" + security));
    // The fixture already holds settings from before this write, so they are built again from the
    // same path. The tests do this before start(), while the options can still take effect as at a
    // launch.
    m.platform.settings = UserSettings(m.platform.settings.path());
}

// The window shown as at a start, listening on the private bus for both the system's and the
// session's signals.
void start(MainWindow &m, PrivateBus &bus)
{
    QVERIFY2(bus.running(), "dbus-daemon did not start");
    // One listener stands in for both buses, so a single private daemon carries the system's and
    // the session's signals. Logind and SessionPath are the same names that the sleep and session
    // rows send from.
    m.window->setDesktopBuses(DesktopBuses{bus.listener(), bus.listener(), Logind, SessionPath});
    m.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
    // D-Bus does not keep a signal for a late subscriber. One sent before the window listens would
    // be lost, and the test would wait in vain for the lock.
    QTRY_VERIFY(m.window->hearsDesktop());
}

void unlockWith(MainWindow &m, const QString &typed)
{
    // The answer is queued first, because triggering the action brings up the prompt that takes
    // it.
    m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
    m.ui().mnuUnlock->trigger();
}

// Gives the whole line with its closing bracket, such as "<Login=me@screen>", or an empty array if
// no line starts that way.
QByteArray firstLoginOnDisk(const MainWindow &m)
{
    for (const QByteArray &line : m.fileLines()) {
        if (line.startsWith("<Login="))
            return line;
    }
    return {};
}

// The service is the bus name to send from; the path, interface and name address the signal
// itself.
struct DesktopSignal {
    QString service;
    QString path;
    QString interface;
    QString name;
    QVariantList arguments;
};

void send(PrivateBus &bus, const DesktopSignal &s)
{
    // The name is taken before the signal goes out, so that it comes from the service it claims to
    // be from. The pause leaves time for the change of owner to get round the bus.
    QVERIFY(bus.own(s.service));
    QTest::qWait(200);
    QVERIFY(bus.emitSignal(s.path, s.interface, s.name, s.arguments));
}

} // namespace

// Lets a DesktopSignal travel in a QVariant as a test column. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(DesktopSignal)

// The lock's triggers on a desktop: the screen locking and the computer sleeping (signals on a
// private bus), the idle time and the hiding to the tray (set in the options file), the tray
// while locked and another start.
class TestLockDesktop : public QObject
{
    Q_OBJECT

private slots:
    void screenLockOrSleepLocks_data()
    {
        QTest::addColumn<DesktopSignal>("signal");
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("locks");
        const DesktopSignal screenSaver{
            ScreenSaver, ScreenSaverPath, ScreenSaver, "ActiveChanged", {true}};
        const DesktopSignal gnome{
            GnomeScreenSaver, GnomeScreenSaverPath, GnomeScreenSaver, "ActiveChanged", {true}};
        // Lock has no argument and comes from the session's path; the sleep signal comes from the
        // manager's path, and its true means that sleep is about to begin.
        const DesktopSignal session{Logind, SessionPath, LogindSession, "Lock", {}};
        const DesktopSignal sleep{Logind, LogindPath, LogindManager, "PrepareForSleep", {true}};
        QTest::newRow("screen saver") << screenSaver << true << true;
        QTest::newRow("GNOME screen saver") << gnome << true << true;
        QTest::newRow("session locked") << session << true << true;
        QTest::newRow("going to sleep") << sleep << true << true;
        // These send the same signals as the rows above, so that the option alone makes the
        // difference.
        QTest::newRow("screen saver, option off") << screenSaver << false << false;
        QTest::newRow("going to sleep, option off") << sleep << false << false;
    }

    void screenLockOrSleepLocks()
    {
        QFETCH(DesktopSignal, signal);
        QFETCH(bool, option);
        QFETCH(bool, locks);
        PrivateBus bus;
        MainWindow m;
        // The option is written out in both cases, so no row depends on its default.
        writeSettings(m, option ? "LockOnScreenLock=true\n" : "LockOnScreenLock=false\n");
        start(m, bus);
        m.select(m.item(0, 0));
        send(bus, signal);
        if (locks) {
            QTRY_VERIFY(m.window->locked());
            QVERIFY(m.showsOnlyLocked());
            QCOMPARE(m.tree().topLevelItemCount(), 0);
        } else {
            // There is no change to wait for here, so the signal gets a fixed 400 ms to arrive
            // before the window is checked.
            QTest::qWait(400);
            QVERIFY(!m.window->locked());
        }
    }

    // A pending edit that commits cleanly is saved before the lock; a refused one does not hold
    // it back: it comes back into the panel after the unlock, and nothing half-typed is stored.
    void pendingEditAtAScreenLock()
    {
        PrivateBus bus;
        MainWindow m;
        // No options are written in this test, so the locks below also show that LockOnScreenLock
        // is on by default.
        start(m, bus);
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        m.ui().edtLogin->setText(QStringLiteral("me@screen"));
        send(bus, {ScreenSaver, ScreenSaverPath, ScreenSaver, "ActiveChanged", {true}});
        QTRY_VERIFY(m.window->locked());
        // The file is read only after the lock has been seen, as the save comes before it.
        QCOMPARE(firstLoginOnDisk(m), "<Login=me@screen>");

        unlockWith(m, MainWindow::Password);
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        // An empty login is refused, so the lock goes ahead without storing it and the file keeps
        // me@screen from the first round.
        m.ui().edtLogin->clear();
        // The bus name is still owned from send() above, so the signal can go out directly.
        QVERIFY(bus.emitSignal(ScreenSaverPath, ScreenSaver, "ActiveChanged", {true}));
        QTRY_VERIFY(m.window->locked());
        QVERIFY(m.showsOnlyLocked());
        QCOMPARE(firstLoginOnDisk(m), "<Login=me@screen>");

        unlockWith(m, MainWindow::Password);
        QTRY_VERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        // Empty, not me@screen: the panel shows the unfinished edit again rather than the stored
        // record.
        QCOMPARE(m.ui().edtLogin->text(), "");
        QTest::keyClicks(m.ui().edtLogin, QStringLiteral("me@back"));
        QTest::mouseClick(m.ui().btnChg, Qt::LeftButton);
        QCOMPARE(firstLoginOnDisk(m), "<Login=me@back>");
    }

    // Each automatic lock saves an edit in progress that can be stored before it locks.
    void pendingEditAtEachAutomaticLock_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("idle time") << "idle";
        QTest::newRow("hiding to the tray") << "hide";
        QTest::newRow("going to sleep") << "sleep";
        QTest::newRow("session locked") << "session";
    }

    void pendingEditAtEachAutomaticLock()
    {
        QFETCH(QString, trigger);
        if (trigger == u"hide" && !QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("no system tray on this desktop");
        PrivateBus bus;
        MainWindow m;
        // Idle time and hiding need an option set; the two signal triggers work with the defaults.
        if (trigger == u"idle")
            writeSettings(m, "LockAfterIdleSeconds=2\n");
        if (trigger == u"hide")
            writeSettings(m, "LockOnHide=true\n");
        start(m, bus);
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        // The login carries the trigger's name, so the idle row must end with "<Login=me@idle>" on
        // disk.
        m.ui().edtLogin->setText(QStringLiteral("me@") + trigger);
        if (trigger == u"hide")
            m.window->showMinimized();
        if (trigger == u"sleep")
            send(bus, {Logind, LogindPath, LogindManager, "PrepareForSleep", {true}});
        if (trigger == u"session")
            send(bus, {Logind, SessionPath, LogindSession, "Lock", {}});
        // The idle row sends nothing and just waits here, so the timeout has to be well over its 2
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m.window->locked(), 6000);
        QCOMPARE(firstLoginOnDisk(m), "<Login=me@" + trigger.toUtf8() + '>');
    }

    void idleTimeFromTheOptionsFile()
    {
        PrivateBus bus;
        MainWindow m;
        writeSettings(m, "LockAfterIdleSeconds=2\n");
        start(m, bus);
        m.select(m.item(0, 0));
        // Input keeps it open.
        for (int i = 0; i < 5; ++i) {
            // Five rounds of 500 ms make 2.5 s, longer than the 2 s limit, so without the key
            // presses the window would be locked by the check after the loop. Down and Up together
            // bring the selection back.
            QTest::qWait(500);
            QTest::keyClick(&m.tree(), Qt::Key_Down);
            QTest::keyClick(&m.tree(), Qt::Key_Up);
        }
        QVERIFY(!m.window->locked());
        // With no more input the 2 s now run out, well within the 5 s allowed.
        QTRY_VERIFY_WITH_TIMEOUT(m.window->locked(), 5000);
        QVERIFY(m.showsOnlyLocked());
    }

    void clipboardTimeFromTheOptionsFile()
    {
        PrivateBus bus;
        MainWindow m;
        writeSettings(m, "ClearClipboardSeconds=5\n");
        start(m, bus);
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().btnPwCpy, Qt::LeftButton);
        QCOMPARE(m.platform.clipboard.text(), "s3cret");
        // At about 4 s of the 5 the password must still be there; the wait after it allows until
        // about 7 s for it to go. The lock is not involved, as the last check shows.
        QTest::qWait(4000);
        QCOMPARE(m.platform.clipboard.text(), "s3cret");
        QTRY_VERIFY_WITH_TIMEOUT(m.platform.clipboard.text().isEmpty(), 3000);
        QVERIFY(!m.window->locked());
    }

    void hidingToTheTray()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("no system tray on this desktop");
        PrivateBus bus;
        MainWindow m;
        writeSettings(m, "LockOnHide=true\n");
        start(m, bus);
        // Minimizing ends with the window hidden rather than minimized, hence the check of
        // isVisible() below.
        m.window->showMinimized();
        QTRY_VERIFY(m.window->locked());
        QVERIFY(!m.window->isVisible());
    }

    // While locked the tray offers Unlock and Exit Application; a left press on the icon and the
    // menu's Unlock ask for the password.
    void trayWhileLocked()
    {
        PrivateBus bus;
        MainWindow m;
        start(m, bus);
        m.ui().mnuLock->trigger();
        QVERIFY(m.window->locked());
        QStringList entries;
        for (QAction *action : m.window->trayMenu()->actions())
            entries << action->text();
        // The empty entry is the separator, whose action has no text.
        QCOMPARE(entries, (QStringList{"Unlock", "", "Exit Application"}));
        QCOMPARE(m.window->trayIcon()->toolTip(), "Tresmora (locked)");

        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       QString());
        // The signal is emitted by hand, so this test needs no system tray and has no skip. An
        // empty answer leaves the window locked without a message; pending() at 0 shows that the
        // prompt did come up.
        emit m.window->trayIcon()->activated(QSystemTrayIcon::Trigger);
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);
        QVERIFY(m.window->locked());

        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       QStringLiteral("wrong"));
        m.platform.dialogs.expectMessage(StartupText::Incorrect());
        // The first entry is Unlock, as the list compared above shows.
        m.window->trayMenu()->actions().first()->trigger();
        QVERIFY(m.window->locked());

        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        emit m.window->trayIcon()->activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(!m.window->locked());
        QTRY_VERIFY(m.window->isVisible() && !m.window->isMinimized());
        QCOMPARE(m.tree().topLevelItemCount(), 2);
    }

    // Another start of the program while locked brings up the running one's unlock box.
    void secondStartWhileLocked()
    {
        PrivateBus bus;
        MainWindow m;
        start(m, bus);
        // Both instances are made on the fixture's directory, which is what lets the second find
        // the first. The first has to claim it before the second tries.
        SingleInstance running(m.dir.path());
        QVERIFY(running.claim());
        // As the program's main() ties them.
        QObject::connect(&running, &SingleInstance::showRequested, m.window.get(),
                         &TfrmMain::showFromAnotherStart);
        m.ui().mnuLock->trigger();
        QVERIFY(m.window->locked());

        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        SingleInstance second(m.dir.path());
        QVERIFY(!second.claim());
        QVERIFY(second.wakeRunning());
        QTRY_VERIFY(!m.window->locked());
        // The queued password was used, so the unlock did come through the prompt.
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }
};

QTEST_MAIN(TestLockDesktop)
#include "tst_lockdesktop.moc"
