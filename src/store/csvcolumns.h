#pragma once

#include <QByteArrayList>
#include <QList>

#include <optional>

// What a column of a password list holds for the import.
enum class ColumnRole {
    Unread, // dates, icons, ids, flags: not read at all
    Group,
    Title,
    Login,
    Password,
    Url,
    Notes,
    Line, // kept as a description line "Name: value"
    // Roles found from the names alone; the preview offers the ones above.
    Email,      // the login name of a row that has none, else a line
    Kind,       // what an entry is: a login, a note, a card, a folder
    Fields,     // lines that already read "Name: value", kept as they are
    Packed,     // "Name: value" lines holding the login name and the password among others
    FolderId,   // the folder a row is, or is in, by an id
    ParentId,   // the folder a folder row is in, by an id
    CardNumber, // a line, and the mark of a card where the row has no login name
};

// Where an item's values stand in the rows of a CSV file, found from the names in its first row.
// Names are compared without regard to ASCII letter case and to any character but letters and
// digits ("Login Name", "login_name" and "LOGINNAME" are one name). The names of the common
// exports of password keepers and browsers are known, in English, German and Dutch. Where
// several columns could give one field, the better-known name counts, and of one name the first
// column; the others are kept as description lines.
struct CsvColumns {
    // Column indexes, -1 where the file has none.
    int group = -1;
    int title = -1;
    int login = -1;
    int password = -1;
    int url = -1;
    int notes = -1;
    int email = -1;
    int kind = -1;
    int packed = -1;
    int folderId = -1;
    int parentId = -1;
    // The role of every column, in the header's order.
    QList<ColumnRole> roles;
    // The group column holds a list ("tags", "collections"): its first entry is the group.
    bool groupIsList = false;

    // A file can be imported with a login name and a password, from columns of their own or
    // packed into one.
    bool importable() const
    {
        return (login >= 0 || email >= 0 || packed >= 0) && (password >= 0 || packed >= 0);
    }
};

// The role of one column name, and its rank among the names of that role (0 the best-known);
// none for a name that is not known.
struct NamedRole {
    ColumnRole role;
    int rank;
    bool list;
};
std::optional<NamedRole> roleOfName(const QByteArray &name);

// The columns of a header row, known or not.
CsvColumns columnsOf(const QByteArrayList &header);

// The columns given roles (as the preview's choices give them): the first column of a field's
// role gives the field, later ones are kept as lines.
CsvColumns columnsFromRoles(const QList<ColumnRole> &roles);

// The roles of the header row's columns, or none when it lacks a login name or a password column.
std::optional<CsvColumns> recogniseColumns(const QByteArrayList &header);

// Roles for the columns of rows whose names say nothing: a column of addresses is the URL, a
// column of e-mail addresses the login name; the rest is kept as lines.
QList<ColumnRole> rolesFromValues(const QList<QByteArrayList> &rows, qsizetype columns);

// The header row the export writes, which the other forms are recognised beside.
inline const QByteArrayList ExportHeader{"Group", "Title", "Username", "Password", "URL", "Notes"};
