#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Runs a function on every event an object receives, before the object handles it: for a click
// on a label, which has no click of its own, or the window's change of state.
class EventHook : public QObject
{
public:
    EventHook(QObject *watched, std::function<void(QObject *, QEvent *)> onEvent)
        : QObject(watched), m_onEvent(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_onEvent(watched, event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *, QEvent *)> m_onEvent;
};
