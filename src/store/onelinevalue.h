#pragma once

#include <QByteArray>

// A title, login name, password, URL or group name is one line. Text that arrives with line
// breaks (a paste, an imported field) loses the ones at its end, which a copy from a terminal or
// a spreadsheet adds without the user meaning them, and every other line break (CR LF, CR, LF,
// U+2028, U+2029) becomes one space, so nothing of the value vanishes unseen.
QByteArray OneLineValue(const QByteArray &value);
