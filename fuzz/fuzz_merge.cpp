#include "store/memorytree.h"
#include "store/merge.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <cstddef>
#include <cstdint>

// The three-way merge under libFuzzer: the input is up to three record files (base, ours,
// theirs; a missing one is the base) split at "\x01\x01". Whatever they hold, the merge keeps
// the tables' limits, gives back ours whole when both sides do not fit, and loses nothing of
// either side without naming it: every item ours added or changed, and every item theirs holds
// that ours did not delete or change, is in the merged tables, or its group or title is named
// by a collision or a message.

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

RecordTables tablesOf(const QByteArray &bytes)
{
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(bytes, LineKey(), tables, tree, [](const QString &) {});
    return tables;
}

// An item as both sides hold it, leaving out its group (a group renamed on one side moves it)
// and its key (a load gives new ones).
QByteArray contentOf(const TDetail &item)
{
    QByteArray content = item.Title + '\0' + item.Login + '\0' + item.Password + '\0' + item.URL;
    for (const QByteArray &line : item.Dscp)
        content += '\0' + line;
    return content;
}

QSet<QByteArray> contents(const RecordTables &tables)
{
    QSet<QByteArray> set;
    for (int i = 1; i <= tables.ItemCount; ++i)
        set.insert(contentOf(tables.Items[i]));
    return set;
}

bool named(const MergeResult &result, const TDetail &item)
{
    for (const MergeCollision &c : result.collisions) {
        if (c.group == item.Group || (!c.title.isEmpty() && c.title == item.Title))
            return true;
    }
    const QString group = QString::fromUtf8(item.Group);
    const QString title = QString::fromUtf8(item.Title);
    for (const QString &message : result.messages) {
        if ((!group.isEmpty() && message.contains(group)) ||
            (!title.isEmpty() && message.contains(title)))
            return true;
    }
    return false;
}

void checkLimits(const RecordTables &tables)
{
    require(tables.ItemCount >= 0 && tables.ItemCount <= MaxItems);
    require(tables.GroupCount >= 0 && tables.GroupCount <= MaxGroups);
    QList<int> perGroup(tables.GroupCount + 1, 0);
    for (int i = 1; i <= tables.ItemCount; ++i) {
        const int g = FindGroup(tables, tables.Items[i].Group);
        require(g >= 1);
        require(++perGroup[g] <= MaxItemsPerGroup);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\x01');
    QList<QByteArray> files;
    QByteArray current;
    // "\x01\x01" separates the files; a single "\x01" stays in the file.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size() && parts[i + 1].isEmpty() && files.size() < 2) {
            files << current + parts[i];
            current.clear();
            ++i;
            continue;
        }
        current += parts[i];
        if (i + 1 < parts.size())
            current += '\x01';
    }
    files << current;
    const RecordTables base = tablesOf(files[0]);
    const RecordTables ours = files.size() > 1 ? tablesOf(files[1]) : base;
    const RecordTables theirs = files.size() > 2 ? tablesOf(files[2]) : base;

    for (const OnCollision onCollision : {OnCollision::TakeOurs, OnCollision::KeepTheirs}) {
        const MergeResult result = mergeTables(base, ours, theirs, onCollision);
        checkLimits(result.merged);
        if (!result.fits) {
            require(contents(result.merged) == contents(ours));
            continue;
        }
        const QSet<QByteArray> merged = contents(result.merged);
        const QSet<QByteArray> inBase = contents(base);
        const QSet<QByteArray> inOurs = contents(ours);
        for (int i = 1; i <= ours.ItemCount; ++i) {
            const TDetail &item = ours.Items[i];
            if (!inBase.contains(contentOf(item)))
                require(merged.contains(contentOf(item)) || named(result, item));
        }
        for (int i = 1; i <= theirs.ItemCount; ++i) {
            const TDetail &item = theirs.Items[i];
            const QByteArray content = contentOf(item);
            // Deleted or changed on this side since the base: ours' change wins unless named.
            if (inBase.contains(content) && !inOurs.contains(content))
                continue;
            require(merged.contains(content) || named(result, item));
        }
    }
    return 0;
}
