#include "store/csvimport.h"

#include "store/csvimportrows.h"
#include "store/onelinevalue.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace
{

bool isBlank(const QByteArrayList &fields)
{
    for (const QByteArray &field : fields) {
        if (!field.isEmpty())
            return false;
    }
    return true;
}

// The names items are placed under: a folder path's last part, unless two paths of the file end
// in the same part (Work/Mail, Home/Mail), which then keep their whole paths apart; no folder
// gives the import's own group.
QByteArrayList groupNamesOf(const QList<QByteArrayList> &paths)
{
    QHash<QByteArray, QSet<QByteArray>> pathsByLast;
    for (const QByteArrayList &path : paths) {
        if (!path.isEmpty())
            pathsByLast[path.constLast()].insert(path.join('/'));
    }
    QByteArrayList names;
    names.reserve(paths.size());
    for (const QByteArrayList &path : paths) {
        if (path.isEmpty())
            names.append(ImportedGroup);
        else if (pathsByLast.value(path.constLast()).size() > 1)
            names.append(path.join('/'));
        else
            names.append(path.constLast());
    }
    return names;
}

struct Planner {
    const RecordTables &tables;
    ImportPlan &plan;
    // Items each group holds, existing and planned, by 1-based group index.
    std::vector<int> itemsIn;
    std::vector<bool> receiving;
    int groupCount;
    int itemCount;

    Planner(const RecordTables &t, ImportPlan &p)
        : tables(t), plan(p), itemsIn(MaxGroups + 1, 0), receiving(MaxGroups + 1, false),
          groupCount(t.GroupCount), itemCount(t.ItemCount)
    {
        // A group's nodes hold the items whose keys lie in its hundred.
        for (int k = 1; k <= t.ItemCount; ++k) {
            const int g = t.Items[k].NodeKey / MaxItemsPerGroup + 1;
            if (t.Items[k].NodeKey >= 0 && g <= t.GroupCount)
                ++itemsIn[g];
        }
    }

    // The first group of that name, as the tables look groups up; 0 for none.
    int groupIndex(const QByteArray &name) const
    {
        if (const int j = FindGroup(tables, name))
            return j;
        for (qsizetype n = 0; n < plan.newGroups.size(); ++n) {
            if (plan.newGroups.at(n) == name)
                return tables.GroupCount + int(n) + 1;
        }
        return 0;
    }

    // Adds the item to the group of its name, or, where that holds 100 items (keys leave room
    // for no more), to the first of "Name 2", "Name 3", ... with room, made where it is missing.
    // False when no group can be made for it.
    bool place(TDetail &item)
    {
        const QByteArray name = item.Group;
        for (int n = 1;; ++n) {
            const QByteArray tried = n == 1 ? name : name + ' ' + QByteArray::number(n);
            int g = groupIndex(tried);
            if (g == 0) {
                if (groupCount == MaxGroups)
                    return false;
                plan.newGroups.append(tried);
                g = ++groupCount;
            } else if (itemsIn[g] == MaxItemsPerGroup) {
                continue;
            }
            if (n > 1 && !plan.continuedGroups.contains(tried))
                plan.continuedGroups.append(tried);
            item.Group = tried;
            ++itemsIn[g];
            if (!receiving[g]) {
                receiving[g] = true;
                ++plan.groupsReceiving;
            }
            return true;
        }
    }

    void add(TDetail item, const LeftOutRow &row)
    {
        if (itemCount == MaxItems)
            return plan.leftOut.append({row.line, row.title, LeftOutReason::TooManyItems, {}});
        if (!place(item))
            return plan.leftOut.append({row.line, row.title, LeftOutReason::TooManyGroups, {}});
        ++itemCount;
        plan.items.append(std::move(item));
    }
};

// The groups a file's items need on their own: each name a group per hundred items.
int groupsNeeded(const QByteArrayList &names)
{
    QHash<QByteArray, int> counts;
    for (const QByteArray &name : names)
        ++counts[name];
    int groups = 0;
    for (const int n : std::as_const(counts))
        groups += (n + MaxItemsPerGroup - 1) / MaxItemsPerGroup;
    return groups;
}

} // namespace

ImportPlan planImport(const QByteArray &csv, const RecordTables &tables, const ImportLayout &layout)
{
    ImportPlan plan;
    const CsvRows read = readCsv(csv, layout.read);
    if (!read.ok()) {
        plan.status = ImportStatus::NotCsv;
        plan.errorLine = read.errorLine;
        return plan;
    }
    if (read.rows.isEmpty()) {
        plan.status = ImportStatus::NoKnownHeader;
        return plan;
    }
    const QByteArrayList &first = read.rows.constFirst().fields;
    CsvColumns columns = layout.roles.isEmpty() ? columnsOf(first) : columnsFromRoles(layout.roles);
    // Without names, rows may still name their own values in pairs; they have no columns.
    const bool pairs = layout.roles.isEmpty() && isPairRow(first);
    if (pairs)
        columns = CsvColumns();
    else if (!columns.importable()) {
        plan.status = ImportStatus::NoKnownHeader;
        return plan;
    }
    const qsizetype firstDataRow = layout.firstRowNames && !pairs ? 1 : 0;
    // A column without a name is named by its place.
    QByteArrayList names = firstDataRow == 1 ? first : QByteArrayList();
    for (qsizetype col = 0; col < columns.roles.size(); ++col) {
        if (col == names.size())
            names.append(QByteArray());
        // A name goes before a value on a description line: one line of its own.
        names[col] = OneLineValue(names.at(col)).trimmed();
        if (names.at(col).isEmpty())
            names[col] = "Column " + QByteArray::number(col + 1);
    }

    const CsvRowReader reader(columns, names, read.rows, firstDataRow);
    std::vector<RowEntry> entries;
    QList<QByteArrayList> paths;
    std::vector<bool> unread(size_t(columns.roles.size()), false);
    for (qsizetype r = firstDataRow; r < read.rows.size(); ++r) {
        const CsvRow &row = read.rows.at(r);
        // A row of empty cells is what a spreadsheet leaves below its data.
        if (isBlank(row.fields))
            continue;
        for (qsizetype col = 0; col < row.fields.size() && col < columns.roles.size(); ++col) {
            if (columns.roles.at(col) == ColumnRole::Unread &&
                !row.fields.at(col).trimmed().isEmpty())
                unread[size_t(col)] = true;
        }
        RowEntry entry = pairs ? readPairRow(row) : reader.read(row);
        if (entry.what == RowEntry::What::Folder)
            continue;
        if (entry.what == RowEntry::What::Item)
            paths.append(entry.groupPath);
        if (entry.leftOut.reason == LeftOutReason::NotALogin &&
            entry.what == RowEntry::What::LeftOut)
            plan.notLogins.append(row.fields);
        entries.push_back(std::move(entry));
    }

    const QByteArrayList groupNames = groupNamesOf(paths);
    const int fileGroups = groupsNeeded(groupNames);
    if (groupNames.size() > MaxItems || fileGroups > MaxGroups) {
        ImportPlan refused;
        refused.status = ImportStatus::TooLarge;
        refused.fileItems = int(groupNames.size());
        refused.fileGroups = fileGroups;
        return refused;
    }

    Planner planner(tables, plan);
    std::vector<bool> keptAsLines(size_t(columns.roles.size()), false);
    qsizetype next = 0;
    for (RowEntry &entry : entries) {
        if (entry.what == RowEntry::What::LeftOut) {
            plan.leftOut.append(entry.leftOut);
            continue;
        }
        entry.item.Group = groupNames.at(next++);
        const qsizetype before = plan.items.size();
        planner.add(std::move(entry.item), entry.leftOut);
        if (plan.items.size() > before) {
            for (const int col : std::as_const(entry.lineColumns))
                keptAsLines[size_t(col)] = true;
            for (const QByteArray &name : std::as_const(entry.lineNames)) {
                if (!plan.keptAsLines.contains(name))
                    plan.keptAsLines.append(name);
            }
        }
    }
    for (qsizetype col = 0; col < columns.roles.size(); ++col) {
        if (keptAsLines[size_t(col)])
            plan.keptAsLines.append(names.at(col));
        if (unread[size_t(col)])
            plan.unread.append(names.at(col));
    }
    if (!plan.notLogins.isEmpty())
        plan.header = names;
    return plan;
}

NodeTree::Node applyImport(const ImportPlan &plan, RecordTables &tables, NodeTree &tree)
{
    // The group nodes by 1-based group index. The roots come in the order of Groups; a root
    // without an entry (a new group not named yet) can only stand after them.
    std::vector<NodeTree::Node> groupNodes(1, nullptr);
    for (int p = 0, n = tree.count(); p < n && int(groupNodes.size()) <= tables.GroupCount; ++p) {
        if (NodeTree::Node node = tree.nodeAt(p); tree.level(node) == 0)
            groupNodes.push_back(node);
    }
    for (const QByteArray &name : plan.newGroups) {
        tables.Groups[++tables.GroupCount] = name;
        groupNodes.push_back(tree.addRoot(name));
    }

    NodeTree::Node last = nullptr;
    for (const TDetail &planned : plan.items) {
        int g = 1;
        while (g <= tables.GroupCount && tables.Groups[g] != planned.Group)
            ++g;
        // Only a plan made against other tables names a group they lack, or overfills them.
        if (g >= int(groupNodes.size()) || tables.ItemCount == MaxItems)
            continue;
        TDetail &item = tables.Items[++tables.ItemCount];
        item = planned;
        last = tree.addChild(groupNodes[g], item.Title);
        item.NodeKey = NodeKeyOf(tree, last);
    }
    return last;
}
