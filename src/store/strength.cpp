#include "store/strength.h"

#include <sodium.h>
#include <zxcvbn.h>

#include <QByteArray>

#include <cmath>

QString Strength::text() const
{
    return QStringLiteral("Strength: %1 bits (%2)").arg(bits).arg(word);
}

Strength estimateStrength(const QString &password)
{
    QByteArray utf8 = password.toUtf8();
    const double entropy = ZxcvbnMatch(utf8.constData(), nullptr, nullptr);
    sodium_memzero(utf8.data(), size_t(utf8.size()));

    const int bits = entropy > 0 ? int(std::floor(entropy)) : 0;
    return {bits, strengthWord(bits)};
}

QString strengthWord(int bits)
{
    using namespace StrengthBounds;
    if (bits < Fair)
        return QStringLiteral("weak");
    if (bits < Good)
        return QStringLiteral("fair");
    if (bits < Strong)
        return QStringLiteral("good");
    return QStringLiteral("strong");
}
