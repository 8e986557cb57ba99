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

// How the bytes of a file are taken: as they are (UTF-8, or a single-byte code page whose bytes
// the store keeps), or as UTF-16 of either byte order, which is read as UTF-8.
enum class CsvEncoding {
    Guess, // UTF-16 where a byte-order mark or the zero bytes of ASCII text say so
    Bytes,
    Utf16LE,
    Utf16BE,
};

// What the user may choose instead of the guesses; the defaults guess both.
struct CsvReadOptions {
    char separator = 0; // ',', ';' or '\t'; 0: the one the first row holds most often
    CsvEncoding encoding = CsvEncoding::Guess;
};

// The rows of CSV data: separated by commas, semicolons or tabs, whichever of them the first row
// holds most often outside quotes (commas where none), a field quoted where it holds the
// separator, a quote or a line break, a quote inside a quoted field doubled; rows end with CR LF,
// LF or CR. Fields keep their bytes, spaces and line breaks included; a leading UTF-8
// byte-order mark is dropped and blank lines are skipped. Data in UTF-16 (little or big endian,
// told by its byte-order mark or, without one, by the zero bytes of its ASCII characters) is read
// as UTF-8.
struct CsvRows {
    QList<CsvRow> rows;
    // When the data is not well-formed (a quote out of place, a quoted field never closed): the
    // line where reading stopped; 0 when every row was read.
    int errorLine = 0;
    // What the data was read with, guessed or chosen.
    char separator = ',';
    CsvEncoding encoding = CsvEncoding::Bytes;

    bool ok() const { return errorLine == 0; }
};

CsvRows readCsv(const QByteArray &data, const CsvReadOptions &options = {});
