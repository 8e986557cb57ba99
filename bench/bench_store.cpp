#include "capacityfile.h"

#include "store/csvexport.h"
#include "store/csvimport.h"
#include "store/csvreader.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

namespace
{

// A login name of 30 ASCII bytes.
const QByteArray AsciiLine = "jane.doe+shop@mail.example.org";
// Thirty bytes of UTF-8 text with TAB, CR and LF: a third of them above 0x7F, which are escaped.
const QByteArray MixedLine = "Caf\xc3\xa9 \xe2\x82\xac"
                             "12\tna\xc3\xafve \xc3\xbc"
                             "ber\r\n\xc3\x9f!?";

// Loads the capacity file; a benchmark that cannot have its data reports an error instead.
bool loadCapacity(benchmark::State &state, RecordTables &tables, MemoryNodeTree &tree)
{
    const bool complete = parseRecordFile(capacityRecordFile(LineKey()), LineKey(), tables, tree,
                                          [](const QString &) {});
    if (!complete || tables.ItemCount != MaxItems || tables.GroupCount != MaxGroups) {
        state.SkipWithError("the capacity file did not load whole");
        return false;
    }
    return true;
}

void BM_ScrambleLine(benchmark::State &state, const QByteArray &line)
{
    const QByteArray key = LineKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScrambleLine(key, line));
    state.SetBytesProcessed(state.iterations() * line.size());
}

void BM_UnscrambleLine(benchmark::State &state, const QByteArray &line)
{
    const QByteArray key = LineKey();
    const QByteArray stored = ScrambleLine(key, line);
    for (auto _ : state)
        benchmark::DoNotOptimize(UnscrambleLine(key, stored));
    state.SetBytesProcessed(state.iterations() * line.size());
}

// The floor for the scrambler: the same bytes copied into a buffer that exists already.
void BM_CopyMemcpy(benchmark::State &state, const QByteArray &line)
{
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        std::memcpy(buffer.data(), line.constData(), size_t(line.size()));
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * line.size());
}

// A deep copy into a new QByteArray: one allocation, as the scrambler makes for its result.
void BM_CopyQByteArray(benchmark::State &state, const QByteArray &line)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArray(line.constData(), line.size()));
    state.SetBytesProcessed(state.iterations() * line.size());
}

void BM_ParseCapacityFile(benchmark::State &state)
{
    const QByteArray key = LineKey();
    const QByteArray file = capacityRecordFile(key);
    for (auto _ : state) {
        RecordTables tables;
        MemoryNodeTree tree;
        benchmark::DoNotOptimize(parseRecordFile(file, key, tables, tree, [](const QString &) {}));
        benchmark::DoNotOptimize(tables.ItemCount);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.SetItemsProcessed(state.iterations() * MaxItems);
}

void BM_SerialiseCapacityFile(benchmark::State &state)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadCapacity(state, tables, tree))
        return;
    const QByteArray key = LineKey();
    const qsizetype size = serialiseRecordFile(tables, key).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(serialiseRecordFile(tables, key));
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * MaxItems);
}

// The lookup of every selection change; the last item's node makes it scan the whole table.
void BM_FindItemForNode(benchmark::State &state, bool lastItem)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadCapacity(state, tables, tree))
        return;
    const NodeTree::Node group = tree.root(lastItem ? tree.rootCount() - 1 : 0);
    const NodeTree::Node node = tree.child(group, lastItem ? tree.childCount(group) - 1 : 0);
    if (FindItemForNode(tables, tree, node) != (lastItem ? MaxItems : 1)) {
        state.SkipWithError("the lookup found the wrong item");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FindItemForNode(tables, tree, node));
}

// A title search as the search box makes it: every item in table order, case-sensitive.
void BM_SearchScan(benchmark::State &state, const char *keyword)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadCapacity(state, tables, tree))
        return;
    const QByteArray key(keyword);
    std::array<int, MaxItems + 1> hits{};
    int hitCount = 0;
    for (auto _ : state) {
        hitCount = 0;
        for (int k = 1; k <= tables.ItemCount; ++k) {
            if (tables.Items[k].Title.contains(key))
                hits[++hitCount] = k;
        }
        benchmark::DoNotOptimize(hits.data());
        benchmark::DoNotOptimize(hitCount);
    }
    state.counters["hits"] = hitCount;
    state.SetItemsProcessed(state.iterations() * tables.ItemCount);
}

// The capacity file's items as the export writes them: 500 rows in 50 groups, each with ten
// notes lines; about 190 KB.
void BM_ExportCsv(benchmark::State &state)
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!loadCapacity(state, tables, tree))
        return;
    const qsizetype size = exportCsv(tables, AsStored).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportCsv(tables, AsStored));
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * MaxItems);
}

// The export's 500 rows, or nothing when the capacity file did not load.
QByteArray capacityCsv(benchmark::State &state)
{
    RecordTables tables;
    MemoryNodeTree tree;
    return loadCapacity(state, tables, tree) ? exportCsv(tables, AsStored) : QByteArray();
}

void BM_ReadCsv(benchmark::State &state)
{
    const QByteArray csv = capacityCsv(state);
    if (csv.isEmpty())
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(readCsv(csv));
    state.SetBytesProcessed(state.iterations() * csv.size());
    state.SetItemsProcessed(state.iterations() * MaxItems);
}

// The import of 500 rows into a store with no groups: reading, planning, and adding the 50
// groups and 500 items to the tables and a tree. The main window adds one save to this.
void BM_ImportCsv(benchmark::State &state)
{
    const QByteArray csv = capacityCsv(state);
    if (csv.isEmpty())
        return;
    int imported = 0;
    for (auto _ : state) {
        RecordTables tables;
        MemoryNodeTree tree;
        applyImport(planImport(csv, tables), tables, tree);
        imported = tables.ItemCount;
        benchmark::DoNotOptimize(tables.Items.data());
    }
    if (imported != MaxItems)
        state.SkipWithError("the import did not take every row");
    state.SetBytesProcessed(state.iterations() * csv.size());
    state.SetItemsProcessed(state.iterations() * MaxItems);
}

// A browser's export of logins without a group column: rows of title, address, login name and
// password, as many as asked.
QByteArray browserCsv(int rows)
{
    QByteArray csv = "name,url,username,password,note\r\n";
    csv.reserve(rows * 80);
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        csv += "site" + n + ".example.com,https://site" + n + ".example.com/login,user" + n +
               "@example.org,pw-" + n + "-0123456789abcdef,\r\n";
    }
    return csv;
}

// 480 rows without a group into an empty store: read, planned into "Imported" to "Imported 5"
// and added to the tables and a tree. The main window adds one save to this.
void BM_ImportBrowserRows(benchmark::State &state)
{
    const QByteArray csv = browserCsv(int(state.range(0)));
    int groups = 0;
    for (auto _ : state) {
        RecordTables tables;
        MemoryNodeTree tree;
        applyImport(planImport(csv, tables), tables, tree);
        groups = tables.GroupCount;
        benchmark::DoNotOptimize(tables.Items.data());
    }
    if (groups != 5)
        state.SkipWithError("the rows did not fill five groups");
    state.SetBytesProcessed(state.iterations() * csv.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A file of 10,000 rows, refused whole by the record file's limits: what the user waits for
// before the box says so.
void BM_RefuseTooLargeFile(benchmark::State &state)
{
    const QByteArray csv = browserCsv(int(state.range(0)));
    const RecordTables tables;
    for (auto _ : state) {
        const ImportPlan plan = planImport(csv, tables);
        if (plan.status != ImportStatus::TooLarge)
            state.SkipWithError("the file was not refused");
        benchmark::DoNotOptimize(plan.fileItems);
    }
    state.SetBytesProcessed(state.iterations() * csv.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(BM_ScrambleLine, ascii30, AsciiLine);
BENCHMARK_CAPTURE(BM_ScrambleLine, mixed30, MixedLine);
BENCHMARK_CAPTURE(BM_UnscrambleLine, ascii30, AsciiLine);
BENCHMARK_CAPTURE(BM_UnscrambleLine, mixed30, MixedLine);
BENCHMARK_CAPTURE(BM_CopyMemcpy, ascii30, AsciiLine);
BENCHMARK_CAPTURE(BM_CopyQByteArray, ascii30, AsciiLine);
BENCHMARK(BM_ParseCapacityFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerialiseCapacityFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindItemForNode, firstItem, false);
BENCHMARK_CAPTURE(BM_FindItemForNode, lastItem, true);
BENCHMARK_CAPTURE(BM_SearchScan, hitsOnePerGroup, CapacityTitleKeyword)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchScan, noHit, CapacityMissingKeyword)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportBrowserRows)->Arg(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefuseTooLargeFile)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
