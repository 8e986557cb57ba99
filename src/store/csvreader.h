#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

// One row of a CSV file, with the line of the file it starts on (from 1; a line ends at LF,
// CR LF or CR).
struct CsvRow {
    int line = 0;
    QByteArrayList fields;
};

// The rows of CSV data: comma separated, a field quoted where it holds a comma, a quote or a
// line break, a quote inside a quoted field doubled; rows end with CR LF, LF or CR. Fields keep
// their bytes, spaces and line breaks included; a leading UTF-8 byte-order mark is dropped and
// blank lines are skipped.
struct CsvRows {
    QList<CsvRow> rows;
    // When the data is not well-formed (a quote out of place, a quoted field never closed): the
    // line where reading stopped; 0 when every row was read.
    int errorLine = 0;

    bool ok() const { return errorLine == 0; }
};

CsvRows readCsv(const QByteArray &data);
