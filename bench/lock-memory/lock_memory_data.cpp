#include "capacityfile.h"

#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QFile>

#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The data the memory scan after a lock looks for.
//   lock_memory_data passwords [N]        the capacity file's passwords (its first N), one a line
//   lock_memory_data scrambled [N]        the same as the record file stores them, scrambled
//   lock_memory_data small FILE N         writes a plain record file of the capacity file's first
//                                         N items
//   lock_memory_data protect FILE PASSWORD  seals the record file FILE under PASSWORD at the
//                                         program's cost and prints the key in hex
//   lock_memory_data other FILE COPY [PASSWORD]  writes COPY: FILE as another computer changed
//                                         it (an item added), sealed as FILE is
namespace
{
RecordTables capacityTables(int count)
{
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(capacityRecordFile(LineKey()), LineKey(), tables, tree, [](const QString &) {});
    if (count > 0 && count < tables.ItemCount) {
        // Ten items a group: the first count items fill the first groups.
        tables.ItemCount = count;
        tables.GroupCount = (count + 9) / 10;
    }
    return tables;
}

int passwords(int count, bool scrambled)
{
    const RecordTables tables = capacityTables(count);
    for (int k = 1; k <= tables.ItemCount; ++k) {
        const QByteArray &password = tables.Items[k].Password;
        // Scrambling depends on the place in the line: cut out of the stored line.
        const QByteArray shown =
            scrambled
                ? ScrambleLine(LineKey(), "<Password=" + password + '>').mid(10, password.size())
                : password;
        std::fwrite(shown.constData(), 1, size_t(shown.size()), stdout);
        std::printf("\n");
    }
    return 0;
}

int small(const char *path, int count)
{
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray bytes = serialiseRecordFile(capacityTables(count), LineKey());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}

int other(const char *path, const char *copyPath, const char *password)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray stored = file.readAll();
    std::shared_ptr<const ProtectionKey> key;
    std::optional<QByteArray> plain = stored;
    if (isProtectedFile(stored)) {
        key = ProtectionKey::derive(QByteArray(password), checkProtectedHeader(stored).parameters);
        plain = key ? openProtectedFile(stored, *key) : std::nullopt;
    }
    if (!plain)
        return 1;
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(*plain, LineKey(), tables, tree, [](const QString &) {});
    // An item added there, in the first group: a merge that takes it in asks nothing.
    TDetail added = tables.Items[1];
    added.Title = "Added elsewhere";
    tables.Items[++tables.ItemCount] = added;
    const QByteArray changed = serialiseRecordFile(tables, LineKey());
    const QByteArray bytes = key ? sealProtectedFile(changed, *key) : changed;
    QFile copy(QString::fromLocal8Bit(copyPath));
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() ? 0 : 1;
}

int protect(const char *path, const char *password)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray plain = file.readAll();
    file.close();
    const KeyParameters parameters = KeyParameters::fresh(KeyCost{});
    const auto key = ProtectionKey::derive(QByteArray(password), parameters);
    if (!key)
        return 1;
    const QByteArray sealed = sealProtectedFile(plain, *key);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(sealed) != sealed.size())
        return 1;
    file.close();
    // The same derivation again, in the open, for the scan to look for.
    unsigned char bytes[Protected::KeySize];
    if (crypto_pwhash(bytes, sizeof bytes, password, strlen(password),
                      reinterpret_cast<const unsigned char *>(parameters.salt.constData()),
                      parameters.cost.passes, size_t(parameters.cost.memoryKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return 1;
    for (unsigned char b : bytes)
        std::printf("%02x", b);
    std::printf("\n");
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const auto is = [&](const char *command) { return argc >= 2 && !strcmp(argv[1], command); };
    if ((is("passwords") || is("scrambled")) && argc <= 3)
        return passwords(argc == 3 ? atoi(argv[2]) : 0, is("scrambled"));
    if (is("small") && argc == 4)
        return small(argv[2], atoi(argv[3]));
    if (is("protect") && argc == 4)
        return protect(argv[2], argv[3]);
    if (is("other") && (argc == 4 || argc == 5))
        return other(argv[2], argv[3], argc == 5 ? argv[4] : "");
    std::fprintf(stderr, "usage: lock_memory_data passwords [N] | scrambled [N] | small FILE N | "
                         "protect FILE PASSWORD | other FILE COPY [PASSWORD]\n");
    return 2;
}
