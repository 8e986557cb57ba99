#pragma once

#include "keeper/entrycheck.h"

#include <QByteArray>
#include <QString>

class Dialogs;

// Asking for, comparing and forgetting entry passwords.

// Asks for a password in a masked box and returns it as stored bytes, the box's text wiped; empty
// on Cancel.
QByteArray askSecret(Dialogs &dialogs, const QString &caption, const QString &prompt);

// Overwrites the bytes or characters in place, so the secret does not linger in freed memory.
void wipe(QByteArray &secret);
void wipe(QString &secret);
