#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QTest>

// A D-Bus daemon of the test's own (dbus-daemon --session), ended with the object, and a second
// connection to it that plays the desktop: it takes the names of the screen savers and of logind
// and sends their signals from there.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_desktop = QDBusConnection::connectToBus(m_address, QStringLiteral("test-desktop"));
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("test-desktop"));
        for (const QString &name : std::as_const(m_listeners))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool running() const { return m_desktop.isConnected(); }
    // A connection for the program's side.
    QDBusConnection listener()
    {
        const QString name = QStringLiteral("test-listener-%1").arg(m_listeners.size());
        m_listeners << name;
        return QDBusConnection::connectToBus(m_address, name);
    }
    QDBusConnection &desktop() { return m_desktop; }

    bool own(const QString &service) { return m_desktop.registerService(service); }
    bool emitSignal(const QString &path, const QString &interface, const QString &name,
                    const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
        message.setArguments(arguments);
        return m_desktop.send(message);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QDBusConnection m_desktop{QString()};
    QStringList m_listeners;
};

namespace DesktopNames
{
inline const QString ScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
inline const QString ScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
inline const QString GnomeScreenSaver = QStringLiteral("org.gnome.ScreenSaver");
inline const QString GnomeScreenSaverPath = QStringLiteral("/org/gnome/ScreenSaver");
inline const QString Logind = QStringLiteral("org.freedesktop.login1");
inline const QString LogindPath = QStringLiteral("/org/freedesktop/login1");
inline const QString LogindManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString LogindSession = QStringLiteral("org.freedesktop.login1.Session");
inline const QString SessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");
} // namespace DesktopNames
