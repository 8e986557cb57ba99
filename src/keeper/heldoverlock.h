#pragma once

#include "store/protectedfile.h"

#include <QByteArray>

#include <memory>
#include <optional>

// What the user had typed and not yet stored when the records closed (the Add Item dialog's
// fields, a change in the panel, a message not yet read): kept across the lock and handed back
// after the unlock. While the files are protected it is held sealed under the key, which the
// lock drops, so nothing of it can be read in memory until the entry password is given again.
class HeldOverLock
{
public:
    HeldOverLock() = default;
    HeldOverLock(const HeldOverLock &) = delete;
    HeldOverLock &operator=(const HeldOverLock &) = delete;
    ~HeldOverLock();

    // Takes plain (and wipes it), sealed under key when there is one.
    void hold(QByteArray &plain, const std::shared_ptr<const ProtectionKey> &key);
    bool isEmpty() const { return m_held.isEmpty(); }
    // What was held, opened with key; nothing when nothing was held. What does not open with the
    // key (the entry password was changed meanwhile) stays held, for an unlock with the old one.
    std::optional<QByteArray> take(const std::shared_ptr<const ProtectionKey> &key);

private:
    QByteArray m_held;
    bool m_sealed = false;
};
