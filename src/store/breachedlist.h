#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// A local copy of a breached-password list: lines "SHA1HEX:count", sorted by the hash. Looked up
// by binary search with seeks, so a list of many gigabytes is never read whole: each look-up
// reads a few dozen short stretches of it.
class BreachedList
{
public:
    // Opens the list (a regular file); false with the reason in *error.
    bool open(const QString &path, QString *error);

    // How often the password of this SHA-1 (40 hex digits, either case) was seen; 0 when it is
    // not in the list, none when the list could not be read.
    std::optional<qint64> count(const QByteArray &sha1Hex);

private:
    // Up to a line's worth of bytes at pos; empty at the end or on a failed read.
    QByteArray readAt(qint64 pos);
    // Where the first line that starts at or after pos starts; the file's size when none does.
    std::optional<qint64> lineStartFrom(qint64 pos);
    // The upper-cased hash of the line starting at pos, and its count.
    std::optional<std::pair<QByteArray, qint64>> lineAt(qint64 pos);

    QFile m_file;
    qint64 m_size = 0;
};
