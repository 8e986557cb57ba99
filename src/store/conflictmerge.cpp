#include "store/conflictmerge.h"

#include "store/regularfile.h"
#include "store/wipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>

ConflictCopy lookAtConflictCopy(const RecordFile &file, const QString &path,
                                const RecordTables &current)
{
    ConflictCopy copy;
    copy.path = path;
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    QString candidate = info.fileName() + QStringLiteral(".merged");
    for (int n = 2; folder.exists(candidate); ++n)
        candidate = QStringLiteral("%1.%2.merged").arg(info.fileName()).arg(n);
    copy.mergedPath = folder.filePath(candidate);
    const QFileInfo record(file.path());
    if (record.exists()) {
        copy.changedAt = info.lastModified();
        copy.recordChangedAt = record.lastModified();
        // Two computers saving at once leave a copy a little older than the file; an old
        // version put back is older by far more than a minute.
        copy.older = copy.changedAt.secsTo(copy.recordChangedAt) > 60;
    }
    std::optional<QByteArray> bytes = readRegularFile(path);
    const WipeAtExit wipeBytes(bytes);
    if (!bytes)
        return copy;
    const QByteArray hash = versionHash(*bytes);
    copy.holdsLastChange = !file.lastWrittenHash().isEmpty() && hash == file.lastWrittenHash();
    copy.tables = file.readCopy(*bytes);
    if (const RecordFile::WrittenVersion *written = file.written(hash)) {
        copy.ours = true;
        copy.carriedOn = written->carriedOn;
        // What carried on from it holds its changes: they are not taken again.
        copy.grewFrom = copy.carriedOn && copy.tables ? *copy.tables
                                                      : file.likelyCommonVersion(*written, current);
    } else if (copy.tables) {
        copy.grewFrom = file.likelyBaseOf(*copy.tables, current);
    }
    copy.ours = copy.ours || copy.holdsLastChange;
    return copy;
}

MergeResult mergeConflictCopy(const ConflictCopy &copy, const RecordTables &current)
{
    if (copy.grewFrom)
        return mergeTables(*copy.grewFrom, *copy.tables, current, OnCollision::KeepTheirs);
    MergeResult result = mergeTables(sharedPart(*copy.tables, current), *copy.tables, current);
    // What both hold differently stays as Info File has it; the box says so.
    result.collisions = changedInBoth(*copy.tables, current);
    return result;
}

namespace
{

QString itemsCounted(int n)
{
    return n == 1 ? QCoreApplication::translate("ConflictText", "1 item")
                  : QCoreApplication::translate("ConflictText", "%1 items").arg(n);
}

// "Title" in "Group", at most five of them named.
QString namedItems(const QList<const TDetail *> &items)
{
    constexpr int Named = 5;
    QStringList names;
    for (qsizetype i = 0; i < items.size() && i < Named; ++i)
        names << QCoreApplication::translate("ConflictText", "\"%1\" in \"%2\"")
                     .arg(QString::fromUtf8(items[i]->Title), QString::fromUtf8(items[i]->Group));
    QString text = names.join(QStringLiteral(", "));
    if (items.size() > Named)
        text +=
            QCoreApplication::translate("ConflictText", " and %1 more").arg(items.size() - Named);
    return text;
}

QString when(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

QString olderCopyNote(const ConflictCopy &copy, const RecordTables &current)
{
    if (!copy.older || !copy.tables || copy.carriedOn)
        return {};
    const MergeResult result = mergeConflictCopy(copy, current);
    // Items are matched by group, title and their order among the group's items of that title.
    QHash<QPair<QByteArray, QByteArray>, QList<const TDetail *>> held;
    for (int i = 1; i <= current.ItemCount; ++i)
        held[{current.Items[i].Group, current.Items[i].Title}] << &current.Items[i];
    QHash<QPair<QByteArray, QByteArray>, int> seen;
    QList<const TDetail *> broughtBack;
    QList<const TDetail *> changed;
    for (int i = 1; i <= result.merged.ItemCount; ++i) {
        const TDetail &item = result.merged.Items[i];
        const QPair<QByteArray, QByteArray> name{item.Group, item.Title};
        const int n = seen[name]++;
        const QList<const TDetail *> &same = held[name];
        if (n >= same.size()) {
            broughtBack << &item;
            continue;
        }
        TDetail was = *same[n];
        was.NodeKey = item.NodeKey;
        if (!(was == item))
            changed << &item;
    }
    QStringList undone;
    if (!broughtBack.isEmpty())
        undone << ConflictText::BringBack().arg(itemsCounted(int(broughtBack.size())),
                                                namedItems(broughtBack));
    if (!changed.isEmpty())
        undone << ConflictText::ChangeBack().arg(itemsCounted(int(changed.size())),
                                                 namedItems(changed));
    return ConflictText::Older().arg(
        when(copy.changedAt), when(copy.recordChangedAt), itemsCounted(copy.tables->ItemCount),
        undone.isEmpty() ? ConflictText::Nothing()
                         : undone.join(QCoreApplication::translate("ConflictText", ", and ")));
}

bool renameMergedCopy(const ConflictCopy &copy)
{
    return QFile::rename(copy.path, copy.mergedPath) || !QFileInfo::exists(copy.path);
}

QString copyMergedNotice(const ConflictCopy &copy, const RecordTables &before,
                         const MergeResult &result, bool *box)
{
    const QString name = QFileInfo(copy.path).fileName();
    const QString renamed = QFileInfo(copy.mergedPath).fileName();
    *box = !result.collisions.isEmpty() || !result.messages.isEmpty();
    if (!*box) {
        const QString cameIn = whatCameIn(before, result.merged);
        QStringList said{cameIn.isEmpty() ? ConflictText::MergedNothingNew().arg(name, renamed)
                                          : ConflictText::Merged().arg(name, cameIn)};
        said << result.notes;
        return said.join(u' ');
    }
    QStringList parts;
    if (!result.collisions.isEmpty())
        parts << ConflictText::Collided().arg(name, collisionList(result.collisions), renamed);
    parts << result.messages;
    return parts.join(QStringLiteral("\n\n"));
}
