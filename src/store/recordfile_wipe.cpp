// Forgetting the record file's bytes when the records close.
#include "store/recordfile.h"

#include "store/wipe.h"

void RecordFile::wipeHeldBytes()
{
    m_outside.wipeSeen();
    if (m_notLoaded)
        wipeHeld(*m_notLoaded);
    m_notLoaded.reset();
}

void OutsideChanges::wipeSeen()
{
    if (m_seen)
        wipeHeld(*m_seen);
    m_seen.reset();
}
