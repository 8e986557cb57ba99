#pragma once

#include "store/tables.h"

#include <QByteArray>

#include <vector>

// What to look for: the keyword, which must occur in every ticked field (in any description line
// for the description).
struct SearchQuery {
    QByteArray keyword;
    bool title = false;
    bool login = false;
    bool url = false;
    bool dscp = false;
};

// The hits of the last search, by their place in Items, and the one the user is at. Hits are
// numbered from 1, as the user counts them; the cursor is -1 when there was no search.
class Search
{
public:
    // Looks through the tables; the cursor goes to the first hit.
    void run(const RecordTables &tables, const SearchQuery &query);
    void clear();
    // Steps to the next or the previous hit; false when there is none.
    bool next();
    bool prev();

    int count() const { return m_count; }
    int cursor() const { return m_cursor; }
    // The item of the hit the cursor is at; 0 for none.
    int current() const { return m_cursor >= 1 && m_cursor <= m_count ? m_hits[m_cursor] : 0; }
    bool hasNext() const { return m_cursor >= 1 && m_cursor < m_count; }
    bool hasPrev() const { return m_cursor > 1 && m_cursor <= m_count; }
    // Hit h is hits()[h], 1-based.
    const std::vector<int> &hits() const { return m_hits; }

private:
    std::vector<int> m_hits = std::vector<int>(MaxItems + 1);
    int m_count = 0;
    int m_cursor = -1;
};
