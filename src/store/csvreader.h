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

// The rows of CSV data: separated by commas, semicolons or tabs, whichever of them the first row
// holds most often outside quotes (commas where none), a field quoted where it holds the
// separator, a quote or a line break, a quote inside a quoted field doubled; rows end with CR LF,
// LF or CR. Fields keep their bytes, spaces and line breaks included; a leading UTF-8
// byte-order mark is dropped and blank lines are skipped. Data in UTF-16 (little or big endian,
// told by its byte-order mark) is read as UTF-8.
struct CsvRows {
    QList<CsvRow> rows;
    // When the data is not well-formed (a quote out of place, a quoted field never closed): the
    // line where reading stopped; 0 when every row was read.
    int errorLine = 0;

    bool ok() const { return errorLine == 0; }
};

CsvRows readCsv(const QByteArray &data);
