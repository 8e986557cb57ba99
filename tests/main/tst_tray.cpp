/*
 * Drives the main window through its tray icon, tray menu, minimise and close, then reads the
 * result back from the window and from the recording platform objects (taskbar, clipboard, shell,
 * dialogs). Window visibility and the taskbar entry are separate states, so the tests set and
 * check both. Tray presses are emitted as signals on the icon object, which needs no real click.
 * What minimising does depends on the machine: two tests cover the cases with and without a system
 * tray, and the one that does not fit is skipped. Each test builds its own window, so no state
 * passes between them.
 */
#include "mainwindow.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace
{

// A relative name, so the file lands in the current working directory, which has to be the test's
// own by the time it is written.
const QString IconFile = QStringLiteral("tresIcon.ico");

// Size and pixel format are fixed so that two pictures can be compared with QCOMPARE and a pixel
// read at a known place. An icon without a picture gives a null image.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The state a minimise leaves where a tray can bring the window back: hidden, off the taskbar.
void hideToTray(MainWindow &m)
{
    m.window->hide();
    m.platform.taskbar.setEntryVisible(m.window.get(), false);
}

// Shows the window as the program does at its start.
void showWindow(const MainWindow &m)
{
    m.window->show();
    // Showing is asynchronous; without the wait a test could hide or minimise a window that the
    // window system has not put up yet.
    QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
}

} // namespace

// The tray icon and its menu, minimising, showing again and closing.
class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void trayMenuEntries()
    {
        MainWindow m;
        QSystemTrayIcon *icon = m.window->trayIcon();
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), "Tresmora");
        QCOMPARE(icon->contextMenu(), m.window->trayMenu());
        QVERIFY(!icon->icon().isNull());

        // The three lists run in parallel: index 1, for example, is the action named N2, with an
        // empty caption and the separator flag set. Comparing whole lists also catches an added,
        // missing or moved entry.
        QStringList names;
        QStringList captions;
        QList<bool> separators;
        for (QAction *action : m.window->trayMenu()->actions()) {
            names << action->objectName();
            captions << action->text();
            separators << action->isSeparator();
            // The window has not been shown and no selection made by the test, and in that state
            // even Show Application and the copy entries must be enabled.
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(names, (QStringList{"mnuShowApp", "N2", "mnuCopyLogin", "mnuCopyPw", "mnuGoURL",
                                     "N3", "mnuLock", "mnuExitApp"}));
        QCOMPARE(captions,
                 (QStringList{"Show Application", "", "Copy Current Login", "Copy Current Password",
                              "Go to Current URL", "", "Lock", "Exit Application"}));
        QCOMPARE(separators, (QList<bool>{false, true, false, false, false, true, false, false}));
    }

    void copyEntriesFollowTheSelection()
    {
        MainWindow m;
        // A group has no login, password or URL of its own, so the three entries that need an item
        // go off, while showing and exiting stay possible.
        m.select(m.group(0));
        for (QAction *a : {m.ui().mnuCopyLogin, m.ui().mnuCopyPw, m.ui().mnuGoURL})
            QVERIFY(!a->isEnabled());
        QVERIFY(m.ui().mnuShowApp->isEnabled());
        QVERIFY(m.ui().mnuExitApp->isEnabled());
        m.select(m.item(0, 0));
        for (QAction *a : {m.ui().mnuCopyLogin, m.ui().mnuCopyPw, m.ui().mnuGoURL})
            QVERIFY(a->isEnabled());
    }

    // Each row names an action and the full expected record: texts copied, whether the clipboard
    // is marked as holding a secret, and addresses opened. Only the password row expects the
    // secret mark, and the URL row expects nothing copied.
    void copyEntriesWorkWhileHidden_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QStringList>("opened");

        QTest::newRow("login") << "mnuCopyLogin" << QStringList{"me@home"} << false
                               << QStringList{};
        QTest::newRow("password") << "mnuCopyPw" << QStringList{"s3cret"} << true << QStringList{};
        QTest::newRow("URL") << "mnuGoURL" << QStringList{} << false
                             << QStringList{"https://mail.example"};
    }

    void copyEntriesWorkWhileHidden()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, copies);
        QFETCH(bool, secret);
        QFETCH(QStringList, opened);

        MainWindow m;
        showWindow(m);
        m.select(m.item(0, 0));
        // The copy takes the stored password, not the mask shown.
        QTest::keyClick(m.ui().cbShowPw, Qt::Key_Space);
        QCOMPARE(m.ui().lblPw->text(), "******");
        hideToTray(m);
        // The action may be a child of the menu or of the window, so both are searched. The check
        // that the menu lists it then proves that a user can reach it from the tray.
        auto *action = m.window->trayMenu()->findChild<QAction *>(entry);
        if (!action)
            action = m.window->findChild<QAction *>(entry);
        QVERIFY(action);
        QVERIFY(m.window->trayMenu()->actions().contains(action));
        action->trigger();

        QCOMPARE(m.platform.clipboard.copies(), copies);
        QCOMPARE(m.platform.clipboard.holdsSecret(), secret);
        QCOMPARE(m.platform.shell.opened(), opened);
        // Using an entry must not bring the window back as a side effect; both parts of the hidden
        // state are still in place.
        QVERIFY(!m.window->isVisible());
        QVERIFY(!m.platform.taskbar.isEntryVisible(m.window.get()));
    }

    void leftPressShowsTheHiddenWindow()
    {
        MainWindow m;
        showWindow(m);
        hideToTray(m);
        // Show Application mirrors the state: enabled while the window is hidden, disabled once
        // the press has brought it back.
        QVERIFY(m.ui().mnuShowApp->isEnabled());
        emit m.window->trayIcon()->activated(QSystemTrayIcon::Trigger);

        QVERIFY(m.window->isVisible());
        QVERIFY(!m.window->isMinimized());
        QVERIFY(m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(!m.ui().mnuShowApp->isEnabled());
    }

    // Here the window is on screen and only its taskbar entry is missing. The press has to restore
    // the entry without moving or resizing the window, hence the geometry taken before it.
    void leftPressOnAShownWindowOnlyShowsTheTaskbarEntry()
    {
        MainWindow m;
        showWindow(m);
        m.platform.taskbar.setEntryVisible(m.window.get(), false);
        const QRect place = m.window->geometry();
        emit m.window->trayIcon()->activated(QSystemTrayIcon::Trigger);

        QVERIFY(m.window->isVisible());
        QCOMPARE(m.window->geometry(), place);
        QVERIFY(m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(!m.ui().mnuShowApp->isEnabled());
    }

    void otherPressesDoNothing_data()
    {
        // The reason travels through the table as an int and is cast back to ActivationReason when
        // the signal is emitted.
        QTest::addColumn<int>("reason");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick);
        QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick);
        QTest::newRow("right button") << int(QSystemTrayIcon::Context);
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown);
    }

    // Starts from the hidden state, as a press that wrongly showed the window would go unnoticed
    // on a visible one.
    void otherPressesDoNothing()
    {
        QFETCH(int, reason);
        MainWindow m;
        showWindow(m);
        hideToTray(m);
        emit m.window->trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));

        QVERIFY(!m.window->isVisible());
        QVERIFY(!m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(m.ui().mnuShowApp->isEnabled());
    }

    void showApplicationBringsAMinimisedWindowBack()
    {
        MainWindow m;
        showWindow(m);
        m.window->showMinimized();
        QVERIFY(m.window->isMinimized());
        QVERIFY(m.ui().mnuShowApp->isEnabled());
        // The first entry is mnuShowApp, by the order that trayMenuEntries checks.
        m.window->trayMenu()->actions().first()->trigger();

        QVERIFY(m.window->isVisible());
        QVERIFY(!m.window->isMinimized());
        QVERIFY(m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(!m.ui().mnuShowApp->isEnabled());
    }

    // Without a tray to come back from, a minimised window stays reachable: it keeps its taskbar
    // entry and is not hidden.
    void withoutATrayMinimisingKeepsTheWindow()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("a system tray is available here");
        MainWindow m;
        showWindow(m);
        // Without a tray the taskbar entry is there from the start; with one it is absent until
        // the window is shown through Show Application, as the next test checks.
        QVERIFY(m.platform.taskbar.isEntryVisible(m.window.get()));
        m.ui().mnuShowApp->trigger();
        QVERIFY(!m.ui().mnuShowApp->isEnabled());

        m.window->showMinimized();
        // The checks below are that nothing happens, so pending events are run first; a hide
        // carried out late would otherwise be missed.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(m.window->isVisible());
        QVERIFY(m.window->isMinimized());
        QVERIFY(m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(m.ui().mnuShowApp->isEnabled());
    }

    void withATrayMinimisingHidesTheWindow()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("needs a system tray");
        MainWindow m;
        showWindow(m);
        QVERIFY(!m.platform.taskbar.isEntryVisible(m.window.get()));
        // Gives the window its taskbar entry, so that the later check sees the entry being taken
        // away and not one that was never there.
        m.ui().mnuShowApp->trigger();
        m.window->showMinimized();
        // Hiding may follow the minimise only after further events, so this polls until it has
        // happened; the checks after it rely on that.
        QTRY_VERIFY(!m.window->isVisible());
        QVERIFY(!m.platform.taskbar.isEntryVisible(m.window.get()));
        QVERIFY(m.ui().mnuShowApp->isEnabled());
        QVERIFY(m.window->trayIcon()->isVisible());
    }

    // The way is the object name of the action to trigger; the row without a name goes through the
    // window's own close(), as the title bar button does.
    void exits_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("File > Exit") << "mnuExit" << false;
        QTest::newRow("Exit Application") << "mnuExitApp" << false;
        QTest::newRow("Exit Application while hidden") << "mnuExitApp" << true;
        QTest::newRow("close button") << "" << false;
    }

    void exits()
    {
        QFETCH(QString, way);
        QFETCH(bool, hidden);

        MainWindow m;
        showWindow(m);
        if (hidden)
            hideToTray(m);
        // The spy has to be connected before the exit starts, or a signal sent during close()
        // would be lost.
        QSignalSpy closed(m.window.get(), &TfrmMain::closed);
        if (way.isEmpty())
            QVERIFY(m.window->close());
        else
            m.window->findChild<QAction *>(way)->trigger();

        // Exactly one signal is expected: an exit that closed the window twice would give two. The
        // wait allows for an action that closes it later.
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(!m.window->isVisible());
        // The window object is still owned by the fixture here, yet it must already have given up
        // its tray icon.
        QCOMPARE(m.window->trayIcon(), nullptr);
    }

    void trayPicture_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("own");

        // A real icon file is made in memory, in one plain colour, so that any inner pixel tells
        // whether this picture is the one shown.
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray ico;
        QBuffer buffer(&ico);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(red.save(&buffer, "ICO"));

        QTest::newRow("an icon beside the data") << ico << true;
        // A null array stands for no file at all. QByteArray("") is not null, so the last row does
        // write a file.
        QTest::newRow("no icon file") << QByteArray() << false;
        QTest::newRow("not an icon") << QByteArray("MZ not an icon at all\r\n") << false;
        QTest::newRow("empty file") << QByteArray("") << false;
    }

    // The program's working directory made here, so that the icon file is there before the start.
    void trayPicture()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, own);

        TestDir dir;
        if (!file.isNull())
            QVERIFY(writeAllTo(IconFile, file));
        // The entry password and the data file must be in place before the window is constructed,
        // because its start asks for the password and reads the data.
        QCOMPARE(WriteEntryPassword(MainWindow::Password.toUtf8()), WriteResult::Written);
        QVERIFY(writeAllTo(QStringLiteral("Info.trm"), scrambledFixture("two-groups.txt")));
        FakePlatform platform;
        // The answer is queued before the constructor runs, since the password prompt comes up
        // during it.
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                     MainWindow::Password);
        TfrmMain window(Platform{platform.dialogs, platform.shell, platform.clipboard,
                                 platform.taskbar, platform.settings});
        // Deleted before the picture is looked at: the icon must have been loaded during the start
        // and not depend on the file afterwards.
        QFile::remove(IconFile);

        QVERIFY(window.trayIcon());
        const QImage shown = imageOf(window.trayIcon()->icon());
        QVERIFY(!shown.isNull());
        if (own) {
            // The centre of the 32 by 32 picture, away from any edge effects of scaling.
            QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::red));
        } else {
            // Each unusable file must lead to the built-in picture. Both sides go through imageOf,
            // so they are rendered at the same size and format.
            QCOMPARE(shown, imageOf(QIcon(QStringLiteral(":/tresmora.svg"))));
        }
        // The password prompt is the only dialog logged: a missing or broken icon file must not
        // raise a message.
        QCOMPARE(platform.dialogs.log(), QStringList{"input: " + StartupText::Caption() + ": " +
                                                     StartupText::InputEntry()});
    }
};

// QTEST_MAIN creates the application object the windows need and runs the private slots; a slot
// ending in _data supplies the rows for the slot it is named after.
QTEST_MAIN(TestTray)
#include "tst_tray.moc"
