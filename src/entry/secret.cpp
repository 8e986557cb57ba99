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
