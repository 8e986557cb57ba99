#include "platform/desktopsignals.h"
#include "support/privatebus.h"

#include <QSignalSpy>
#include <QTest>

using namespace DesktopNames;

// The desktop's lock and sleep signals, sent on a private bus by the owner of each name.
class TestDesktopSignals : public QObject
{
    Q_OBJECT

private slots:
    void lockAndSleepSignals_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("locks");

        QTest::newRow("screen saver on") << ScreenSaver << ScreenSaverPath << ScreenSaver
                                         << "ActiveChanged" << QVariantList{true} << true;
        QTest::newRow("screen saver off") << ScreenSaver << ScreenSaverPath << ScreenSaver
                                          << "ActiveChanged" << QVariantList{false} << false;
        QTest::newRow("GNOME screen saver on")
            << GnomeScreenSaver << GnomeScreenSaverPath << GnomeScreenSaver << "ActiveChanged"
            << QVariantList{true} << true;
        QTest::newRow("session locked")
            << Logind << SessionPath << LogindSession << "Lock" << QVariantList{} << true;
        QTest::newRow("another session locked")
            << Logind << "/org/freedesktop/login1/session/_32" << LogindSession << "Lock"
            << QVariantList{} << false;
        QTest::newRow("going to sleep") << Logind << LogindPath << LogindManager
                                        << "PrepareForSleep" << QVariantList{true} << true;
        QTest::newRow("waking up") << Logind << LogindPath << LogindManager << "PrepareForSleep"
                                   << QVariantList{false} << false;
    }

    void lockAndSleepSignals()
    {
        QFETCH(QString, service);
        QFETCH(QString, path);
        QFETCH(QString, interface);
        QFETCH(QString, name);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, locks);

        PrivateBus bus;
        QVERIFY2(bus.running(), "dbus-daemon did not start");
        DesktopBuses buses{bus.listener(), bus.listener(), Logind, SessionPath};
        DesktopSignals desktop(buses);
        QVERIFY(desktop.listening());
        QSignalSpy locked(&desktop, &DesktopSignals::screenLocked);
        QVERIFY(bus.own(service));
        // The listener learns the new owner of the name before the signal comes.
        QTest::qWait(200);
        QVERIFY(bus.emitSignal(path, interface, name, arguments));
        if (locks) {
            QTRY_COMPARE(locked.size(), 1);
        } else {
            QTest::qWait(300);
            QCOMPARE(locked.size(), 0);
        }
    }

    // Anyone on the bus can send a signal; only the owner of the name is listened to.
    void signalFromAnotherSenderIsIgnored()
    {
        PrivateBus bus;
        QVERIFY2(bus.running(), "dbus-daemon did not start");
        DesktopBuses buses{bus.listener(), bus.listener(), Logind, SessionPath};
        DesktopSignals desktop(buses);
        QSignalSpy locked(&desktop, &DesktopSignals::screenLocked);
        QVERIFY(bus.emitSignal(ScreenSaverPath, ScreenSaver, "ActiveChanged", {true}));
        QVERIFY(bus.emitSignal(LogindPath, LogindManager, "PrepareForSleep", {true}));
        QTest::qWait(300);
        QCOMPARE(locked.size(), 0);
    }

    void noBusIsNoError()
    {
        DesktopSignals desktop(DesktopBuses{});
        QVERIFY(!desktop.listening());
    }
};

QTEST_MAIN(TestDesktopSignals)
#include "tst_desktopsignals.moc"
