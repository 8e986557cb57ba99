#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QPlainTextEdit;

// A description in a memo, one stored line per memo line.

// How a stored line is shown in a memo: as toDisplayText() has it, with the characters a memo
// would take for the end of a line (CR, LF, U+2029 and the two characters the memo itself uses to
// mark frames, U+FDD0 and U+FDD1) shown as a visible mark, so one stored line stays one line.
QString shownMemoLine(const QByteArray &line);

// Fills the memo with the lines, each shown by shownMemoLine().
void showMemoLines(QPlainTextEdit &memo, const QList<QByteArray> &lines);

// The memo's lines as bytes to store, one entry per line as typed; a line still showing a line of
// shown keeps that line's stored bytes. Read block by block: the memo's plain text would turn a
// no-break space into a blank and a line separator into a line break. An empty memo has no lines.
QList<QByteArray> memoLines(const QPlainTextEdit &memo, const QList<QByteArray> &shown = {});
