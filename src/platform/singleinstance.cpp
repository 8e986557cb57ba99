#include "platform/singleinstance.h"

#include "platform/dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// An abstract socket name (no file to clean up after a crash) for the folder and the user.
QByteArray socketNameFor(const QString &folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir(folder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return "tresmora-" + QByteArray::number(getuid()) + '-' + hash.toHex().left(16);
}

sockaddr_un addressOf(const QByteArray &name, socklen_t *length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path[0] stays NUL: the abstract namespace.
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    return address;
}

// Launchers' tokens are a few dozen characters; anything much longer is not one.
constexpr qsizetype MaxTokenLength = 512;
// A later start writes its token at once and ends; one that keeps the connection open longer is
// not waited for.
constexpr int PeerPatience = 2000; // milliseconds

// One later start's connection, read as its bytes arrive, so that a slow or silent peer never
// holds up the window. Calls done once, with what came or with nothing, and closes the peer.
class PeerRequest : public QObject
{
public:
    PeerRequest(int peer, QObject *parent, std::function<void(const QByteArray &)> done)
        : QObject(parent), m_peer(peer), m_done(std::move(done))
    {
        m_notifier = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PeerRequest::read);
        QTimer::singleShot(PeerPatience, this, [this] { finish({}); });
    }
    ~PeerRequest() override
    {
        delete m_notifier; // before its socket goes
        ::close(m_peer);
    }

private:
    void read()
    {
        char buffer[MaxTokenLength + 1];
        for (;;) {
            const ssize_t count = ::recv(m_peer, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0) {
                m_received.append(buffer, count);
                if (m_received.size() > MaxTokenLength)
                    return finish({});
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // The end of what the peer sends, or a failed connection.
            return finish(count == 0 ? m_received : QByteArray());
        }
    }

    void finish(const QByteArray &received)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_notifier->setEnabled(false);
        deleteLater();
        m_done(SingleInstance::isActivationToken(received) ? received : QByteArray());
    }

    int m_peer;
    QSocketNotifier *m_notifier = nullptr;
    std::function<void(const QByteArray &)> m_done;
    QByteArray m_received;
    bool m_finished = false;
};
} // namespace

bool SingleInstance::isActivationToken(const QByteArray &token)
{
    if (token.isEmpty() || token.size() > MaxTokenLength)
        return false;
    for (const char c : token)
        if (c < '!' || c > '~')
            return false;
    return true;
}

QString SingleInstance::lockPath(const QString &folder)
{
    // Not in the folder itself: a sync tool would carry the lock to the other computer, where it
    // would keep the program from starting, since a lock of another host is never taken as stale.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QDir(folder).filePath(QStringLiteral("tresmora.lock"));
    return QDir(runtime).filePath(QString::fromLatin1(socketNameFor(folder)) +
                                  QStringLiteral(".lock"));
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_socketName(socketNameFor(folder)), m_lock(lockPath(folder))
{
    m_lock.setStaleLockTime(0); // a lock left by a crashed run is recognised by its process id
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0)
        ::close(m_listener);
}

bool SingleInstance::claim()
{
    if (!m_lock.tryLock(0))
        return false;
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    socklen_t length = 0;
    const sockaddr_un address = addressOf(m_socketName, &length);
    if (m_listener < 0 ||
        ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), length) != 0 ||
        ::listen(m_listener, 4) != 0) {
        // Holding the lock is what counts; without the socket a later start cannot wake us.
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
        return true;
    }
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    return true;
}

void SingleInstance::acceptPeers()
{
    for (;;) {
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        ucred credentials{};
        socklen_t size = sizeof credentials;
        const bool sameUser =
            ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
            credentials.uid == getuid();
        if (sameUser)
            readPeer(peer);
        else
            ::close(peer);
    }
}

void SingleInstance::readPeer(int peer)
{
    // The connection itself is the request; the token, if one comes, goes with it.
    new PeerRequest(peer, this, [this](const QByteArray &token) { emit showRequested(token); });
}

int SingleInstance::connectToRunning() const
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    socklen_t length = 0;
    const sockaddr_un address = addressOf(m_socketName, &length);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool SingleInstance::wakeRunning(const QByteArray &activationToken) const
{
    const int socket = connectToRunning();
    if (socket < 0)
        return false;
    // A few hundred bytes at most, which the socket's buffer takes at once. A running program of
    // an older version closes without reading: no signal for that.
    if (!activationToken.isEmpty())
        (void)::send(socket, activationToken.constData(), size_t(activationToken.size()),
                     MSG_NOSIGNAL);
    ::close(socket);
    return true;
}

void SingleInstance::handOverToRunning(Dialogs &dialogs, const QByteArray &activationToken,
                                       const QString &whereItIs) const
{
    const QByteArray token = isActivationToken(activationToken) ? activationToken : QByteArray();
    if (!wakeRunning(token))
        dialogs.showMessage(
            QCoreApplication::translate("SingleInstance", "Tresmora is already running."));
    else if (!whereItIs.isEmpty() && token.isEmpty())
        dialogs.showMessage(whereItIs);
}
