#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>

class Dialogs;
class QSocketNotifier;

// One running program per data folder on this computer: a second one would rewrite the same files
// from stale tables. (On other computers sharing the folder through a sync tool, programs run
// side by side; the record file's own checks keep their changes.) The first holds a lock file in
// the user's runtime folder, named after the data folder, and listens on a local socket; a later
// start finds the lock taken and asks the first, through the socket, to show its window. Only a
// peer of the same user is listened to. The later start may send the activation token its
// launcher gave it, so that the first can come forward where the desktop asks for one (Wayland);
// a start that sends nothing is a plain request to show.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Where the lock for a data folder is kept.
    static QString lockPath(const QString &folder);

    // True when this is the only running program for the folder; it then listens for others.
    bool claim();
    // True for what may be handed over as an activation token: visible ASCII, short.
    static bool isActivationToken(const QByteArray &token);

    // A connection to the running program, or -1 when it cannot be reached; the caller closes it.
    int connectToRunning() const;
    // Asks the running program to show itself, handing it the activation token given; false
    // when it could not be reached.
    bool wakeRunning(const QByteArray &activationToken = {}) const;
    // What a later start does: wakes the running program, whose window coming back is the whole
    // answer, and tells the user only when it could not be reached (then nothing comes back),
    // or, given whereItIs, where the desktop does not let a program bring its window forward:
    // unless an activation token went along, with which the desktop lets the window come.
    void handOverToRunning(Dialogs &dialogs, const QByteArray &activationToken,
                           const QString &whereItIs = {}) const;

signals:
    // Another start asked this program to show itself; activationToken is the one it handed
    // over, or empty.
    void showRequested(const QByteArray &activationToken);

private:
    void acceptPeers();
    void readPeer(int peer);

    QByteArray m_socketName;
    QLockFile m_lock;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
};
