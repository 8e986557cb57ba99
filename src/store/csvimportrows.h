#pragma once

#include "store/csvcolumns.h"
#include "store/csvimport.h"
#include "store/csvreader.h"

#include <QHash>

// The import's reading of one row: its values put in an item's fields and description, or why
// it is not an item. Where the item goes is decided later, over the whole file.
struct RowEntry {
    enum class What { Item, Folder, LeftOut };
    What what = What::Item;
    // Without its Group, which comes from groupPath.
    TDetail item;
    // The parts of the path of the folder the row names; empty for none.
    QByteArrayList groupPath;
    LeftOutRow leftOut;
    // The columns whose values were kept as description lines; for a row of name and value
    // pairs, the names.
    QList<int> lineColumns;
    QByteArrayList lineNames;
};

class CsvRowReader
{
public:
    // names: a name for every column, used for the lines "Name: value". rows: every data row,
    // from which folder rows with ids are learnt first.
    CsvRowReader(const CsvColumns &columns, const QByteArrayList &names, const QList<CsvRow> &rows,
                 qsizetype firstDataRow);

    RowEntry read(const CsvRow &row) const;

private:
    struct Folder {
        QByteArray name;
        QByteArray parent;
    };

    QByteArrayList folderPath(const QByteArray &id) const;

    const CsvColumns &m_columns;
    const QByteArrayList &m_names;
    QHash<QByteArray, Folder> m_folders;
};

// The parts of a folder path ("Root/Work/Mail", "Work\Mail"): empty parts and a leading "Root",
// the top of another keeper's tree, dropped.
QByteArrayList groupPathOf(const QByteArray &value);

// What an entry is by its kind cell: empty for a login, "folder" for a folder, else the kind
// to name it by.
QByteArray kindOf(const QByteArray &cell);

// Rows of name and value pairs after a title, with the note last, as one keeper exports them
// without a header: "Mail","Username","alice","Password","s3cret","URL","https://...","note".
// A row is of this form when a name of a pair reads as a password and no value of a pair reads
// as a column name.
bool isPairRow(const QByteArrayList &fields);
RowEntry readPairRow(const CsvRow &row);
