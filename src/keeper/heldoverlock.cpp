#include "keeper/heldoverlock.h"

#include "store/wipe.h"

HeldOverLock::~HeldOverLock()
{
    wipeHeld(m_held);
}

void HeldOverLock::hold(QByteArray &plain, const std::shared_ptr<const ProtectionKey> &key)
{
    wipeHeld(m_held);
    m_sealed = bool(key);
    m_held = key ? sealProtectedFile(plain, *key) : plain;
    wipeHeld(plain);
}

std::optional<QByteArray> HeldOverLock::take(const std::shared_ptr<const ProtectionKey> &key)
{
    if (m_held.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> plain;
    if (!m_sealed)
        plain = m_held;
    else if (key)
        plain = openProtectedFile(m_held, *key);
    if (!plain)
        return std::nullopt;
    wipeHeld(m_held);
    m_sealed = false;
    return plain;
}
