#pragma once

#include <QByteArray>

// The line scrambler: every stored line of both data files goes through it, one line at a time.
// A stored line never holds a byte below 0x20 other than the escape marker 0x07, so the files
// can be read and written as plain CR LF text. Pure functions on bytes; the key's bytes must lie
// in 0x20..0x7F.

QByteArray ScrambleLine(const QByteArray &key, const QByteArray &text);
QByteArray UnscrambleLine(const QByteArray &key, const QByteArray &stored);

// The program's key, from the settings.
QByteArray LineKey();
