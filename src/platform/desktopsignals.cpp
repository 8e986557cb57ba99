#include "platform/desktopsignals.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

#include <unistd.h>

namespace
{
const QString LogindManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString LogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString LogindSession = QStringLiteral("org.freedesktop.login1.Session");
const QString ScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString GnomeScreenSaverPath = QStringLiteral("/org/gnome/ScreenSaver");

// logind's object path of a session id: bytes other than letters and digits, and a leading
// digit, become _ and two hex digits.
QString sessionPathOf(const QString &id)
{
    QString path = QStringLiteral("/org/freedesktop/login1/session/");
    const QByteArray bytes = id.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || (digit && i > 0))
            path += QLatin1Char(c);
        else
            path += QStringLiteral("_%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return path;
}

QDBusConnection connectIfThere(QDBusConnection::BusType type, const QString &address,
                               const QString &name)
{
    if (address.isEmpty())
        return QDBusConnection(QString());
    return type == QDBusConnection::SystemBus ? QDBusConnection::systemBus()
                                              : QDBusConnection::connectToBus(address, name);
}
} // namespace

DesktopBuses DesktopBuses::standard()
{
    DesktopBuses buses;
    // Without these, libdbus would try to start a bus of its own for a session that has none.
    QString system = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (system.isEmpty() && QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")))
        system = QStringLiteral("unix:path=/run/dbus/system_bus_socket");
    QString session = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (session.isEmpty() && !runtime.isEmpty() &&
        QFileInfo::exists(runtime + QStringLiteral("/bus")))
        session = QStringLiteral("unix:path=%1/bus").arg(runtime);
    buses.system = connectIfThere(QDBusConnection::SystemBus, system, QString());
    buses.session =
        connectIfThere(QDBusConnection::SessionBus, session, QStringLiteral("tresmora-session"));
    return buses;
}

// Qt 6.4's D-Bus signal connections take the slot by its signature only.
DesktopSignals::DesktopSignals(DesktopBuses buses, QObject *parent)
    : QObject(parent), m_buses(std::move(buses))
{
    QDBusConnection &system = m_buses.system;
    if (system.isConnected()) {
        m_listening = true;
        system.connect(m_buses.logindService, LogindManagerPath, LogindManager,
                       QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        if (!m_buses.sessionPath.isEmpty()) {
            listenToSession(m_buses.sessionPath);
        } else if (const QString id = qEnvironmentVariable("XDG_SESSION_ID"); !id.isEmpty()) {
            listenToSession(sessionPathOf(id));
        } else {
            const QDBusMessage ask =
                QDBusMessage::createMethodCall(m_buses.logindService, LogindManagerPath,
                                               LogindManager, QStringLiteral("GetSessionByPID"));
            auto *watcher = new QDBusPendingCallWatcher(
                system.asyncCall(QDBusMessage(ask) << quint32(getpid())), this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this](QDBusPendingCallWatcher *call) {
                        const QDBusPendingReply<QDBusObjectPath> reply = *call;
                        if (reply.isValid())
                            listenToSession(reply.value().path());
                        call->deleteLater();
                    });
        }
    }
    QDBusConnection &session = m_buses.session;
    if (session.isConnected()) {
        m_listening = true;
        session.connect(QStringLiteral("org.freedesktop.ScreenSaver"), ScreenSaverPath,
                        QStringLiteral("org.freedesktop.ScreenSaver"),
                        QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
        session.connect(QStringLiteral("org.gnome.ScreenSaver"), GnomeScreenSaverPath,
                        QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("ActiveChanged"),
                        this, SLOT(activeChanged(bool)));
    }
}

void DesktopSignals::listenToSession(const QString &path)
{
    m_buses.system.connect(m_buses.logindService, path, LogindSession, QStringLiteral("Lock"), this,
                           SLOT(sessionLocked()));
}

void DesktopSignals::sessionLocked()
{
    emit screenLocked();
}

void DesktopSignals::prepareForSleep(bool sleeping)
{
    if (sleeping)
        emit screenLocked();
}

void DesktopSignals::activeChanged(bool active)
{
    if (active)
        emit screenLocked();
}
