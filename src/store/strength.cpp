#include "store/strength.h"

#include <sodium.h>
#include <zxcvbn.h>

#include <QByteArray>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

QString Strength::text() const
{
    return QCoreApplication::translate("StrengthText", "Strength: %1 bits (%2)")
        .arg(bits)
        .arg(word);
}

namespace
{

void wipe(QString &text)
{
    if (!text.isEmpty())
        sodium_memzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

double zxcvbnBits(const QString &password)
{
    QByteArray utf8 = password.toUtf8();
    const double entropy = ZxcvbnMatch(utf8.constData(), nullptr, nullptr);
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    return entropy;
}

// Letters that do not come apart into a base letter and a mark, written as the word lists
// spell them.
QString spelledOut(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF:
        return QStringLiteral("ss"); // ß
    case 0x00E6:
        return QStringLiteral("ae"); // æ
    case 0x00C6:
        return QStringLiteral("AE");
    case 0x0153:
        return QStringLiteral("oe"); // œ
    case 0x0152:
        return QStringLiteral("OE");
    case 0x00F8:
        return QStringLiteral("o"); // ø
    case 0x00D8:
        return QStringLiteral("O");
    case 0x0142:
        return QStringLiteral("l"); // ł
    case 0x0141:
        return QStringLiteral("L");
    case 0x0111:
        return QStringLiteral("d"); // đ
    case 0x0110:
        return QStringLiteral("D");
    case 0x00F0:
        return QStringLiteral("d"); // ð
    case 0x00D0:
        return QStringLiteral("D");
    case 0x00FE:
        return QStringLiteral("th"); // þ
    case 0x00DE:
        return QStringLiteral("Th");
    default:
        return {};
    }
}

} // namespace

QString foldAccents(const QString &password)
{
    QString decomposed = password.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size() + 8);
    for (const QChar c : std::as_const(decomposed)) {
        if (c.isMark())
            continue;
        const QString spelled = spelledOut(c);
        if (spelled.isEmpty())
            folded.append(c);
        else
            folded.append(spelled);
    }
    wipe(decomposed);
    return folded;
}

// The word lists hold words without accents, and an accent makes the library count the letter as
// an unknown character of a large alphabet: "passwört" would count as strong as a random text.
// The lower of the two figures is the one an attacker who strips accents faces.
Strength estimateStrength(const QString &password)
{
    double entropy = zxcvbnBits(password);
    QString folded = foldAccents(password);
    if (folded != password)
        entropy = std::min(entropy, zxcvbnBits(folded));
    wipe(folded);

    const int bits = entropy > 0 ? int(std::floor(entropy)) : 0;
    return {bits, strengthWord(bits)};
}

QString strengthWord(int bits)
{
    using namespace StrengthBounds;
    if (bits < Fair)
        return QCoreApplication::translate("StrengthText", "weak");
    if (bits < Good)
        return QCoreApplication::translate("StrengthText", "fair");
    if (bits < Strong)
        return QCoreApplication::translate("StrengthText", "good");
    return QCoreApplication::translate("StrengthText", "strong");
}
