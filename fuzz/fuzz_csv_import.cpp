#include "loadchecks.h"

#include "store/csvexport.h"
#include "store/csvimport.h"
#include "store/csvreader.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The CSV import under libFuzzer: any bytes are read, planned against an empty store and against
// one near the tables' capacities, and added to the empty one. What an import adds must be what
// the next start reads back whole, and its export must import to the same items again.

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool oneLine(const QByteArray &value)
{
    return !value.contains('\n') && !value.contains('\r') && !value.contains("\xE2\x80\xA8") &&
           !value.contains("\xE2\x80\xA9");
}

void checkRows(const CsvRows &read)
{
    if (!read.ok()) {
        require(read.errorLine >= 1 && read.rows.isEmpty());
        return;
    }
    int line = 1;
    for (const CsvRow &row : read.rows) {
        require(row.line >= line && !row.fields.isEmpty());
        line = row.line;
    }
}

// Every item the plan lets in can be stored and fits beside what the tables hold.
void checkPlan(const ImportPlan &plan, const RecordTables &tables)
{
    if (plan.status != ImportStatus::Planned) {
        require(plan.items.isEmpty() && plan.newGroups.isEmpty() && plan.leftOut.isEmpty());
        return;
    }
    require(tables.GroupCount + plan.newGroups.size() <= MaxGroups);
    require(tables.ItemCount + plan.items.size() <= MaxItems);
    for (const TDetail &item : plan.items) {
        require(!item.Title.isEmpty() && !item.Login.isEmpty() && !item.Password.isEmpty());
        for (const QByteArray *value :
             {&item.Title, &item.Login, &item.Password, &item.URL, &item.Group})
            require(oneLine(*value));
        // A folder path is kept whole, its parts joined by single slashes, only where its last
        // part alone would merge two groups.
        require(!item.Group.isEmpty() && !item.Group.startsWith('/') && !item.Group.endsWith('/') &&
                !item.Group.contains("//") && !item.Group.contains('\\'));
        for (const QByteArray &line : item.Dscp)
            require(isStorableDscpLine(line) && !line.contains('\n'));
    }
    for (const QByteArray &name : plan.newGroups)
        require(plan.newGroups.count(name) == 1);
    // Rows of name and value pairs have no header row before them.
    for (const LeftOutRow &row : plan.leftOut)
        require(row.line >= 1);
}

// The tables after an import, in the order the record file keeps them: by group, then by node.
std::vector<TDetail> inTreeOrder(const RecordTables &tables)
{
    std::vector<TDetail> items(tables.Items.begin() + 1,
                               tables.Items.begin() + 1 + tables.ItemCount);
    std::stable_sort(items.begin(), items.end(),
                     [](const TDetail &a, const TDetail &b) { return a.NodeKey < b.NodeKey; });
    return items;
}

void checkApplied(const RecordTables &tables, const MemoryNodeTree &tree)
{
    require(tree.rootCount() == tables.GroupCount);
    require(tree.count() == tables.GroupCount + tables.ItemCount);
    for (int g = 0; g < tree.rootCount(); ++g) {
        const NodeTree::Node root = tree.root(g);
        require(tree.text(root) == tables.Groups[g + 1]);
        require(tree.childCount(root) <= MaxItemsPerGroup);
        for (int i = 0; i < tree.childCount(root); ++i) {
            const NodeTree::Node node = tree.child(root, i);
            const auto k = FindItemForNode(tables, tree, node);
            require(k.has_value());
            require(tables.Items[*k].Title == tree.text(node));
            require(tables.Items[*k].Group == tables.Groups[g + 1]);
            require(tables.Items[*k].NodeKey == MaxItemsPerGroup * g + i);
        }
    }

    // The next start reads back every item the import saved.
    RecordTables again;
    MemoryNodeTree againTree;
    int reports = 0;
    require(parseRecordFile(serialiseRecordFile(tables, LineKey()), LineKey(), again, againTree,
                            [&reports](const QString &) { ++reports; }));
    require(reports == 0);
    checkLoadedShape(again, againTree);
    const std::vector<TDetail> expected = inTreeOrder(tables);
    require(int(expected.size()) == again.ItemCount);
    for (int k = 1; k <= again.ItemCount; ++k)
        require(again.Items[k] == expected[size_t(k - 1)]);
}

// Export, then import into an empty store: the same items. A group named "Root" comes back as
// the import's own group, since a bare "Root" names the top of another keeper's tree, and a
// group whose name holds a slash or a backslash is read as a folder path.
void checkExportRoundTrip(const RecordTables &tables)
{
    const QByteArray exported = exportCsv(tables, AsStored);
    RecordTables fresh;
    MemoryNodeTree freshTree;
    const ImportPlan plan = planImport(exported, fresh);
    require(plan.status == ImportStatus::Planned && plan.leftOut.isEmpty());
    applyImport(plan, fresh, freshTree);
    const std::vector<TDetail> expected = inTreeOrder(tables);
    require(int(expected.size()) == fresh.ItemCount);
    for (int k = 1; k <= fresh.ItemCount; ++k) {
        TDetail item = expected[size_t(k - 1)];
        if (item.Group == "Root")
            item.Group = ImportedGroup;
        TDetail back = fresh.Items[k];
        back.NodeKey = item.NodeKey = -1;
        if (item.Group.contains('/') || item.Group.contains('\\'))
            back.Group = item.Group;
        require(back == item);
    }
}

// A store one group short of the limit, whose first group has room for one more item and whose
// items leave room for five more.
const RecordTables &nearlyFull()
{
    static const RecordTables tables = [] {
        RecordTables t;
        t.GroupCount = MaxGroups - 1;
        for (int g = 1; g <= t.GroupCount; ++g)
            t.Groups[g] = g == 1 ? ImportedGroup : "G" + QByteArray::number(g);
        const int perGroup[] = {MaxItemsPerGroup - 1, MaxItemsPerGroup, MaxItemsPerGroup,
                                MaxItemsPerGroup, MaxItemsPerGroup - 4};
        for (int g = 0; g < 5; ++g) {
            for (int i = 0; i < perGroup[g]; ++i) {
                TDetail &item = t.Items[++t.ItemCount];
                item.Title = item.Login = item.Password = "x";
                item.Group = t.Groups[g + 1];
                item.NodeKey = MaxItemsPerGroup * g + i;
            }
        }
        return t;
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Not copied, so that a read past the input's end is an AddressSanitizer report.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRows(readCsv(bytes));

    checkPlan(planImport(bytes, nearlyFull()), nearlyFull());

    RecordTables tables;
    MemoryNodeTree tree;
    const ImportPlan plan = planImport(bytes, tables);
    checkPlan(plan, tables);
    const NodeTree::Node last = applyImport(plan, tables, tree);
    require((last == nullptr) == plan.items.isEmpty());
    require(tables.ItemCount == plan.items.size());
    checkApplied(tables, tree);
    checkExportRoundTrip(tables);
    return 0;
}
