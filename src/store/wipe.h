#pragma once

#include <QByteArray>
#include <QString>

// Overwrites the whole allocation of a buffer of secrets, its unused ends included, then empties
// the holder. A buffer that another holder still shares is only let go, untouched: the last
// holder wipes it. Read-only data (literals) is never written.
void wipeHeld(QByteArray &bytes);
void wipeHeld(QString &text);

struct RecordTables;
// Every text of the tables, as wipeHeld, leaving them empty.
void wipeHeld(RecordTables &tables);

// Overwrites the stack below the caller, where a finished call (a key derivation) left its
// working bytes: call it at the same depth as that call, right after it.
void wipeStackBelow();
