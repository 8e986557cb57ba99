// Forgetting the record file's bytes when the records close.
#include "store/recordfile.h"

#include "store/wipe.h"

void RecordFile::wipeHeldBytes()
{
    m_outside.wipeSeen();
    if (m_notLoaded)
        wipeHeld(*m_notLoaded);
    m_notLoaded.reset();
    // The versions kept for merging: the window's tables, wiped first, shared their texts.
    wipeHeld(m_base);
    wipeHeld(m_shared);
    if (m_newer)
        wipeHeld(*m_newer);
    m_newer.reset();
    for (WrittenVersion &version : m_written) {
        wipeHeld(version.shared);
        wipeHeld(version.tables);
    }
    m_written.clear();
    m_deletedHere.clear(); // each item wipes its texts as it goes
    for (QString &text : m_deletionsMet)
        wipeHeld(text);
    m_deletionsMet.clear();
}

void OutsideChanges::wipeSeen()
{
    if (m_seen)
        wipeHeld(*m_seen);
    m_seen.reset();
}
