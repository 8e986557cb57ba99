#include "modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace
{

void fail(const char *message, const std::source_location &where)
{
    QTest::qFail(message, where.file_name(), static_cast<int>(where.line()));
}

} // namespace

ModalAnswer::ModalAnswer(Action action, std::source_location where)
    : m_action(std::move(action)), m_where(where), m_before(QApplication::activeModalWidget())
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start();
}

ModalAnswer::~ModalAnswer()
{
    if (!m_answered && QTest::currentTestFunction())
        fail("no modal dialog opened to be answered", m_where);
}

void ModalAnswer::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == m_before || !dialog->isVisible())
        return;
    m_timer.stop();
    m_answered = true;
    QPointer<QWidget> guard(dialog);
    m_action(dialog);
    if (guard && guard->isVisible()) {
        fail("the answer left the modal dialog open", m_where);
        if (auto *box = qobject_cast<QDialog *>(guard.data()))
            box->reject();
        else
            guard->close();
    }
}
