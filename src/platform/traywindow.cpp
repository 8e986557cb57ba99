#include "traywindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindowStateChangeEvent>

MinimiseWatcher::MinimiseWatcher(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool MinimiseWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::WindowStateChange)
        return false;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (wasMinimised || !m_window->isMinimized())
        return false;

    emit minimised();
    if (m_hides) {
        // Hiding from inside the state change confuses the window manager; wait for it to end,
        // and keep a window the user has restored meanwhile.
        QWidget *window = m_window;
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (window->isMinimized())
                    window->hide();
            },
            Qt::QueuedConnection);
    }
    return false;
}

void restoreWindow(QWidget *window)
{
    if (!window || (window->isVisible() && !window->isMinimized()))
        return;
    // Dropping the minimised state before showing keeps a maximised window maximised; a plain
    // show() would map the window still iconic.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void bringToFront(QWidget *window, const QByteArray &activationToken)
{
    window->raise();
    // Qt's Wayland shell takes the token from the environment when asked to activate a window,
    // and clears it once used.
    const bool handed = !activationToken.isEmpty() &&
                        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (handed)
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window->activateWindow();
    // Not left behind for a later activation, nor for the programs started from here.
    if (handed)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}
