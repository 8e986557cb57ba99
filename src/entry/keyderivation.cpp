#include "entry/keyderivation.h"

#include "store/wipe.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include <thread>

std::shared_ptr<const ProtectionKey> deriveKeyWhileBusy(const QByteArray &password,
                                                        const KeyParameters &parameters)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return ProtectionKey::derive(password, parameters);

    std::shared_ptr<const ProtectionKey> key;
    QEventLoop loop;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    std::thread worker([&] {
        key = ProtectionKey::derive(password, parameters);
        // The thread's stack outlives it in the C library's cache, with the key's last copy.
        wipeStackBelow();
        // Queued: the loop may not be running yet, and it belongs to this thread.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input waits until the key is there; paint and other events go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    return key;
}
