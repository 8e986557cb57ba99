#pragma once

#include "platform/taskbar.h"

#include <QHash>
#include <QWidget>

// Keeps the taskbar state asked for each window; a window nobody asked about has its entry.
class RecordingTaskbar : public Taskbar
{
public:
    void setEntryVisible(QWidget *window, bool visible) override
    {
        m_visible[window->window()] = visible;
    }
    bool isEntryVisible(const QWidget *window) const
    {
        return m_visible.value(window->window(), true);
    }

private:
    QHash<const QWidget *, bool> m_visible;
};
