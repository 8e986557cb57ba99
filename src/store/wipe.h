#pragma once

#include <QByteArray>
#include <QString>

// Overwrites a buffer of secrets where it lies, then empties the holder. Unlike a detaching
// write, it reaches every copy that shares the buffer, so it is only for buffers that all of
// their holders are about to drop (the records at a lock). Read-only data (literals) is left as
// it is; the whole allocation is wiped, its unused ends included.
void wipeShared(QByteArray &bytes);
void wipeShared(QString &text);
