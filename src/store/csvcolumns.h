#pragma once

#include <QByteArrayList>

#include <optional>

// Where an item's values stand in the rows of a CSV file, found from the names in its first row.
// Each role has a name or two that password lists use for it, compared without regard to ASCII
// letter case or surrounding blanks; the first column of a name counts, other columns are left
// alone. A file must have a login name and a password column.
struct CsvColumns {
    // Column indexes, -1 where the file has none.
    int group = -1;
    int title = -1;
    int login = -1;
    int password = -1;
    int url = -1;
    int notes = -1;
};

// The roles of the header row's columns, or none when it lacks a login name or a password column.
std::optional<CsvColumns> recogniseColumns(const QByteArrayList &header);

// The header row the export writes, which the other forms are recognised beside.
inline const QByteArrayList ExportHeader{"Group", "Title", "Username", "Password", "URL", "Notes"};
