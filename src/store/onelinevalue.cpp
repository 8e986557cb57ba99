#include "store/onelinevalue.h"

namespace
{
// Length of the line break starting at value[i], or 0 when none starts there.
qsizetype breakLength(const QByteArray &value, qsizetype i)
{
    const char c = value[i];
    if (c == '\n')
        return 1;
    if (c == '\r')
        return i + 1 < value.size() && value[i + 1] == '\n' ? 2 : 1;
    // U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR in UTF-8.
    if (value.mid(i, 3) == "\xE2\x80\xA8" || value.mid(i, 3) == "\xE2\x80\xA9")
        return 3;
    return 0;
}
} // namespace

QByteArray OneLineValue(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size());
    qsizetype pendingBreaks = 0;
    for (qsizetype i = 0; i < value.size();) {
        if (const qsizetype length = breakLength(value, i)) {
            ++pendingBreaks;
            i += length;
            continue;
        }
        // Breaks only count once something follows them: the trailing ones are dropped.
        for (; pendingBreaks > 0; --pendingBreaks)
            out.append(' ');
        out.append(value[i++]);
    }
    return out;
}
