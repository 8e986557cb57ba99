#pragma once

#include "keeper/entrycheck.h"
#include "store/protectedfile.h"

#include <QString>

#include <QCoreApplication>
#include <memory>

// Derives the key on a thread of its own, since it takes a noticeable fraction of a second: a busy
// cursor meanwhile, the windows still repaint, and no user input reaches them until the key is
// there, so no other command starts in between. None when memory ran out.
std::shared_ptr<const ProtectionKey> deriveKeyWhileBusy(const QByteArray &password,
                                                        const KeyParameters &parameters);
