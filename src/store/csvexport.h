#pragma once

#include "store/tables.h"

#include <QByteArray>

// The items as a CSV file with the header row Group,Title,Username,Password,URL,Notes, one row
// per item in the tree's order, each value as stored, byte for byte; the notes are the
// description lines joined with LF. Rows end with CR LF.
QByteArray exportCsv(const RecordTables &tables);
