#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Where the desktop's lock and sleep signals come from. The real ones are the system bus for
// logind and the session bus for the screen savers; tests put a private bus in both places.
struct DesktopBuses {
    QDBusConnection system{QString()};
    QDBusConnection session{QString()};
    QString logindService = QStringLiteral("org.freedesktop.login1");
    // The logind session object of this program's session; empty: found from XDG_SESSION_ID
    // or by asking logind.
    QString sessionPath;

    // The user's buses, each connected only when there is one to connect to: a missing bus is
    // not an error, and no bus is started for us.
    static DesktopBuses standard();
};

// Tells when the desktop locks its screen or the computer is about to sleep: logind's session
// Lock and the manager's PrepareForSleep(true), and ActiveChanged(true) of the screen savers,
// taken only from the owner of their names.
class DesktopSignals : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSignals(DesktopBuses buses, QObject *parent = nullptr);

    // Whether any bus is there to listen on.
    bool listening() const { return m_listening; }

signals:
    void screenLocked();

private slots:
    void sessionLocked();
    void prepareForSleep(bool sleeping);
    void activeChanged(bool active);

private:
    void listenToSession(const QString &path);

    DesktopBuses m_buses;
    bool m_listening = false;
};
