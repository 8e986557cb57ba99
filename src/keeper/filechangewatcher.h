#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// Tells when a file may have been changed on disk, by this program or any other. It watches the
// file's folder as well as the file: a sync tool writes a new file and renames it over the old
// one, which ends a watch on the file itself, and a missing file cannot be watched at all. A
// burst of changes (a file written in parts, a write and then a rename) is reported once, when it
// has been quiet for a moment. The folder's other files change the folder too; those are told
// apart by the file's own status (inode, size, times). The status is also looked at now and then,
// since a network folder reports no change made from another computer.
class FileChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FileChangeWatcher(const QString &filePath, QObject *parent = nullptr);

    // How long a burst must be quiet before it is reported, and how often the status is looked
    // at without an event.
    void setTimes(std::chrono::milliseconds settle, std::chrono::milliseconds poll);

signals:
    // Once per burst of changes.
    void mayHaveChanged();
    // Once per burst of changes of the folder: a file beside it came, went or was renamed.
    void folderChanged();

private:
    struct Status {
        bool exists = false;
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;  // nanoseconds
        friend bool operator==(const Status &, const Status &) = default;
    };

    Status status() const;
    void noticed(bool fileItself, bool folder = false);
    void watchAgain();
    void settled();

    QString m_file;
    QString m_folder;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    QElapsedTimer m_burst;
    Status m_reported;
    qint64 m_watchedInode = -1;
    bool m_fileEvent = false;
    bool m_folderEvent = false;
};
