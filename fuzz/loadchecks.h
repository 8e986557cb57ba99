#pragma once

#include "store/memorytree.h"
#include "store/tables.h"

#include <QByteArray>

// What the fuzzer asserts about a load. Every check stops the run with a trap, so that libFuzzer
// keeps the input that broke it.

// The tables and the tree agree after any load, whatever bytes it read.
void checkLoadedShape(const RecordTables &tables, const MemoryNodeTree &tree);

// Whether writing the tables and reading them back must give them again.
bool writerKeepsEverything(const RecordTables &tables);

// Writes the loaded tables and reads them back into fresh ones, which must equal them.
void checkRoundTrip(const RecordTables &tables, const MemoryNodeTree &tree, const QByteArray &key);
