// This computer's deletions against another computer's changes. A merge cannot always tell an
// item deleted here from one the other computer added, since which of this computer's versions
// the other built on is a guess; what was deleted here is known for certain. An item deleted here
// that comes back changed was changed there without the deletion being seen: it stays, and the
// user who deleted it is told, once; the other computer's user keeps what they have and needs
// no box. A version of the other computer without the item does not settle it: a conflict copy
// of an earlier save of its may still bring the change.
#include "store/recordfile.h"

#include "store/wipe.h"

namespace
{
// Enough for every deletion between two syncs; the oldest go first.
constexpr size_t MaxDeletionsHeld = 100;
} // namespace

void RecordFile::noteDeletions(const RecordTables &tables)
{
    // One made anew here is no change of the other computer's.
    if (!m_deletedHere.empty()) {
        const std::vector<StillHeld> now = stillHeld(tables, m_deletedHere);
        const std::vector<StillHeld> before = stillHeld(m_base, m_deletedHere);
        std::deque<TDetail> kept;
        for (size_t k = 0; k < m_deletedHere.size(); ++k) {
            if (now[k] == StillHeld::No || before[k] != StillHeld::No)
                kept.push_back(std::move(m_deletedHere[k]));
        }
        m_deletedHere = std::move(kept);
    }
    for (TDetail &item : deletedBetween(m_base, tables)) {
        m_deletedHere.push_back(std::move(item));
        if (m_deletedHere.size() > MaxDeletionsHeld)
            m_deletedHere.pop_front();
    }
}

QStringList RecordFile::takeDeletionsMet()
{
    return std::exchange(m_deletionsMet, {});
}

QStringList RecordFile::deletionsMetIn(const RecordTables &tables)
{
    if (m_deletedHere.empty())
        return {};
    const std::vector<StillHeld> held = stillHeld(tables, m_deletedHere);
    QStringList told;
    std::deque<TDetail> kept;
    for (size_t k = 0; k < m_deletedHere.size(); ++k) {
        const TDetail &item = m_deletedHere[k];
        if (held[k] != StillHeld::Changed)
            kept.push_back(std::move(m_deletedHere[k]));
        else
            told << MergeText::DeletedHereChangedThere().arg(QString::fromUtf8(item.Title),
                                                             QString::fromUtf8(item.Group));
    }
    m_deletedHere = std::move(kept);
    return told;
}
