#include "platform/windowplace.h"

#include "platform/usersettings.h"

#include <QEvent>
#include <QWidget>

WindowPlace::WindowPlace(QWidget *window, UserSettings &settings, QPoint defaultPlace)
    : QObject(window), m_window(window), m_settings(settings)
{
    const QByteArray kept = settings.mainWindowGeometry();
    if (kept.isEmpty() || !window->restoreGeometry(kept))
        window->move(defaultPlace);
    window->installEventFilter(this);
}

bool WindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        keep();
    return QObject::eventFilter(watched, event);
}

void WindowPlace::keep()
{
    // A minimised window is hidden on the way to the tray; its last normal place is what counts.
    const QByteArray geometry = m_window->saveGeometry();
    if (geometry != m_settings.mainWindowGeometry())
        m_settings.setMainWindowGeometry(geometry);
}
