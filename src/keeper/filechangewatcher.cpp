#include "keeper/filechangewatcher.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace
{
using namespace std::chrono_literals;

// A file written without a pause for this long is reported all the same.
constexpr auto LongestBurst = 2s;
} // namespace

FileChangeWatcher::FileChangeWatcher(const QString &filePath, QObject *parent)
    : QObject(parent), m_file(QFileInfo(filePath).absoluteFilePath()),
      m_folder(QFileInfo(m_file).absolutePath())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(200ms);
    m_poll.setInterval(3s);
    connect(&m_settle, &QTimer::timeout, this, &FileChangeWatcher::settled);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (!m_settle.isActive() && status() != m_reported)
            noticed(false);
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { noticed(false, true); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { noticed(true); });
    m_watcher.addPath(m_folder);
    watchAgain();
    m_reported = status();
    m_poll.start();
}

void FileChangeWatcher::setTimes(std::chrono::milliseconds settle, std::chrono::milliseconds poll)
{
    m_settle.setInterval(settle);
    m_poll.setInterval(poll);
}

FileChangeWatcher::Status FileChangeWatcher::status() const
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(m_file).constData(), &st) != 0)
        return {};
    const auto nanoseconds = [](const timespec &t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return {true,
            qint64(st.st_dev),
            qint64(st.st_ino),
            qint64(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

void FileChangeWatcher::noticed(bool fileItself, bool folder)
{
    m_fileEvent = m_fileEvent || fileItself;
    m_folderEvent = m_folderEvent || folder;
    // A new file renamed over the old one needs a watch of its own at once, so that writes to it
    // during the burst are seen.
    watchAgain();
    if (!m_settle.isActive())
        m_burst.start();
    if (!m_settle.isActive() || std::chrono::milliseconds(m_burst.elapsed()) < LongestBurst)
        m_settle.start();
}

void FileChangeWatcher::watchAgain()
{
    if (!m_watcher.directories().contains(m_folder))
        m_watcher.addPath(m_folder);
    const Status now = status();
    // The watch follows an inode: once the file at the path is another one, it must be renewed.
    if (!m_watcher.files().contains(m_file)) {
        m_watchedInode = -1;
    } else if (!now.exists || now.inode != m_watchedInode) {
        m_watcher.removePath(m_file);
        m_watchedInode = -1;
    }
    if (now.exists && m_watchedInode == -1 && m_watcher.addPath(m_file))
        m_watchedInode = now.inode;
}

void FileChangeWatcher::settled()
{
    watchAgain();
    const Status now = status();
    const bool changed = m_fileEvent || now != m_reported;
    const bool folderChanged = m_folderEvent;
    m_fileEvent = false;
    m_folderEvent = false;
    m_reported = now;
    if (changed)
        emit mayHaveChanged();
    if (folderChanged)
        emit this->folderChanged();
}
