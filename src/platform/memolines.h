#pragma once

#include <QByteArray>
#include <QList>

class QPlainTextEdit;

// A memo's lines as stored bytes, one entry per line as typed. Read block by block: the memo's
// plain text would turn a no-break space into a blank and a line separator into a line break.
// An empty memo has no lines.
QList<QByteArray> memoLines(const QPlainTextEdit &memo);
