#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace
{
QString socketNameFor(const QString &folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir(folder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tresmora-") + QString::fromLatin1(hash.toHex().left(16));
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_socketName(socketNameFor(folder)),
      m_lock(QDir(folder).filePath(QStringLiteral("tresmora.lock")))
{
    m_lock.setStaleLockTime(0); // a lock left by a crashed run is recognised by its process id
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    if (!m_lock.tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socketName);
    if (m_server->listen(m_socketName)) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *peer = m_server->nextPendingConnection()) {
                // The connection itself is the request; nothing it sends is read.
                peer->disconnectFromServer();
                peer->deleteLater();
                emit showRequested();
            }
        });
    }
    return true;
}

bool SingleInstance::wakeRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    const bool reached = socket.waitForConnected(1000);
    socket.disconnectFromServer();
    return reached;
}
