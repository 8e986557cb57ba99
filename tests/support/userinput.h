#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// What a user does with the mouse and the keys, as the widget tests need it.

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Replaces the whole text of an edit by typing over it.
inline void retype(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}
