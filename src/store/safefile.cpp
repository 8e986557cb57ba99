#include "store/safefile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::function<void()> &stepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void setFileStepHook(std::function<void()> hook)
{
    stepHook() = std::move(hook);
}

void fileStep()
{
    if (stepHook())
        stepHook()();
}

bool removeFileStep(const QString &path)
{
    fileStep();
    return QFile::remove(path);
}

WriteResult writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered flush
    // that stops part way is not reported by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::OpenFailed;
    if (!file.setPermissions(OwnerOnly) || file.write(data) != data.size()) {
        file.cancelWriting();
        return WriteResult::WriteFailed;
    }
    // commit() flushes, syncs to disk and renames over the old file.
    return file.commit() ? WriteResult::Written : WriteResult::WriteFailed;
}

Replaced writeFileSwapping(const QString &path, const QByteArray &data)
{
    // A temporary file is created owner-only.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    fileStep();
    // Unbuffered: a write buffer would keep a copy of the records, freed without being wiped.
    if (!static_cast<QIODevice &>(file).open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {WriteResult::OpenFailed, {}};
    fileStep();
    if (file.write(data) != data.size() || !file.flush())
        return {WriteResult::WriteFailed, {}};
    fileStep();
    if (::fsync(file.handle()) != 0)
        return {WriteResult::WriteFailed, {}};
    const QString temporary = file.fileName();
    file.close();
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    fileStep();
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        file.setAutoRemove(false);
        return {WriteResult::Written, temporary};
    }
    // No file to swap with, or a file system that cannot swap: a plain rename.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return {WriteResult::WriteFailed, {}};
    if (std::rename(from.constData(), to.constData()) != 0)
        return {WriteResult::WriteFailed, {}};
    file.setAutoRemove(false);
    return {WriteResult::Written, {}};
}

QString writeBackupCopy(const QString &path, const QByteArray &data)
{
    for (int n = 1; n < 10000; ++n) {
        const QString name = QStringLiteral("%1.%2.bak").arg(path).arg(n);
        QFile file(name);
        fileStep();
        // NewOnly fails when the name is taken, so an earlier backup is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                       OwnerOnly)) {
            if (file.exists())
                continue;
            return {};
        }
        // On disk before the caller replaces what it keeps a copy of.
        fileStep();
        if (file.write(data) != data.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            file.close();
            file.remove();
            return {};
        }
        file.close();
        return name;
    }
    return {};
}
