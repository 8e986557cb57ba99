#include "traywindow.h"

#include <QEvent>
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
