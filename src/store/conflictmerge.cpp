#include "store/conflictmerge.h"

#include "store/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const std::optional<QByteArray> bytes = readRegularFile(path);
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
        return cameIn.isEmpty() ? ConflictText::MergedNothingNew.arg(name, renamed)
                                : ConflictText::Merged.arg(name, cameIn);
    }
    QStringList parts;
    if (!result.collisions.isEmpty())
        parts << ConflictText::Collided.arg(name, collisionList(result.collisions), renamed);
    parts << result.messages;
    return parts.join(QStringLiteral("\n\n"));
}
