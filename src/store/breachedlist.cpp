#include "store/breachedlist.h"

#include "store/regularfile.h"

#include <cerrno>
#include <unistd.h>

namespace
{
// A line is a 40-digit hash, a colon and a count: far less than this.
constexpr qint64 Stretch = 128;
} // namespace

// One short read at pos, straight from the file: QFile's buffer would read kilobytes for each
// of the few dozen places a look-up visits.
QByteArray BreachedList::readAt(qint64 pos)
{
    QByteArray bytes(Stretch, Qt::Uninitialized);
    ssize_t n = -1;
    do {
        n = ::pread(m_file.handle(), bytes.data(), size_t(Stretch), off_t(pos));
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return {};
    bytes.truncate(n);
    return bytes;
}

bool BreachedList::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!openRegularFile(m_file, error))
        return false;
    m_size = m_file.size();
    return true;
}

std::optional<qint64> BreachedList::lineStartFrom(qint64 pos)
{
    if (pos <= 0)
        return 0;
    // The line that pos - 1 is in ends somewhere after it; the next one starts there.
    qint64 at = pos - 1;
    while (at < m_size) {
        const QByteArray bytes = readAt(at);
        if (bytes.isEmpty())
            return std::nullopt;
        const qsizetype end = bytes.indexOf('\n');
        if (end >= 0)
            return at + end + 1;
        at += bytes.size();
    }
    return m_size;
}

std::optional<std::pair<QByteArray, qint64>> BreachedList::lineAt(qint64 pos)
{
    QByteArray line = readAt(pos);
    if (line.isEmpty() && pos < m_size)
        return std::nullopt;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    const qsizetype colon = line.indexOf(':');
    const QByteArray hash = (colon >= 0 ? line.left(colon) : line).trimmed().toUpper();
    const qint64 count = colon >= 0 ? line.mid(colon + 1).trimmed().toLongLong() : 0;
    return std::make_pair(hash, count);
}

std::optional<qint64> BreachedList::count(const QByteArray &sha1Hex)
{
    const QByteArray target = sha1Hex.toUpper();
    // The first position whose following line's hash is not below the target.
    qint64 low = 0;
    qint64 high = m_size;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        const std::optional<qint64> start = lineStartFrom(middle);
        if (!start)
            return std::nullopt;
        bool below = false;
        if (*start < m_size) {
            const auto line = lineAt(*start);
            if (!line)
                return std::nullopt;
            below = line->first < target;
        }
        if (below)
            low = middle + 1;
        else
            high = middle;
    }
    const std::optional<qint64> start = lineStartFrom(low);
    if (!start)
        return std::nullopt;
    if (*start >= m_size)
        return 0;
    const auto line = lineAt(*start);
    if (!line)
        return std::nullopt;
    return line->first == target ? line->second : 0;
}
