#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <source_location>

// Answers the next modal dialog that opens, from inside its own event loop, as a user would:
//
//     ModalAnswer answer([](QWidget *dialog) { ...; QTest::mouseClick(okButton, ...); });
//     form.mnuAboutClick(); // returns once the action has closed the dialog
//
// The action must close the dialog; one left open fails the test and is rejected, so a test can
// never hang on it. A dialog that never opens fails the test when the answer goes out of scope.
class ModalAnswer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalAnswer(Action action,
                         std::source_location where = std::source_location::current());
    ~ModalAnswer() override;

    bool answered() const { return m_answered; }

private:
    void poll();

    Action m_action;
    std::source_location m_where;
    QPointer<QWidget> m_before;
    QTimer m_timer;
    bool m_answered = false;
};
