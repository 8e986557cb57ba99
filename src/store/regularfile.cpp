#include "store/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

namespace
{

QString notRegular(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RecordText",
                                           "file to open is a named pipe, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RecordText",
                                           "file to open is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RecordText",
                                           "file to open is a device, not a regular file");
    return QCoreApplication::translate("RecordText", "file to open is not a regular file");
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool openRegularFile(QFile &file, QString *error)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    struct stat before {
    };
    if (::stat(path.constData(), &before) == 0) {
        if (S_ISDIR(before.st_mode)) {
            // Qt refuses it in its own words, as it always has.
            if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                return true;
            return fail(error, file.errorString());
        }
        if (!S_ISREG(before.st_mode))
            return fail(error, notRegular(before.st_mode));
    }
    // Non-blocking, in case a named pipe took the name since the look above; checked again on
    // what was actually opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, qt_error_string(errno));
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0) {
        const int reason = errno;
        ::close(fd);
        return fail(error, qt_error_string(reason));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return fail(error, notRegular(opened.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Unbuffered: a read buffer would keep a copy of the records, freed without being wiped.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, file.errorString());
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    return bytes;
}
