#pragma once

#include "AddItem/frmAddItem.h"
#include "about/frmAbout.h"
#include "entry/entrypassword.h"
#include "entry/startup.h"
#include "main/frmMain.h"
#include "recordfixture.h"
#include "support/fakeplatform.h"
#include "testdir.h"
#include "ui_frmMain.h"

#include <QTreeWidget>

#include <memory>

// The main window started in a temporary working directory of its own, unlocked with the entry
// password "secret" against a record file made from a plain fixture, with scripted dialogs and
// recording shell, clipboard and taskbar. The forms created after it are there too.
struct MainWindow {
    static inline const QString Password = QStringLiteral("secret");

    TestDir dir;
    FakePlatform platform;
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<TfrmAddItem> addItem;
    std::unique_ptr<TfrmAbout> about;

    // fixtureName: a plain record file in tests/fixtures, or empty for no Info.trm at all.
    explicit MainWindow(const QString &fixtureName = QStringLiteral("two-groups.txt"))
    {
        if (!fixtureName.isEmpty())
            writeAllTo(QStringLiteral("Info.trm"), scrambledFixture(fixtureName));
        start();
    }

    // A record file made from plain text lines that the test builds itself.
    struct Lines {
        QByteArray plain;
    };
    explicit MainWindow(const Lines &records)
    {
        writeAllTo(QStringLiteral("Info.trm"), scrambledLines(records.plain));
        start();
    }

    // A record file of the given bytes, scrambled already.
    struct File {
        QByteArray bytes;
    };
    explicit MainWindow(const File &file)
    {
        writeAllTo(QStringLiteral("Info.trm"), file.bytes);
        start();
    }

    Ui::TfrmMain &ui() const { return *window->form(); }
    // The window's locked state in place of the records: the entry box and the Unlock button.
    QWidget *lockedPage() const { return window->findChild<QWidget *>("pnlLocked"); }
    // Nothing of the records in sight after a lock: hidden to the tray, or, where no tray could
    // bring it back, never minimised and showing only its locked state.
    bool showsOnlyLocked() const
    {
        if (!window->isVisible())
            return true;
        return !window->isMinimized() && lockedPage()->isVisible() &&
               !ui().centralwidget->isEnabled();
    }
    QTreeWidget &tree() const { return *ui().treCntn; }
    QTreeWidgetItem *group(int g) const { return tree().topLevelItem(g); }
    QTreeWidgetItem *item(int g, int i) const { return group(g)->child(i); }
    // Selects a node as a click would.
    void select(QTreeWidgetItem *node) const { tree().setCurrentItem(node); }
    const RecordTables &tables() const { return window->tables(); }
    // The record file on disk, read back.
    QByteArrayList fileLines() const
    {
        return unscrambledLines(readAllOf(QStringLiteral("Info.trm")));
    }

private:
    void start()
    {
        WriteEntryPassword(Password.toUtf8());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), Password);
        window = std::make_unique<TfrmMain>(Platform{platform.dialogs, platform.shell,
                                                     platform.clipboard, platform.taskbar,
                                                     platform.settings});
        addItem = std::make_unique<TfrmAddItem>(platform.dialogs, platform.settings, window.get());
        about = std::make_unique<TfrmAbout>(platform.shell, window.get());
        window->setForms(addItem.get(), about.get());
    }
};
