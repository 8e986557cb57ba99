#include "capacityfile.h"

#include "entry/entrypassword.h"
#include "main/frmMain.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/taskbar.h"
#include "platform/usersettings.h"
#include "store/csvexport.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/safefile.h"
#include "store/scrambler.h"
#include "store/tables.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

const QString EntryPassword = QStringLiteral("bench-entry");

// Answers the entry box with the password and keeps every message, so a benchmark can tell a
// handler that failed from one that ran.
class QuietDialogs : public Dialogs
{
public:
    void showMessage(const QString &text) override { messages << text; }
    bool confirm(const QString &) override { return true; }
    int choose(const QString &, const QStringList &) override { return 0; }
    QString inputBox(const QString &, const QString &) override { return EntryPassword; }
    QString openFileName(const QString &, const QString &) override { return fileToOpen; }
    QString saveFileName(const QString &, const QString &, const QString &) override
    {
        return fileToSave;
    }
    void beep() override {}

    QStringList messages;
    QString fileToOpen;
    QString fileToSave;
};

class QuietShell : public Shell
{
public:
    bool open(const QString &) override { return true; }
    void openDocument(const QString &) override {}
};

class QuietClipboard : public Clipboard
{
public:
    void copyText(const QString &) override {}
    void copySecret(const QString &) override {}
    QString text() const override { return {}; }
    void clear() override {}
};

class QuietTaskbar : public Taskbar
{
public:
    void setEntryVisible(QWidget *, bool) override {}
};

// One window for every benchmark: building it loads the whole capacity file, which is not what
// is timed here.
struct Stand {
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();
    QuietDialogs dialogs;
    QuietShell shell;
    QuietClipboard clipboard;
    QuietTaskbar taskbar;
    QTemporaryDir settingsDir;
    UserSettings settings{settingsDir.filePath(QStringLiteral("tresmora.conf"))};
    std::unique_ptr<TfrmMain> window;
    QString error;

    Stand()
    {
        if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
            error = QStringLiteral("no working directory");
            return;
        }
        if (WriteEntryPassword(EntryPassword.toUtf8()) != WriteResult::Written) {
            error = QStringLiteral("user.dat not written");
            return;
        }
        if (writeFileAtomically(QStringLiteral("Info.trm"), capacityRecordFile(LineKey())) !=
            WriteResult::Written) {
            error = QStringLiteral("Info.trm not written");
            return;
        }
        window = std::make_unique<TfrmMain>(Platform{dialogs, shell, clipboard, taskbar, settings});
        if (window->closing() || window->tables().ItemCount != MaxItems ||
            window->tables().GroupCount != MaxGroups || !dialogs.messages.isEmpty()) {
            error = QStringLiteral("the capacity file did not load whole");
            return;
        }
        window->show();
        QApplication::processEvents();
    }

    ~Stand()
    {
        // The window goes before its folder, which it may still write to while closing.
        window.reset();
        QDir::setCurrent(previousDir);
    }

    Ui::TfrmMain &ui() const { return *window->form(); }
    QTreeWidget &tree() const { return *ui().treCntn; }
    QTreeWidgetItem *item(int g, int i) const { return tree().topLevelItem(g)->child(i); }

    // Leaves edit mode without a question: nothing in the panel differs from the stored item.
    void leaveEditMode() const
    {
        if (ui().cbModify->isChecked()) {
            ui().cbModify->setChecked(false);
            window->cbModifyClick();
        }
    }
};

Stand *stand = nullptr;

bool ready(benchmark::State &state)
{
    if (!stand->error.isEmpty()) {
        state.SkipWithError(stand->error.toUtf8().constData());
        return false;
    }
    stand->dialogs.messages.clear();
    stand->leaveEditMode();
    return true;
}

bool quiet(benchmark::State &state)
{
    if (stand->dialogs.messages.isEmpty())
        return true;
    state.SkipWithError(("a handler reported: " + stand->dialogs.messages.first()).toUtf8());
    return false;
}

// The first item of the first group and the last of the last: the panel is filled anew each time.
void BM_SelectItem(benchmark::State &state)
{
    if (!ready(state))
        return;
    QTreeWidgetItem *const nodes[] = {stand->item(0, 0),
                                      stand->item(MaxGroups - 1, MaxItems / MaxGroups - 1)};
    for (QTreeWidgetItem *node : nodes)
        node->parent()->setExpanded(true);
    int next = 0;
    for (auto _ : state) {
        stand->tree().setCurrentItem(nodes[next]);
        next ^= 1;
    }
    if (stand->tree().currentItem() != nodes[next ^ 1])
        state.SkipWithError("the selection did not move");
    quiet(state);
}
BENCHMARK(BM_SelectItem)->Unit(benchmark::kMillisecond);

// Title only; the hit search ends by selecting its first hit, which after the first call is
// already selected.
void BM_Search(benchmark::State &state, const char *keyword, int expectedHits)
{
    if (!ready(state))
        return;
    Ui::TfrmMain &ui = stand->ui();
    ui.cbSchTitle->setChecked(true);
    ui.cbSchLogin->setChecked(false);
    ui.cbSchURL->setChecked(false);
    ui.cbSchDscp->setChecked(false);
    ui.edtKeyword->setText(QString::fromLatin1(keyword));
    for (auto _ : state)
        stand->window->btnSearchClick();
    if (stand->window->hitCount() != expectedHits)
        state.SkipWithError("the search found another number of items");
    quiet(state);
}
BENCHMARK_CAPTURE(BM_Search, hit_per_group, CapacityTitleKeyword, MaxGroups)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, no_hit, CapacityMissingKeyword, 0)->Unit(benchmark::kMillisecond);

// A commit in edit mode rewrites the whole file; the login alternates so every save changes it.
void BM_Save(benchmark::State &state)
{
    if (!ready(state))
        return;
    Ui::TfrmMain &ui = stand->ui();
    stand->tree().setCurrentItem(stand->item(MaxGroups / 2, 0));
    ui.cbModify->setChecked(true);
    stand->window->cbModifyClick();
    const QString logins[] = {ui.edtLogin->text(), ui.edtLogin->text() + u'x'};
    int next = 1;
    for (auto _ : state) {
        ui.edtLogin->setText(logins[next]);
        stand->window->btnChgClick();
        next ^= 1;
    }
    QFile file(QStringLiteral("Info.trm"));
    if (quiet(state) &&
        file.size() != serialiseRecordFile(stand->window->tables(), LineKey()).size())
        state.SkipWithError("the record file on disk is not the tables");
    state.counters["file_bytes"] = double(file.size());
    // The item as it was, and out of edit mode.
    ui.edtLogin->setText(logins[0]);
    stand->window->btnChgClick();
    stand->leaveEditMode();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// File > Import... of 500 rows in 50 groups (the capacity file's items as the export writes
// them) into a store with no groups: reading the file, planning, 550 nodes added, the last one
// selected, one save and the summary. Each run gets a new window on the empty store, made and
// closed outside the timing.
void BM_Import(benchmark::State &state)
{
    if (!ready(state))
        return;
    RecordTables capacity;
    MemoryNodeTree capacityTree;
    parseRecordFile(capacityRecordFile(LineKey()), LineKey(), capacity, capacityTree,
                    [](const QString &) {});
    QTemporaryDir dir;
    const QString previousDir = QDir::currentPath();
    const QByteArray emptyStore = serialiseRecordFile(RecordTables(), LineKey());
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) ||
        WriteEntryPassword(EntryPassword.toUtf8()) != WriteResult::Written ||
        writeFileAtomically(QStringLiteral("list.csv"), exportCsv(capacity, AsStored)) !=
            WriteResult::Written) {
        QDir::setCurrent(previousDir);
        state.SkipWithError("the import's files not written");
        return;
    }
    QuietDialogs dialogs;
    dialogs.fileToOpen = dir.filePath(QStringLiteral("list.csv"));
    QString failure;
    for (auto _ : state) {
        state.PauseTiming();
        writeFileAtomically(QStringLiteral("Info.trm"), emptyStore);
        auto window = std::make_unique<TfrmMain>(
            Platform{dialogs, stand->shell, stand->clipboard, stand->taskbar, stand->settings});
        window->show();
        QApplication::processEvents();
        dialogs.messages.clear();
        state.ResumeTiming();

        window->mnuImportClick();

        state.PauseTiming();
        if (window->tables().ItemCount != MaxItems ||
            dialogs.messages != QStringList{QStringLiteral("Imported 500 items into 50 groups.")})
            failure = dialogs.messages.join(u' ');
        window.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(previousDir);
    if (!failure.isEmpty())
        state.SkipWithError(("the import did not take every row: " + failure).toUtf8());
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    // No display is needed and none is touched: the handlers' cost is what is timed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Stand theStand;
    stand = &theStand;
    if (!theStand.error.isEmpty())
        std::fprintf(stderr, "bench_handlers: %s\n", qPrintable(theStand.error));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stand = nullptr;
    return theStand.error.isEmpty() ? 0 : 1;
}
