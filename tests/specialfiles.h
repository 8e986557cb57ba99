#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stop_token>
#include <thread>

// Files of a data file's name that are not regular files, made in the working directory.
//
//   "directory"        a folder
//   "named pipe"       a FIFO (mkfifo)
//   "socket"           a bound local socket
//   "device"           a symbolic link to /dev/null: only for paths that never write the file
//   "link to a pipe"   a symbolic link to a FIFO
inline bool makeSpecialFile(const QString &name, const QString &kind)
{
    const QByteArray path = QFile::encodeName(name);
    if (kind == QLatin1String("directory"))
        return ::mkdir(path.constData(), 0700) == 0;
    if (kind == QLatin1String("named pipe"))
        return ::mkfifo(path.constData(), 0600) == 0;
    if (kind == QLatin1String("link to a pipe"))
        return ::mkfifo((path + ".pipe").constData(), 0600) == 0 &&
               ::symlink((path + ".pipe").constData(), path.constData()) == 0;
    if (kind == QLatin1String("device"))
        return ::symlink("/dev/null", path.constData()) == 0;
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), path.size());
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd); // the socket's file stays
        return bound;
    }
    return false;
}

// The guard against a test that would hang for good on a named pipe: opening one for reading
// waits for a writer. While the guard lives, a thread keeps trying to open the pipe's writing
// end without waiting, which succeeds only once someone has it open for reading; it then closes
// it again at once, so that reader goes on and reads an empty file, and notes that it came.
class PipeGuard
{
public:
    explicit PipeGuard(const QString &path)
        : m_thread([this, path = QFile::encodeName(path)](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ::close(fd);
                      m_readerCame = true;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }

    // Whether anything opened the pipe for reading while the guard watched.
    bool readerCame() const { return m_readerCame; }

private:
    std::atomic<bool> m_readerCame = false;
    std::jthread m_thread;
};
