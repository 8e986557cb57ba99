#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>

class QWidget;
class UserSettings;

// Keeps a window's size and place on this computer in the options file: restored when the
// window is made (else it opens at its default place), kept again whenever it is hidden or
// closed. A place no screen shows any more is brought back onto a screen by Qt.
class WindowPlace : public QObject
{
public:
    WindowPlace(QWidget *window, UserSettings &settings, QPoint defaultPlace);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keep();

    QWidget *m_window;
    UserSettings &m_settings;
};
