/*
 * Checks an entry password in one of two ways: against the one stored in a file, or by deriving a
 * key and trying it on a protected record file. For the second, readProtectedRecords must run
 * first, since its bytes and header parameters feed openProtectedRecords.
 */
#include "keeper/entrycheck.h"

#include "keeper/entrypassword.h"
#include "store/regularfile.h"
#include "store/wipe.h"

#include <QFile>

bool recordFileProtected(const QString &recordFile)
{
    QFile file(recordFile);
    // Only the leading bytes are read; a file that cannot be opened counts as not protected.
    return openRegularFile(file) && isProtectedFile(file.read(Protected::MagicSize));
}

EntryOpening checkEntryFile(QByteArray &entry, const QString &entryFile)
{
    EntryOpening result;
    QString error;
    std::optional<QByteArray> stored = ReadEntryPassword(entryFile, &error);
    if (!stored) {
        wipeHeld(entry);
        result.outcome = EntryOpening::Failed;
        result.problem = EntryCheckText::CannotRead().arg(entryFile, error);
        return result;
    }
    // No password the program stores is empty, so an emptied file must not let an empty entry in.
    const bool passed = !stored->isEmpty() && constantTimeEquals(entry, *stored);
    // Both copies are wiped whether or not they matched.
    wipeHeld(entry);
    wipeHeld(*stored);
    result.outcome = passed ? EntryOpening::Opened : EntryOpening::Incorrect;
    return result;
}

SealedRecords readProtectedRecords(const QString &recordFile)
{
    SealedRecords records;
    QString error;
    std::optional<QByteArray> data = readRegularFile(recordFile, &error);
    if (!data) {
        records.problem = EntryCheckText::CannotRead().arg(recordFile, error);
        return records;
    }
    const HeaderCheck header = checkProtectedHeader(*data);
    if (header.status != HeaderCheck::Sound) {
        records.problem = EntryCheckText::CannotOpen().arg(recordFile, header.problem());
        return records;
    }
    records.data = std::move(data);
    records.parameters = header.parameters;
    return records;
}

EntryOpening openProtectedRecords(QByteArray &entry, const SealedRecords &records,
                                  const KeyDerivation &derive)
{
    EntryOpening result;
    // An empty entry or records that failed to read end here, before any key is derived.
    if (entry.isEmpty() || !records.data)
        return result;
    std::shared_ptr<const ProtectionKey> key = derive(entry, records.parameters);
    // Wiped before the key is tested, so a failed derivation leaves no entry behind either.
    wipeHeld(entry);
    if (!key) {
        result.outcome = EntryOpening::NoMemory;
        return result;
    }
    std::optional<QByteArray> plain = openProtectedFile(*records.data, *key);
    if (!plain)
        return result;
    // Only the answer is wanted here; the keeper opens the same bytes again.
    wipeHeld(*plain);
    result.outcome = EntryOpening::Opened;
    result.key = std::move(key);
    // The bytes travel with the key that opened them, so both belong to the same reading of the
    // file.
    result.opened = records.data;
    return result;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = qMax(a.size(), b.size());
    // A difference in length has to count by itself: the shorter text is padded with zeros below,
    // so "a" and "a" plus a zero byte would otherwise compare equal.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = i < a.size() ? uchar(a[i]) : uchar(0);
        const auto y = i < b.size() ? uchar(b[i]) : uchar(0);
        // Differences are gathered without leaving the loop, so the time does not tell where the
        // first one is.
        difference |= x ^ y;
    }
    return difference == 0;
}
