#include "keeper/search.h"

#include <algorithm>

namespace
{
bool occursInAnyLine(const QList<QByteArray> &lines, const QByteArray &keyword)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QByteArray &line) { return line.contains(keyword); });
}
} // namespace

void Search::run(const RecordTables &tables, const SearchQuery &query)
{
    m_count = 0;
    for (int k = 1; k <= tables.ItemCount; ++k) {
        const TDetail &item = tables.Items[k];
        if ((query.title && !item.Title.contains(query.keyword)) ||
            (query.login && !item.Login.contains(query.keyword)) ||
            (query.url && !item.URL.contains(query.keyword)) ||
            (query.dscp && !occursInAnyLine(item.Dscp, query.keyword)))
            continue;
        m_hits[++m_count] = k;
    }
    m_cursor = 1;
}

void Search::clear()
{
    // The hit numbers name items; a stale list must not name others later.
    std::fill(m_hits.begin(), m_hits.end(), 0);
    m_count = 0;
    m_cursor = -1;
}

bool Search::next()
{
    if (!hasNext())
        return false;
    ++m_cursor;
    return true;
}

bool Search::prev()
{
    if (!hasPrev())
        return false;
    --m_cursor;
    return true;
}
