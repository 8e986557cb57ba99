#pragma once

#include <QByteArray>
#include <QString>

// Comparing and forgetting entry passwords.

// Byte-for-byte equality whose time does not depend on where the first difference lies.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

// Overwrites the bytes or characters in place, so the secret does not linger in freed memory.
void wipe(QByteArray &secret);
void wipe(QString &secret);
