#include "store/leftovers.h"

#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/regularfile.h"
#include "store/scrambler.h"
#include "store/wipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool isOwnRegularFile(const QString &path)
{
    struct stat st {
    };
    // lstat: a symbolic link is not ours to judge by what it points to.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

bool worthKeeping(const QString &leftover, const QString &recordFile)
{
    std::optional<QByteArray> bytes = readRegularFile(leftover);
    std::optional<QByteArray> recordBytes = readRegularFile(recordFile);
    const WipeAtExit wipeBytes(bytes, recordBytes);
    if (!bytes || bytes->isEmpty() || recordBytes == bytes)
        return false;
    // Without the key a protected file's tag cannot be checked: a sound header and room for the
    // tag are what can be, and a copy kept needlessly is sealed all the same.
    if (isProtectedFile(*bytes))
        return checkProtectedHeader(*bytes).status == HeaderCheck::Sound &&
               bytes->size() >= Protected::HeaderSize + Protected::TagSize;
    RecordTables tables;
    MemoryNodeTree tree;
    return parseRecordFile(*bytes, LineKey(), tables, tree, [](const QString &) {});
}

// Renames a leftover to the first free numbered backup name; never over an existing file.
QString keepAsBackup(const QString &leftover, const QString &recordFile)
{
    const QByteArray from = QFile::encodeName(leftover);
    for (int n = 1; n < 10000; ++n) {
        const QString name = QStringLiteral("%1.%2.bak").arg(recordFile).arg(n);
        const QByteArray to = QFile::encodeName(name);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QStringList removeAtomicWriteLeftovers(const QString &folder, const QStringList &dataFiles,
                                       QStringList *keptAs)
{
    QStringList escaped;
    for (const QString &name : dataFiles)
        escaped << QRegularExpression::escape(name);
    const QRegularExpression leftover(
        QStringLiteral("\\A(?:%1)\\.[A-Za-z0-9]{6}\\z").arg(escaped.join(u'|')));

    const QDir dir(folder);
    QStringList removed;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        if (!isOwnRegularFile(path))
            continue;
        const QString recordFile = dir.filePath(dataFiles.value(0));
        if (name.startsWith(dataFiles.value(0) + u'.') && worthKeeping(path, recordFile)) {
            const QString backup = keepAsBackup(path, recordFile);
            if (!backup.isEmpty()) {
                if (keptAs)
                    *keptAs << QFileInfo(backup).fileName();
                continue;
            }
        }
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            removed << name;
    }
    return removed;
}

QString keptLeftoversNotice(const QStringList &keptAs, const QString &folder)
{
    if (keptAs.isEmpty())
        return {};
    QStringList named;
    for (const QString &name : keptAs)
        named << u'"' + name + u'"';
    return (keptAs.size() == 1 ? LeftoverText::KeptOne() : LeftoverText::KeptSeveral())
        .arg(named.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
}
