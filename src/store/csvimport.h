#pragma once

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
};

// Why a row did not become an item: the record file could not keep it, or the tables are full.
enum class LeftOutReason {
    NoLogin,
    NoPassword,
    UnstorableLine,
    GroupFull,
    TooManyGroups,
    TooManyItems,
};

struct LeftOutRow {
    int line = 0; // where the row starts in the file, from 1
    QByteArray title;
    LeftOutReason reason = LeftOutReason::NoLogin;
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
};

// The group an item goes into when its row names none.
inline const QByteArray ImportedGroup = "Imported";
// The title of an item whose row has no title and whose URL names no host.
inline const QByteArray UntitledItem = "Untitled";

// Reads CSV data and plans its items against the tables as they are.
ImportPlan planImport(const QByteArray &csv, const RecordTables &tables);

// Adds a planned import to the tables and the tree as the Add Item dialog adds an item: each new
// group at the end, each item appended to Items and its node to its group's nodes. Returns the
// last item's node, or none when the plan holds no item.
NodeTree::Node applyImport(const ImportPlan &plan, RecordTables &tables, NodeTree &tree);
