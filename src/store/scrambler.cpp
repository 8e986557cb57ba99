#include "store/scrambler.h"

#include "settings.h"

namespace
{
constexpr unsigned char Escape = 0x07;
constexpr unsigned char Shift = 0x7F;
} // namespace

// Both write into a buffer sized once for the longest result, then cut it to length: appending
// byte by byte was most of the cost of loading a file.
QByteArray ScrambleLine(const QByteArray &key, const QByteArray &text)
{
    Q_ASSERT(!key.isEmpty());
    QByteArray stored(text.size() * 2, Qt::Uninitialized);
    char *out = stored.data();
    const qsizetype keyLength = key.size();
    for (qsizetype n = 0; n < text.size(); ++n) {
        const auto b = static_cast<unsigned char>(text[n]);
        if (b > 0x7F) {
            *out++ = static_cast<char>(Escape);
            *out++ = static_cast<char>(b);
            continue;
        }
        const auto k = static_cast<unsigned char>(key[n % keyLength]);
        const unsigned char x = b ^ k;
        *out++ = static_cast<char>(x >= 0x20 ? x : b + Shift);
    }
    stored.truncate(out - stored.constData());
    return stored;
}

QByteArray UnscrambleLine(const QByteArray &key, const QByteArray &stored)
{
    Q_ASSERT(!key.isEmpty());
    QByteArray text(stored.size(), Qt::Uninitialized);
    char *out = text.data();
    const qsizetype keyLength = key.size();
    qsizetype m = 0;
    for (qsizetype read = 0; read < stored.size(); ++read) {
        const auto s = static_cast<unsigned char>(stored[read]);
        if (s == Escape) {
            if (++read == stored.size())
                break; // a lone marker at the end stands for nothing
            *out++ = stored[read];
        } else if (s > 0x7F) {
            *out++ = static_cast<char>(s - Shift);
        } else {
            *out++ = static_cast<char>(s ^ static_cast<unsigned char>(key[m % keyLength]));
        }
        ++m;
    }
    text.truncate(m);
    return text;
}

QByteArray LineKey()
{
    return QByteArray(Settings::LineKey);
}
