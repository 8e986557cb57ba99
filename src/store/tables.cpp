#include "store/tables.h"

#include "store/wipe.h"

TDetail::~TDetail()
{
    wipeHeld(*this);
}

RecordTables::~RecordTables()
{
    for (QByteArray &group : Groups)
        wipeHeld(group);
    wipeHeld(HeldNodeText);
}

int FindGroup(const RecordTables &tables, const QByteArray &name)
{
    for (int j = 1; j <= tables.GroupCount; ++j) {
        if (tables.Groups[j] == name)
            return j;
    }
    return 0;
}

int NodeKeyOf(const NodeTree &tree, NodeTree::Node node)
{
    return MaxItemsPerGroup * tree.indexOf(tree.parent(node)) + tree.indexOf(node);
}

std::optional<int> FindItemForNode(const RecordTables &tables, const NodeTree &tree,
                                   NodeTree::Node node)
{
    if (!node || tree.level(node) == 0)
        return std::nullopt;
    const int key = NodeKeyOf(tree, node);
    for (int k = 1; k <= tables.ItemCount; ++k) {
        if (tables.Items[k].NodeKey == key)
            return k;
    }
    return std::nullopt;
}
