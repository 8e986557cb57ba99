#pragma once

#include "main/treeadapter.h"
#include "store/openkeeper.h"

#include <QIcon>
#include <QMainWindow>
#include <QSet>

#include <array>
#include <memory>
#include <vector>

class Clipboard;
class Dialogs;
class FileChangeWatcher;
class MemoryNodeTree;
class QTimer;
class Shell;
class Taskbar;
class UserSettings;
class QMenu;
class QSystemTrayIcon;
class QTreeWidgetItem;
struct ConflictCopy;
class MinimiseWatcher;
class TfrmAddItem;
class TfrmAbout;

namespace Ui
{
class TfrmMain;
}

// What the main window reaches the desktop through; tests pass scripted and recording ones.
struct Platform {
    Dialogs &dialogs;
    Shell &shell;
    Clipboard &clipboard;
    Taskbar &taskbar;
    // The user's options on this computer.
    UserSettings &settings;
};

namespace MainText
{
inline const QString Mask = QStringLiteral("******");
} // namespace MainText

// The main window: the tree of groups and items, the detail panel, the group buttons and the
// search box, and the tray icon. Creating it runs the start-up (FormCreate).
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(Platform platform, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Forms to use instead of the ones the window makes on first use (tests pass their own).
    void setForms(TfrmAddItem *addItem, TfrmAbout *about);
    TfrmAddItem *addItemForm();
    TfrmAbout *aboutForm();

    // The Argon2id cost of keys made from now on (protecting, changing the password while
    // protected); tests make it cheap.
    void setNewKeyCost(const KeyCost &cost) { m_newKeyCost = cost; }

    // Set when the entry check failed: the program ends without showing the window.
    bool closing() const { return Closing; }

    const RecordTables &tables() const { return m_keeper->tables; }
    Ui::TfrmMain *form() const { return ui.get(); }
    int hitCount() const { return HitCount; }
    int hitCursor() const { return HitCursor; }
    const std::vector<int> &searchHits() const { return SearchHits; }
    QMenu *trayMenu() const { return pmnuIcon; }
    QSystemTrayIcon *trayIcon() const { return TrayIcon; }

    // Selects and reveals the node of item k.
    void SelectItemNode(int k);

    // Whether a change of the record file on disk waits for the pending edit to end.
    bool reloadWaiting() const { return m_syncWanted; }

signals:
    // The main window has closed: the program ends.
    void closed();
    // The record file on disk was looked at after a report that it may have changed, and was
    // not the version shown: state says what it was.
    void recordFileChecked(OutsideChanges::State state);

public slots:
    // Start-up and tray.
    void AddTrayIcon();
    void RemoveTrayIcon();
    void AppMinimize();
    void mnuShowAppClick();
    void mnuCopyLoginClick() { btnLgnCpyClick(); }
    void mnuCopyPwClick() { btnPwCpyClick(); }
    void mnuGoURLClick() { btnLchClick(); }
    void mnuExitAppClick();
    void mnuExitClick();

    // Selection and detail panel.
    // False when the move must not happen: a refused commit keeps the item selected.
    bool treCntnChanging(QTreeWidgetItem *node);
    void treCntnChange(QTreeWidgetItem *node);
    void cbShowPwClick();
    void treCntnCollapsed(QTreeWidgetItem *node);
    void treCntnExpanded(QTreeWidgetItem *node);

    // Editing.
    void cbModifyClick();
    void btnChgClick();
    void mnuEditItemClick() { btnChgClick(); }
    void mnuLoginPasteClick();
    void mnuPwPasteClick();
    void mnuURLPasteClick();
    void mnuLoginClearClick();
    void mnuPwClearClick();
    void mnuURLClearClick();

    // Copying and launching.
    void btnLgnCpyClick();
    void btnPwCpyClick();
    void mnuURLCopyClick();
    void btnLchClick();
    void lblURLClick() { btnLchClick(); }
    void mnuLoginCopyClick() { btnLgnCpyClick(); }
    void mnuPwCopyClick() { btnPwCpyClick(); }
    void mnuURLGoClick() { btnLchClick(); }

    // Items.
    void btnAddItemClick();
    void btnDelItemClick();
    void mnuAddItemClick() { btnAddItemClick(); }
    void mnuDelItemClick() { btnDelItemClick(); }

    // Groups and renaming.
    void btnAddGrpClick();
    void btnEditGrpClick();
    void btnDelGrpClick();
    void mnuAddGrpClick() { btnAddGrpClick(); }
    void mnuEditGrpClick() { btnEditGrpClick(); }
    void mnuDelGrpClick() { btnDelGrpClick(); }
    // A confirmed in-place edit of node with the text s; returns whether the node takes s.
    bool treCntnEdited(QTreeWidgetItem *node, const QByteArray &s);

    // Search.
    void btnSearchClick();
    void btnNextClick();
    void btnPrevClick();

    // Import and export of CSV password lists.
    void mnuImportClick();
    void mnuExportClick();

    // Entry password, help and About.
    void mnuChgPwClick();
    void mnuProtectClick();
    void mnuManualClick();
    void mnuFAQClick();
    void mnuAboutClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenus();
    void connectHandlers();
    void setUpTree();
    // The picture index of a node: 0 closed folder, 1 page, 2 open folder.
    int treCntnGetImageIndex(QTreeWidgetItem *node) const;
    void updatePicture(QTreeWidgetItem *node);
    void updatePictures();
    void showGroupState();
    void showNoNodeState();
    void setGroupCommandsEnabled(bool on);
    // The node the user sees selected, or none; every command and the panel act on it.
    QTreeWidgetItem *selectedNode() const;
    std::optional<int> selectedItem() const;
    void setEditMode(bool on);
    // The commit behind btnChgClick; false when it was refused and nothing changed.
    bool commit();
    // In edit mode, commits the panel as a selection change would; false when that was refused.
    bool commitPendingEdit();
    bool SaveRecordFile();
    void revealAndSelect(QTreeWidgetItem *node);
    void removeNode(QTreeWidgetItem *node);
    void clearSearch();
    void setUpRenaming();
    bool renameItem(QTreeWidgetItem *node, const QByteArray &s);

    // Another writer of the record file (frmMain_sync.cpp).
    void setUpSync();
    // Conflict copies beside the record file (frmMain_conflicts.cpp).
    void lookAtConflictCopies();
    void offerToMerge(const ConflictCopy &copy);
    void syncWithDisk();
    void resumeSync();
    bool somethingPending() const;
    bool panelChanged() const;
    // Shows fresh tables in place of the tables: a version read from disk (taken as the base), or
    // tables merged here and saved next.
    void showNewer(RecordTables &fresh, const MemoryNodeTree &freshTree, bool fromDisk = true);
    void askForPasswordChangedElsewhere();
    void saveEdit(int k, const TDetail &before);
    void showMergedSoon();

    std::unique_ptr<Ui::TfrmMain> ui;
    Platform m_platform;
    std::unique_ptr<OpenKeeper> m_keeper;
    TreeWidgetNodeTree m_tree;
    std::array<QIcon, 3> m_pictures;
    bool Closing = false;
    KeyCost m_newKeyCost;
    // Set while a deleted item's selection change must not commit the panel into any record.
    bool m_dropPendingEdit = false;
    // A group node added and not yet named: it has no entry in Groups.
    QTreeWidgetItem *m_pendingNewGroup = nullptr;

    std::vector<int> SearchHits = std::vector<int>(MaxItems + 1);
    int HitCount = 0;
    int HitCursor = -1;

    QMenu *PMenuTree = nullptr;
    QMenu *PMenuLogin = nullptr;
    QMenu *PMenuPw = nullptr;
    QMenu *PMenuURL = nullptr;
    QMenu *pmnuIcon = nullptr;
    QSystemTrayIcon *TrayIcon = nullptr;
    MinimiseWatcher *m_minimiseWatcher = nullptr;
    TfrmAddItem *frmAddItem = nullptr;
    TfrmAbout *frmAbout = nullptr;

    FileChangeWatcher *m_fileWatcher = nullptr;
    // Tries again while something pending holds back a look at the record file.
    QTimer *m_syncRetry = nullptr;
    bool m_syncWanted = false;
    bool m_askedForPasswordChangedElsewhere = false;
    // Conflict copies named or offered in this run.
    QSet<QString> m_conflictCopiesNamed;
};
