#pragma once

#include "store/nodetree.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

inline constexpr int MaxItems = 500;
inline constexpr int MaxGroups = 50;
// A group's items take the keys 100 * g + 0 to 100 * g + 99.
inline constexpr int MaxItemsPerGroup = 100;

// One item. Its texts are wiped when it is dropped (see wipe.h): a copy made for a merge, a
// reading or an edit leaves nothing of them behind in freed memory.
struct TDetail {
    TDetail() = default;
    TDetail(const TDetail &) = default;
    TDetail(TDetail &&) noexcept = default;
    TDetail &operator=(const TDetail &) = default;
    TDetail &operator=(TDetail &&) noexcept = default;
    ~TDetail();

    QByteArray Title;
    QByteArray Login;
    QByteArray Password;
    QByteArray URL;
    QByteArray Group;
    QList<QByteArray> Dscp;
    qint32 NodeKey = -1;

    friend bool operator==(const TDetail &, const TDetail &) = default;
};

// The item and group tables with their counts, 1-based: Items[1] .. Items[ItemCount] and
// Groups[1] .. Groups[GroupCount] are in use; index 0 is never used. The main window owns one.
// Every text is wiped when the tables are dropped, as an item's are.
struct RecordTables {
    RecordTables() = default;
    RecordTables(const RecordTables &) = default;
    RecordTables(RecordTables &&) noexcept = default;
    RecordTables &operator=(const RecordTables &) = default;
    RecordTables &operator=(RecordTables &&) noexcept = default;
    ~RecordTables();

    std::vector<TDetail> Items = std::vector<TDetail>(MaxItems + 1);
    int ItemCount = 0;
    std::vector<QByteArray> Groups = std::vector<QByteArray>(MaxGroups + 1);
    int GroupCount = 0;
    // Caption of the node that was last about to be selected.
    QByteArray HeldNodeText;
};

// The place in Groups of the first group named name, as every lookup by name takes it; 0 for none.
int FindGroup(const RecordTables &tables, const QByteArray &name);

// The key of a node's place: 100 times its parent's index among the roots plus its own index.
// Only meaningful for an item node.
int NodeKeyOf(const NodeTree &tree, NodeTree::Node node);

// The place in Items of the item that node shows, or none for no node, a group node or no match.
std::optional<int> FindItemForNode(const RecordTables &tables, const NodeTree &tree,
                                   NodeTree::Node node);
