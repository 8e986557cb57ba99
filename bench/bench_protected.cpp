// The protected record file at capacity: unlocking (the key derivation, then opening and parsing)
// and saving (serialising and sealing, then the atomic write with its disk sync).
#include "capacityfile.h"

#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/safefile.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

const QByteArray Password = "correct-horse-battery";

std::shared_ptr<const ProtectionKey> defaultKey()
{
    static const auto key = ProtectionKey::derive(Password, KeyParameters::fresh(KeyCost{}));
    return key;
}

bool loadTables(benchmark::State &state, RecordTables &tables, MemoryNodeTree &tree)
{
    const bool complete = parseRecordFile(capacityRecordFile(LineKey()), LineKey(), tables, tree,
                                          [](const QString &) {});
    if (!complete || tables.ItemCount != MaxItems) {
        state.SkipWithError("the capacity file did not load whole");
        return false;
    }
    return true;
}

// Argon2id at the cost new files get: what the entry box's OK waits for.
void BM_DeriveKey(benchmark::State &state, KeyCost cost)
{
    const KeyParameters parameters = KeyParameters::fresh(cost);
    for (auto _ : state) {
        const auto key = ProtectionKey::derive(Password, parameters);
        if (!key) {
            state.SkipWithError("out of memory");
            return;
        }
        benchmark::DoNotOptimize(key.get());
    }
}

// Unlocking after the derivation: the tag check and decryption, then the reader.
void BM_OpenAndParseProtectedCapacityFile(benchmark::State &state)
{
    const auto key = defaultKey();
    const QByteArray sealed = sealProtectedFile(capacityRecordFile(LineKey()), *key);
    for (auto _ : state) {
        const auto plain = openProtectedFile(sealed, *key);
        RecordTables tables;
        MemoryNodeTree tree;
        benchmark::DoNotOptimize(
            parseRecordFile(*plain, LineKey(), tables, tree, [](const QString &) {}));
        benchmark::DoNotOptimize(tables.ItemCount);
    }
    state.SetBytesProcessed(state.iterations() * sealed.size());
}

// The whole unlock of a protected capacity file: header, derivation, opening, reading.
void BM_UnlockProtectedCapacityFile(benchmark::State &state)
{
    const QByteArray sealed = sealProtectedFile(capacityRecordFile(LineKey()), *defaultKey());
    for (auto _ : state) {
        const HeaderCheck header = checkProtectedHeader(sealed);
        const auto key = ProtectionKey::derive(Password, header.parameters);
        const auto plain = openProtectedFile(sealed, *key);
        RecordTables tables;
        MemoryNodeTree tree;
        benchmark::DoNotOptimize(
            parseRecordFile(*plain, LineKey(), tables, tree, [](const QString &) {}));
        benchmark::DoNotOptimize(tables.ItemCount);
    }
}

// A save's work in memory: the tables serialised, then sealed (or not) under the held key.
void BM_SerialiseAndSealCapacityFile(benchmark::State &state, bool protect)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadTables(state, tables, tree))
        return;
    const auto key = defaultKey();
    for (auto _ : state) {
        const QByteArray plain = serialiseRecordFile(tables, LineKey());
        benchmark::DoNotOptimize(protect ? sealProtectedFile(plain, *key) : plain);
    }
}

// The whole save as SaveRecordFile makes it, with the atomic write synced to disk.
void BM_SaveCapacityFile(benchmark::State &state, bool protect)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadTables(state, tables, tree))
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Info.trm"));
    const auto key = defaultKey();
    for (auto _ : state) {
        const QByteArray plain = serialiseRecordFile(tables, LineKey());
        if (writeFileAtomically(path, protect ? sealProtectedFile(plain, *key) : plain) !=
            WriteResult::Written) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_DeriveKey, defaultCost, KeyCost{})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DeriveKey, lowestCost, KeyCost{1, 8 * 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenAndParseProtectedCapacityFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnlockProtectedCapacityFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SerialiseAndSealCapacityFile, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SerialiseAndSealCapacityFile, protected, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveCapacityFile, plain, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveCapacityFile, protected, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
