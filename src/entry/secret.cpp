#include "entry/secret.h"

#include "platform/dialogs.h"
#include "platform/text.h"

#include <string.h>

QByteArray askSecret(Dialogs &dialogs, const QString &caption, const QString &prompt)
{
    QString typed = dialogs.inputBox(caption, prompt);
    QByteArray bytes = toBytes(typed);
    wipe(typed);
    return bytes;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = qMax(a.size(), b.size());
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = i < a.size() ? uchar(a[i]) : uchar(0);
        const auto y = i < b.size() ? uchar(b[i]) : uchar(0);
        difference |= x ^ y;
    }
    return difference == 0;
}

void wipe(QByteArray &secret)
{
    if (secret.isDetached() && !secret.isEmpty())
        explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

void wipe(QString &secret)
{
    if (secret.isDetached() && !secret.isEmpty())
        explicit_bzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}
