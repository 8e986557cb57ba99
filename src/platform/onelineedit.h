#pragma once

#include <QString>

class QLineEdit;

// A value edit that holds any stored value and one line only: no length limit (values are of any
// length; Qt's default stops at 32,767 characters), and text pasted into it, by keys, its own
// menu, a middle click or a drop, goes in as oneLineText().
void makeOneLineEdit(QLineEdit *edit);

// Pasted text made one line by the store's rule for one-line values.
QString oneLineText(const QString &text);
