#include "platform/singleinstance.h"

#include "platform/dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <QCoreApplication>
#include <cstring>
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
} // namespace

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
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            return;
        ucred credentials{};
        socklen_t size = sizeof credentials;
        const bool sameUser =
            ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
            credentials.uid == getuid();
        // The connection itself is the request; nothing it sends is read.
        ::close(peer);
        if (sameUser)
            emit showRequested();
    }
}

bool SingleInstance::wakeRunning() const
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    socklen_t length = 0;
    const sockaddr_un address = addressOf(m_socketName, &length);
    const bool reached =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(socket);
    return reached;
}

void SingleInstance::handOverToRunning(Dialogs &dialogs, const QString &whereItIs) const
{
    if (!wakeRunning())
        dialogs.showMessage(
            QCoreApplication::translate("SingleInstance", "Tresmora is already running."));
    else if (!whereItIs.isEmpty())
        dialogs.showMessage(whereItIs);
}
