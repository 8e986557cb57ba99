#include "fuzzkey.h"

#include "store/conflictmerge.h"
#include "store/memorytree.h"
#include "store/merge.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The reading of a conflict copy under libFuzzer: any bytes, put beside Info.trm as a sync
// program's copy, are looked at as the window does (with the key held for a sealed copy and for
// plain ones of odd length, with none for the others) and, when they can be read, merged into the
// tables shown. A copy not sealed under the key held is never read; what is read keeps the tables'
// limits; the merge keeps them too and loses nothing of the tables shown without naming it.

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkLimits(const RecordTables &tables)
{
    require(tables.ItemCount >= 0 && tables.ItemCount <= MaxItems);
    require(tables.GroupCount >= 0 && tables.GroupCount <= MaxGroups);
    for (int i = 1; i <= tables.ItemCount; ++i)
        require(FindGroup(tables, tables.Items[i].Group) >= 1);
}

QByteArray contentOf(const TDetail &item)
{
    QByteArray content =
        item.Group + '\0' + item.Title + '\0' + item.Login + '\0' + item.Password + '\0' + item.URL;
    for (const QByteArray &line : item.Dscp)
        content += '\0' + line;
    return content;
}

// The tables the window shows: two groups of two items each.
const RecordTables &shown()
{
    static const RecordTables tables = [] {
        RecordTables t;
        MemoryNodeTree tree;
        QByteArray file;
        const QByteArrayList lines{"<Group>",
                                   "Mail",
                                   "<Item>",
                                   "Web",
                                   "me@example.org",
                                   "pw1",
                                   "https://mail.example.org",
                                   "<Dscp>",
                                   "</Dscp>",
                                   "</Item>",
                                   "<Item>",
                                   "Work",
                                   "me@work",
                                   "pw2",
                                   "",
                                   "<Dscp>",
                                   "line",
                                   "</Dscp>",
                                   "</Item>",
                                   "</Group>",
                                   "<Group>",
                                   "Shops",
                                   "</Group>"};
        for (const QByteArray &line : lines)
            file += ScrambleLine(LineKey(), line) + "\r\n";
        parseRecordFile(file, LineKey(), t, tree, [](const QString &) {});
        return t;
    }();
    return tables;
}

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool keyHeld = isProtectedFile(bytes) || (size & 1);
    const QString path = folder().filePath(QStringLiteral("Info.sync-conflict-1-A.trm"));
    {
        QFile copy(path);
        require(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(copy.write(bytes) == bytes.size());
    }
    RecordFile file([](const QString &) {}, folder().filePath(QStringLiteral("Info.trm")));
    if (keyHeld)
        file.setProtection(fuzzKeyHeld());
    const ConflictCopy copy = lookAtConflictCopy(file, path, shown());
    if (!copy.tables)
        return 0;
    // Unsealed bytes are unauthenticated while a key is held.
    require(!keyHeld || isProtectedFile(bytes));
    checkLimits(*copy.tables);
    const MergeResult result = mergeConflictCopy(copy, shown());
    checkLimits(result.merged);
    if (!result.fits)
        return 0;
    QSet<QByteArray> merged;
    for (int i = 1; i <= result.merged.ItemCount; ++i)
        merged.insert(contentOf(result.merged.Items[i]));
    // The copy adds what the tables lack and changes nothing they hold.
    for (int i = 1; i <= shown().ItemCount; ++i)
        require(merged.contains(contentOf(shown().Items[i])));
    return 0;
}
