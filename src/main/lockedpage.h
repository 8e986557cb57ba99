#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// What the window shows in place of the records while they are closed: that Tresmora is locked,
// the entry box and the Unlock button. It is what a user sees where no tray can bring a hidden
// window back, and a locked window is never hidden there.
class LockedPage : public QWidget
{
    Q_OBJECT

public:
    explicit LockedPage(QWidget *parent = nullptr);

    QLineEdit *entry() const { return m_entry; }
    QPushButton *unlockButton() const { return m_unlock; }

signals:
    // The Unlock button, or Enter in the entry box.
    void unlockRequested();

private:
    QLineEdit *m_entry;
    QPushButton *m_unlock;
};
