#include "store/leftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

} // namespace

QStringList removeAtomicWriteLeftovers(const QString &folder, const QStringList &dataFiles)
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
        if (isOwnRegularFile(path) && ::unlink(QFile::encodeName(path).constData()) == 0)
            removed << name;
    }
    return removed;
}
