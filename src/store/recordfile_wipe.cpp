// Forgetting the record file's bytes when the records close.
#include "store/recordfile.h"

#include "store/wipe.h"

void RecordFile::wipeHeldBytes()
{
    // The outside-change state shares the buffer of the version last seen: wiping a copy that
    // shares it reaches that one too.
    if (std::optional<QByteArray> seen = m_outside.seen())
        wipeShared(*seen);
    if (m_notLoaded)
        wipeShared(*m_notLoaded);
    m_notLoaded.reset();
}
