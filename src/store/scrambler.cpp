#include "store/scrambler.h"

#include "settings.h"

namespace
{
constexpr unsigned char Escape = 0x07;
constexpr unsigned char Shift = 0x7F;
} // namespace

QByteArray ScrambleLine(const QByteArray &key, const QByteArray &text)
{
    Q_ASSERT(!key.isEmpty());
    QByteArray stored;
    stored.reserve(text.size() * 2);
    const qsizetype keyLength = key.size();
    for (qsizetype n = 0; n < text.size(); ++n) {
        const auto b = static_cast<unsigned char>(text[n]);
        if (b > 0x7F) {
            stored.append(static_cast<char>(Escape));
            stored.append(static_cast<char>(b));
            continue;
        }
        const auto k = static_cast<unsigned char>(key[n % keyLength]);
        const unsigned char x = b ^ k;
        stored.append(static_cast<char>(x >= 0x20 ? x : b + Shift));
    }
    return stored;
}

QByteArray UnscrambleLine(const QByteArray &key, const QByteArray &stored)
{
    Q_ASSERT(!key.isEmpty());
    QByteArray text;
    text.reserve(stored.size());
    const qsizetype keyLength = key.size();
    qsizetype m = 0;
    for (qsizetype read = 0; read < stored.size(); ++read) {
        const auto s = static_cast<unsigned char>(stored[read]);
        if (s == Escape) {
            if (++read == stored.size())
                break; // a lone marker at the end stands for nothing
            text.append(stored[read]);
        } else if (s > 0x7F) {
            text.append(static_cast<char>(s - Shift));
        } else {
            text.append(static_cast<char>(s ^ static_cast<unsigned char>(key[m % keyLength])));
        }
        ++m;
    }
    return text;
}

QByteArray LineKey()
{
    return QByteArray(Settings::LineKey);
}
