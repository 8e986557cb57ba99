#include "store/text.h"

namespace
{

constexpr char16_t EscapeBase = 0xDC00;
constexpr char32_t Replacement = 0xFFFD;

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at bytes[i], or 0 when there is none: no
// overlong forms, no surrogates, nothing above U+10FFFF, no truncated sequence.
int sequenceLength(const QByteArray &bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const qsizetype left = bytes.size() - i;
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;

    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below U+0800
        else if (lead == 0xED)
            high = 0x9F; // UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong below U+10000
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }

    if (left < length)
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k)))
            return 0;
    }
    return length;
}

// Windows-1252 at 0x80 to 0x9F; its five unassigned bytes stand for the C1 control of their value,
// as the system's own conversion has them. Above, it is Latin-1.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar windows1252(unsigned char byte)
{
    return QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
}

// Decodes bytes, each byte outside well-formed UTF-8 becoming invalidByte(byte). Every sequence
// is decoded here rather than by Qt, whose conversion drops a byte-order mark at the start of
// each run it is given.
template <typename InvalidByte> QString decode(const QByteArray &bytes, InvalidByte invalidByte)
{
    QString text;
    text.reserve(bytes.size());
    const auto at = [&](qsizetype k) { return char32_t(static_cast<unsigned char>(bytes[k])); };
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = sequenceLength(bytes, i);
        switch (length) {
        case 0:
            text.append(invalidByte(static_cast<unsigned char>(bytes[i])));
            break;
        case 1:
            text.append(QChar(char16_t(at(i))));
            break;
        case 2:
            text.append(QChar(char16_t(((at(i) & 0x1F) << 6) | (at(i + 1) & 0x3F))));
            break;
        case 3:
            text.append(QChar(
                char16_t(((at(i) & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F))));
            break;
        default: {
            const char32_t code = ((at(i) & 0x07) << 18) | ((at(i + 1) & 0x3F) << 12) |
                                  ((at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
            text.append(QChar::highSurrogate(code));
            text.append(QChar::lowSurrogate(code));
        }
        }
        i += length > 0 ? length : 1;
    }
    return text;
}

void appendUtf8(QByteArray &out, char32_t code)
{
    if (code < 0x80) {
        out.append(static_cast<char>(code));
    } else if (code < 0x800) {
        out.append(static_cast<char>(0xC0 | (code >> 6)));
        out.append(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.append(static_cast<char>(0xE0 | (code >> 12)));
        out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (code >> 18)));
        out.append(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

QString toText(const QByteArray &bytes)
{
    return decode(bytes, [](unsigned char byte) { return QChar(EscapeBase + byte); });
}

QString toDisplayText(const QByteArray &bytes)
{
    return decode(bytes, windows1252);
}

QByteArray storedBytes(const QString &text, const QByteArray &stored)
{
    return text == toDisplayText(stored) ? stored : toBytes(text);
}

QByteArray toBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes.append(static_cast<char>(unit - EscapeBase));
        } else if (QChar::isSurrogate(unit)) {
            // A half pair that did not come from a loaded byte has no bytes of its own.
            appendUtf8(bytes, Replacement);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}
