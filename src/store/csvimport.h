#pragma once

#include "store/csvcolumns.h"
#include "store/csvreader.h"
#include "store/nodetree.h"
#include "store/tables.h"

#include <QByteArray>
#include <QList>

// Importing a CSV password list: which rows become which items in which groups, and which are
// left out and why. The plan is made against the tables without touching them, so an import
// that is refused or finds nothing changes nothing.

enum class ImportStatus {
    Planned,
    NotCsv,        // the data is not well-formed CSV
    NoKnownHeader, // the first row names no login name or no password column
    TooLarge,      // the file alone holds more items or groups than the record file keeps
};

// Why a row did not become an item: the record file could not keep it, or the tables are full.
enum class LeftOutReason {
    NoLogin,
    NoPassword,
    UnstorableLine,
    NotALogin, // a secure note, a card, an identity: no login name or no password
    TooManyGroups,
    TooManyItems,
};

struct LeftOutRow {
    LeftOutRow() = default;
    LeftOutRow(int l, QByteArray t, LeftOutReason r, QByteArray k = {})
        : line(l), title(std::move(t)), reason(r), kind(std::move(k))
    {
    }

    int line = 0; // where the row starts in the file, from 1
    // The title the row gives (or its URL's host); empty where it gives neither.
    QByteArray title;
    LeftOutReason reason = LeftOutReason::NoLogin;
    // For NotALogin, what the entry is ("secure note", "card", "identity", or the file's word).
    QByteArray kind;
};

// How to read the file, where the user chose it in the preview; the defaults read it as its
// own names and bytes say.
struct ImportLayout {
    CsvReadOptions read;
    bool firstRowNames = true;
    // A role per column; empty: from the names of the first row.
    QList<ColumnRole> roles;
};

struct ImportPlan {
    ImportStatus status = ImportStatus::Planned;
    // For NotCsv, the line where reading stopped.
    int errorLine = 0;
    // Groups to add after the existing ones, in this order.
    QList<QByteArray> newGroups;
    // Items to append, in the file's order, each with its Group; NodeKey comes with its node.
    QList<TDetail> items;
    // How many groups, existing or new, receive items.
    int groupsReceiving = 0;
    QList<LeftOutRow> leftOut;

    // Groups that took the items a group of the same name without its number had no room for
    // ("Imported 2" after "Imported"), in the order they were first used.
    QByteArrayList continuedGroups;
    // The names of the columns kept as description lines of items imported, and of the columns
    // holding values that were not read, in the file's order.
    QByteArrayList keptAsLines;
    QByteArrayList unread;

    // For TooLarge, the items and groups the file would make on its own.
    int fileItems = 0;
    int fileGroups = 0;

    // The column names and the rows of the entries left out as not logins, as the file gave
    // them, so that they can be written to a file of their own.
    QByteArrayList header;
    QList<QByteArrayList> notLogins;
};

// The group an item goes into when its row names none.
inline const QByteArray ImportedGroup = "Imported";
// The title of an item whose row has no title and whose URL names no host.
inline const QByteArray UntitledItem = "Untitled";

// Reads CSV data and plans its items against the tables as they are.
ImportPlan planImport(const QByteArray &csv, const RecordTables &tables,
                      const ImportLayout &layout = {});

// Adds a planned import to the tables and the tree as the Add Item dialog adds an item: each new
// group at the end, each item appended to Items and its node to its group's nodes. Returns the
// last item's node, or none when the plan holds no item.
NodeTree::Node applyImport(const ImportPlan &plan, RecordTables &tables, NodeTree &tree);
