#pragma once

#include "store/protectedfile.h"

#include <QByteArray>

#include <memory>

// The one cheap key the fuzz targets hold, and the seeds sealed under it: only inputs grown from
// those seeds get past the container's tag, where the reader has the most to do.
inline std::shared_ptr<const ProtectionKey> fuzzKeyHeld()
{
    static const std::shared_ptr<const ProtectionKey> key = ProtectionKey::derive(
        "fuzz-password", KeyParameters{{1, 8 * 1024}, QByteArray(Protected::SaltSize, '\x5a')});
    return key;
}

inline const ProtectionKey &fuzzKey()
{
    return *fuzzKeyHeld();
}
