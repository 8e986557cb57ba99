#pragma once

#include <QByteArray>
#include <QString>

class Dialogs;

// Asking for, comparing and forgetting entry passwords.

// Asks for a password in a masked box and returns it as stored bytes, the box's text wiped; empty
// on Cancel.
QByteArray askSecret(Dialogs &dialogs, const QString &caption, const QString &prompt);

// Byte-for-byte equality whose time does not depend on where the first difference lies.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

// Overwrites the bytes or characters in place, so the secret does not linger in freed memory.
void wipe(QByteArray &secret);
void wipe(QString &secret);
