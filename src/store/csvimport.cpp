#include "store/csvimport.h"

#include "store/csvcolumns.h"
#include "store/csvreader.h"
#include "store/onelinevalue.h"
#include "store/recordformat.h"

#include <QUrl>

#include <vector>

namespace
{

QByteArray fieldOf(const QByteArrayList &fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QByteArray();
}

bool isBlank(const QByteArrayList &fields)
{
    for (const QByteArray &field : fields) {
        if (!field.isEmpty())
            return false;
    }
    return true;
}

// A path of nested groups ("Root/Internet/Mail") gives its last part; no group, or the top
// group of a list alone, gives the import's own group.
QByteArray groupNameOf(const QByteArray &value)
{
    QByteArrayList parts = value.split('/');
    parts.removeAll(QByteArray());
    if (parts.isEmpty() || (parts.size() == 1 && parts.constFirst() == "Root"))
        return ImportedGroup;
    return parts.constLast();
}

// The one-line rule for a value; most values hold nothing it changes, and those are kept as they
// are without the rule's byte-by-byte scan.
QByteArray oneLine(const QByteArray &value)
{
    for (const char c : value) {
        // CR, LF, or the first byte of U+2028 and U+2029.
        if (c == '\r' || c == '\n' || c == '\xE2')
            return OneLineValue(value);
    }
    return value;
}

QByteArray hostOf(const QByteArray &url)
{
    const QString host = QUrl::fromUserInput(QString::fromUtf8(url)).host();
    return host.isEmpty() ? UntitledItem : host.toUtf8();
}

// Description lines as the Add Item dialog's memo gives them: one per line, LF or CR LF ending
// a line (more CRs before the LF go with it, as a doubled conversion leaves them); an empty text
// has no lines. A CR elsewhere is a byte of its line, as a stored line may hold one.
QList<QByteArray> linesOf(const QByteArray &notes)
{
    QList<QByteArray> lines;
    if (notes.isEmpty())
        return lines;
    lines = notes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        while (lines[i].endsWith('\r'))
            lines[i].chop(1);
    }
    return lines;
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

    void leaveOut(int line, const QByteArray &title, LeftOutReason reason)
    {
        plan.leftOut.append({line, title, reason});
    }

    void add(const CsvRow &row, const CsvColumns &c)
    {
        TDetail item;
        item.URL = oneLine(fieldOf(row.fields, c.url));
        // An empty title cell is taken as a file without a title column is.
        item.Title = oneLine(fieldOf(row.fields, c.title));
        if (item.Title.isEmpty())
            item.Title = hostOf(item.URL);
        item.Login = oneLine(fieldOf(row.fields, c.login));
        item.Password = oneLine(fieldOf(row.fields, c.password));
        item.Group = groupNameOf(oneLine(fieldOf(row.fields, c.group)));
        item.Dscp = linesOf(fieldOf(row.fields, c.notes));

        // The record file's reader drops an item without a login name or a password.
        if (item.Login.isEmpty())
            return leaveOut(row.line, item.Title, LeftOutReason::NoLogin);
        if (item.Password.isEmpty())
            return leaveOut(row.line, item.Title, LeftOutReason::NoPassword);
        for (const QByteArray &line : item.Dscp) {
            if (!isStorableDscpLine(line))
                return leaveOut(row.line, item.Title, LeftOutReason::UnstorableLine);
        }
        if (itemCount == MaxItems)
            return leaveOut(row.line, item.Title, LeftOutReason::TooManyItems);
        int g = groupIndex(item.Group);
        if (g == 0) {
            if (groupCount == MaxGroups)
                return leaveOut(row.line, item.Title, LeftOutReason::TooManyGroups);
            plan.newGroups.append(item.Group);
            g = ++groupCount;
        }
        // Keys leave room for 100 items a group.
        if (itemsIn[g] == MaxItemsPerGroup)
            return leaveOut(row.line, item.Title, LeftOutReason::GroupFull);

        ++itemsIn[g];
        ++itemCount;
        if (!receiving[g]) {
            receiving[g] = true;
            ++plan.groupsReceiving;
        }
        plan.items.append(std::move(item));
    }
};

} // namespace

ImportPlan planImport(const QByteArray &csv, const RecordTables &tables)
{
    ImportPlan plan;
    const CsvRows read = readCsv(csv);
    if (!read.ok()) {
        plan.status = ImportStatus::NotCsv;
        plan.errorLine = read.errorLine;
        return plan;
    }
    const auto columns =
        read.rows.isEmpty() ? std::nullopt : recogniseColumns(read.rows.constFirst().fields);
    if (!columns) {
        plan.status = ImportStatus::NoKnownHeader;
        return plan;
    }
    Planner planner(tables, plan);
    for (qsizetype r = 1; r < read.rows.size(); ++r) {
        // A row of empty cells is what a spreadsheet leaves below its data.
        if (!isBlank(read.rows.at(r).fields))
            planner.add(read.rows.at(r), *columns);
    }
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
