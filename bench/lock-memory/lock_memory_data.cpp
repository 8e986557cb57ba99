#include "capacityfile.h"

#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QFile>

#include <sodium.h>

#include <cstdio>

// The data the memory scan after a lock looks for.
//   lock_memory_data passwords            the capacity file's passwords, one a line
//   lock_memory_data protect FILE PASSWORD  seals the record file FILE under PASSWORD at the
//                                         program's cost and prints the key in hex
namespace
{
int passwords()
{
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(capacityRecordFile(LineKey()), LineKey(), tables, tree, [](const QString &) {});
    for (int k = 1; k <= tables.ItemCount; ++k)
        std::printf("%s\n", tables.Items[k].Password.constData());
    return 0;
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
    if (argc == 2 && !strcmp(argv[1], "passwords"))
        return passwords();
    if (argc == 4 && !strcmp(argv[1], "protect"))
        return protect(argv[2], argv[3]);
    std::fprintf(stderr, "usage: lock_memory_data passwords | protect FILE PASSWORD\n");
    return 2;
}
