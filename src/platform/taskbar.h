#pragma once

class QWidget;

// The taskbar entry of a top-level window, shown or hidden apart from the window itself.
class Taskbar
{
public:
    virtual ~Taskbar() = default;
    // The choice holds for the window from now on, across hiding and showing it again.
    virtual void setEntryVisible(QWidget *window, bool visible) = 0;
};

// The _NET_WM_STATE_SKIP_TASKBAR hint on X11; nothing where there is no X11.
class DesktopTaskbar : public Taskbar
{
public:
    void setEntryVisible(QWidget *window, bool visible) override;
};
