#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// What writeFileSwapping replaced.
struct Replaced {
    WriteResult result = WriteResult::OpenFailed;
    // Where the version that was at path now is, beside it, when the file system could swap
    // the two; the caller removes it or keeps it. Empty when there was none, or when the file
    // system cannot swap and the old version is gone.
    QString oldVersion;
};

// Writes data to path as writeFileAtomically does, but swaps the new file with the old one
// (renameat2 with RENAME_EXCHANGE) instead of dropping the old one. Whoever replaces a file shared
// with another writer can then see what was there at the very moment of the swap, and keep a
// version that writer put there after it last looked.
Replaced writeFileSwapping(const QString &path, const QByteArray &data);

// Keeps data under a new name beside path ("Info.trm" -> "Info.trm.1.bak", "Info.trm.2.bak", ...)
// that never replaces an earlier backup. Returns the name used, or an empty string on failure.
QString writeBackupCopy(const QString &path, const QByteArray &data);

// Called before every step of a save that changes the data folder (creating, writing, syncing,
// swapping or removing a file), so that a test can stop the program at each one. None by default.
void setFileStepHook(std::function<void()> hook);
void fileStep();
// Removes a file as one such step.
bool removeFileStep(const QString &path);
