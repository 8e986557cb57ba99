// The record rules: adding, changing and deleting items and groups. Each checks the tables'
// limits and what the record file can keep, changes the tables and the tree alike, and saves.
#include "keeper/keeper.h"

#include "store/recordformat.h"

Refusal Keeper::editRefusal(const ItemValues &values)
{
    // The record file cannot keep an item without a login name or a password, nor such a line.
    if (values.Login.isEmpty() || values.Password.isEmpty())
        return {KeeperText::EmptyValue(), true};
    for (const QByteArray &line : values.Dscp) {
        if (!isStorableDscpLine(line))
            return {KeeperText::UnstorableLine()};
    }
    return {};
}

Refusal Keeper::addItem(NodeTree &tree, NodeTree::Node group, const ItemValues &values,
                        NodeTree::Node *added)
{
    RecordTables &tables = records();
    if (tables.ItemCount + 1 > MaxItems)
        return {KeeperText::MaxItemsReached(), true};
    // Keys leave room for 100 items a group; one more would take the next group's first key.
    if (tree.childCount(group) >= MaxItemsPerGroup)
        return {KeeperText::GroupFull(), true};
    if (values.Title.isEmpty())
        return {KeeperText::EmptyValue(), true};
    if (const Refusal refused = editRefusal(values))
        return refused;

    const int n = ++tables.ItemCount;
    TDetail &item = tables.Items[n];
    item.Group = tree.text(group);
    item.Title = values.Title;
    item.Login = values.Login;
    item.Password = values.Password;
    item.URL = values.URL;
    item.Dscp = values.Dscp;
    const NodeTree::Node node = tree.addChild(group, item.Title);
    item.NodeKey = NodeKeyOf(tree, node);
    if (added)
        *added = node;
    save();
    return {};
}

Refusal Keeper::commitEdit(int k, const ItemValues &values)
{
    if (const Refusal refused = editRefusal(values))
        return refused;
    TDetail &item = records().Items[k];
    item.Login = values.Login;
    item.Password = values.Password;
    item.URL = values.URL;
    item.Dscp = values.Dscp;
    // The merge puts the edit into another writer's version where that item is unchanged there.
    save();
    return {};
}

Refusal Keeper::deleteItem(NodeTree &tree, NodeTree::Node node)
{
    RecordTables &tables = records();
    const auto found = FindItemForNode(tables, tree, node);
    if (!found)
        return {};
    const int k = *found;
    const int key = NodeKeyOf(tree, node);
    const int groupBase = key - key % MaxItemsPerGroup;

    // The node goes first: the tree may move the selection to a neighbour while the deleted node
    // still stands before it, and whoever shows that neighbour finds it under its present key.
    tables.Items[k].NodeKey = -1;
    tree.remove(node);

    for (int j = 1; j <= tables.ItemCount; ++j) {
        const int other = tables.Items[j].NodeKey;
        if (other > key && other < groupBase + MaxItemsPerGroup)
            tables.Items[j].NodeKey = other - 1;
    }
    for (int j = k; j < tables.ItemCount; ++j)
        tables.Items[j] = std::move(tables.Items[j + 1]);
    tables.Items[tables.ItemCount] = TDetail();
    --tables.ItemCount;

    // Hit numbers from an earlier search would now name other items.
    m_search.clear();
    save();
    return {};
}

Refusal Keeper::renameItem(NodeTree &tree, NodeTree::Node node, const QByteArray &title)
{
    // The record file cannot keep an item without a title.
    if (title.isEmpty())
        return {KeeperText::EmptyTitle()};
    if (const auto k = FindItemForNode(records(), tree, node))
        records().Items[*k].Title = title;
    save();
    return {};
}

Refusal Keeper::nameGroup(NodeTree &tree, NodeTree::Node node, const QByteArray &name, bool isNew)
{
    RecordTables &tables = records();
    if (name.isEmpty())
        return {KeeperText::EmptyGroupName()};
    const QByteArray held = isNew ? QByteArray() : tree.text(node);
    const int entry = isNew ? 0 : FindGroup(tables, held);
    // Items are tied to their group by its name: two groups of one name would share them.
    for (int j = 1; j <= tables.GroupCount; ++j) {
        if (j != entry && tables.Groups[j] == name)
            return {KeeperText::GroupExists()};
    }
    if (entry) {
        tables.Groups[entry] = name;
        for (int k = 1; k <= tables.ItemCount; ++k) {
            if (tables.Items[k].Group == held)
                tables.Items[k].Group = name;
        }
    } else {
        if (tables.GroupCount + 1 > MaxGroups)
            return {KeeperText::GroupLimit()};
        tables.Groups[++tables.GroupCount] = name;
        // Items added to the node before its name came carry its caption; they go with it.
        for (int i = 0; i < tree.childCount(node); ++i) {
            if (const auto k = FindItemForNode(tables, tree, tree.child(node, i)))
                tables.Items[*k].Group = name;
        }
    }
    save();
    return {};
}

Refusal Keeper::groupDeleteRefusal(const NodeTree &tree, NodeTree::Node node, bool isNew) const
{
    if (tree.childCount(node) > 0)
        return {KeeperText::GroupHasItems()};
    // A new group still being named has no entry yet: only its node goes.
    if (!isNew && tables().GroupCount == 1)
        return {KeeperText::LastGroup()};
    return {};
}

Refusal Keeper::deleteGroup(NodeTree &tree, NodeTree::Node node, bool isNew)
{
    if (const Refusal refused = groupDeleteRefusal(tree, node, isNew))
        return refused;
    RecordTables &tables = records();
    if (const int j = isNew ? 0 : FindGroup(tables, tree.text(node))) {
        for (int later = j; later < tables.GroupCount; ++later)
            tables.Groups[later] = tables.Groups[later + 1];
        tables.Groups[tables.GroupCount--].clear();
    }
    // The groups after it move up one place, and their items' keys with them.
    const int d = tree.indexOf(node);
    for (int k = 1; k <= tables.ItemCount; ++k) {
        if (tables.Items[k].NodeKey >= MaxItemsPerGroup * (d + 1))
            tables.Items[k].NodeKey -= MaxItemsPerGroup;
    }
    tree.remove(node);
    save();
    return {};
}

NodeTree::Node Keeper::applyImport(const ImportPlan &plan, NodeTree &tree)
{
    const NodeTree::Node last = ::applyImport(plan, records(), tree);
    save();
    return last;
}
