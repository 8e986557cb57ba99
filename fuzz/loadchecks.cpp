#include "loadchecks.h"

#include "store/recordformat.h"

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool sameTables(const RecordTables &a, const RecordTables &b)
{
    if (a.ItemCount != b.ItemCount || a.GroupCount != b.GroupCount)
        return false;
    for (int k = 1; k <= a.ItemCount; ++k) {
        if (a.Items[k] != b.Items[k])
            return false;
    }
    for (int j = 1; j <= a.GroupCount; ++j) {
        if (a.Groups[j] != b.Groups[j])
            return false;
    }
    return true;
}

bool sameTree(const MemoryNodeTree &a, const MemoryNodeTree &b)
{
    if (a.count() != b.count())
        return false;
    for (int n = 0; n < a.count(); ++n) {
        const NodeTree::Node x = a.nodeAt(n);
        const NodeTree::Node y = b.nodeAt(n);
        if (a.level(x) != b.level(y) || a.indexOf(x) != b.indexOf(y) || a.text(x) != b.text(y))
            return false;
    }
    return true;
}

} // namespace

void checkLoadedShape(const RecordTables &tables, const MemoryNodeTree &tree)
{
    require(tables.ItemCount >= 0 && tables.ItemCount <= MaxItems);
    require(tables.GroupCount >= 0 && tables.GroupCount <= MaxGroups);
    require(tree.rootCount() == tables.GroupCount);
    require(tree.count() == tables.GroupCount + tables.ItemCount);

    // The reader appends each group's items in file order, so item k is the k-th item node in
    // the tree's pre-order.
    int k = 0;
    int preorder = 0;
    for (int g = 0; g < tree.rootCount(); ++g) {
        const NodeTree::Node root = tree.root(g);
        const QByteArray &name = tables.Groups[g + 1];
        require(tree.text(root) == name);
        require(tree.level(root) == 0 && !tree.parent(root) && tree.indexOf(root) == g);
        require(tree.nodeAt(preorder++) == root);
        require(!FindItemForNode(tables, tree, root));
        require(tree.childCount(root) <= MaxItemsPerGroup);

        for (int i = 0; i < tree.childCount(root); ++i) {
            const NodeTree::Node node = tree.child(root, i);
            require(++k <= tables.ItemCount);
            const TDetail &item = tables.Items[k];
            require(tree.nodeAt(preorder++) == node);
            require(tree.level(node) == 1 && tree.parent(node) == root);
            require(item.Group == name);
            require(item.NodeKey == MaxItemsPerGroup * g + i);
            // The reader skips records that lack any of these.
            require(!item.Title.isEmpty() && !item.Login.isEmpty() && !item.Password.isEmpty());

            const auto found = FindItemForNode(tables, tree, node);
            require(found.has_value() && tables.Items[*found].Title == tree.text(node));
            // Keys are unique while no group holds more than MaxItemsPerGroup items.
            require(*found == k);
        }
    }
    require(k == tables.ItemCount);
    require(!tree.nodeAt(preorder));
}

bool writerKeepsEverything(const RecordTables &tables)
{
    // Titles, logins and passwords are never empty after a load (checkLoadedShape), so what can
    // still be lost is a description line that would end its block early, and the items of a
    // group whose name another group repeats: the writer puts them under both.
    if (!isStorable(tables))
        return false;
    for (int a = 1; a <= tables.GroupCount; ++a) {
        for (int b = a + 1; b <= tables.GroupCount; ++b) {
            if (tables.Groups[a] == tables.Groups[b])
                return false;
        }
    }
    return true;
}

void checkRoundTrip(const RecordTables &tables, const MemoryNodeTree &tree, const QByteArray &key)
{
    const QByteArray written = serialiseRecordFile(tables, key);
    RecordTables again;
    MemoryNodeTree againTree;
    int reports = 0;
    const bool complete =
        parseRecordFile(written, key, again, againTree, [&reports](const QString &) { ++reports; });
    require(complete && reports == 0);
    require(sameTables(tables, again));
    require(sameTree(tree, againTree));
    checkLoadedShape(again, againTree);
    require(serialiseRecordFile(again, key) == written);
}
