#include "platform/idlewatcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>

#include <algorithm>

IdleWatcher::IdleWatcher(QObject *parent) : QObject(parent), m_poll(new QTimer(this))
{
    // A look every second at most: a timer set for the whole time would not count a sleep, since
    // Qt's timers run on a clock that stops while the computer sleeps.
    connect(m_poll, &QTimer::timeout, this, &IdleWatcher::look);
    QCoreApplication::instance()->installEventFilter(this);
}

IdleWatcher::~IdleWatcher()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void IdleWatcher::setLimitSeconds(int seconds)
{
    m_limitSeconds = std::max(seconds, 0);
    restart();
}

void IdleWatcher::restart()
{
    m_lastInput = QDateTime::currentMSecsSinceEpoch();
    m_told = false;
    if (m_limitSeconds > 0)
        m_poll->start(std::min(1000, m_limitSeconds * 250));
    else
        m_poll->stop();
}

void IdleWatcher::pause()
{
    m_poll->stop();
}

bool IdleWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        m_lastInput = QDateTime::currentMSecsSinceEpoch();
        m_told = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void IdleWatcher::look()
{
    if (m_told || m_limitSeconds <= 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A clock set back counts from now instead of never.
    if (now < m_lastInput)
        m_lastInput = now;
    if (now - m_lastInput >= qint64(m_limitSeconds) * 1000) {
        m_told = true;
        emit idle();
    }
}
