#pragma once

#include <QObject>

class QTimer;

// Tells when the program has had no keyboard or mouse input for the set time. The time is
// counted on the wall clock, so a computer that slept counts the time it slept.
class IdleWatcher : public QObject
{
    Q_OBJECT

public:
    explicit IdleWatcher(QObject *parent = nullptr);
    ~IdleWatcher() override;

    // 0: never. Starts the count afresh.
    void setLimitSeconds(int seconds);
    int limitSeconds() const { return m_limitSeconds; }
    // Counts from now, as an input would (after an unlock).
    void restart();
    // Stops telling until restarted (while locked).
    void pause();

signals:
    // The time passed without input; told once until the next input or restart.
    void idle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void look();

    QTimer *m_poll;
    int m_limitSeconds = 0;
    qint64 m_lastInput = 0; // ms since the epoch
    bool m_told = false;
};
