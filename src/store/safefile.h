#pragma once

#include <QByteArray>
#include <QString>

// Writing the data files so that a failure at any moment leaves the old file or the new one,
// never a mix, and nothing readable by other users.

enum class WriteResult {
    Written,
    OpenFailed,  // the file could not be created; the old one is untouched
    WriteFailed, // writing, flushing or replacing failed; the old one is untouched
};

// Writes data to path through a new file beside it, flushed and renamed over the old one,
// owner-only (0600).
WriteResult writeFileAtomically(const QString &path, const QByteArray &data);

// Keeps data under a new name beside path ("Info.trm" -> "Info.trm.1.bak", "Info.trm.2.bak", ...)
// that never replaces an earlier backup. Returns the name used, or an empty string on failure.
QString writeBackupCopy(const QString &path, const QByteArray &data);
