#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Tells when the user minimises a top-level window and, if asked to, then hides it, which also
// takes it off the taskbar. Turn the hiding on only while a tray icon can bring the window back:
// without one the window would be gone for good.
class MinimiseWatcher : public QObject
{
    Q_OBJECT

public:
    explicit MinimiseWatcher(QWidget *window);

    void setHidesWindow(bool hides) { m_hides = hides; }
    bool hidesWindow() const { return m_hides; }

signals:
    // Before the window is hidden.
    void minimised();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_hides = false;
};

// Brings a hidden or minimised window back in its former size and place and in front; a window
// that is shown and not minimised is left as it is.
void restoreWindow(QWidget *window);

// Brings a shown window in front of the others and gives it the keyboard. Where the desktop lets
// a window come forward only with its leave (Wayland), that is the activation token given, which
// a launcher handed to another start of this program; without one the desktop may only mark the
// window as wanting attention.
void bringToFront(QWidget *window, const QByteArray &activationToken);
