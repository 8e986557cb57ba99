#pragma once

#include <QByteArray>
#include <QString>

// Stored values are bytes; widgets show text. UTF-8 both ways, losslessly: a byte that is not
// part of valid UTF-8 is shown as a replacement character yet comes back as the same byte, so a
// value the user did not edit is saved byte for byte as it was loaded.
//
// Such a byte b travels as the lone low surrogate U+DC00 + b. Valid UTF-8 never decodes to a lone
// surrogate, so the mapping cannot collide with real text, and Qt draws a lone surrogate with the
// replacement glyph.
QString toText(const QByteArray &bytes);
QByteArray toBytes(const QString &text);

// The text a value is shown, copied and opened as. Files written in a single-byte code page hold
// bytes that are not UTF-8 ("caf\xE9"): each such byte is its Windows-1252 character, so the
// user sees and pastes "café", never a replacement mark. Not lossless: a value whose shown text
// comes back untouched keeps its stored bytes through storedBytes().
QString toDisplayText(const QByteArray &bytes);

// The bytes to store for text the user was shown as toDisplayText(stored): the stored bytes while
// the text is untouched, else the text as typed.
QByteArray storedBytes(const QString &text, const QByteArray &stored);
