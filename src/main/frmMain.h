#pragma once

#include "keeper/keeper.h"
#include "main/treeadapter.h"
#include "main/typedoverlock.h"

#include <QIcon>
#include <QMainWindow>
#include <QSet>

#include <array>
#include <memory>
#include <vector>

class Clipboard;
class Dialogs;
class MemoryNodeTree;
class QTimer;
class Shell;
class Taskbar;
class UserSettings;
class QMenu;
class QSystemTrayIcon;
class QTreeWidgetItem;
struct ConflictCopy;
struct ImportPlan;
class MinimiseWatcher;
class LockedPage;
class TfrmAddItem;
class TfrmAbout;
class TfrmOptions;
class ClipboardForgetter;
class IdleWatcher;
class DesktopSignals;
struct DesktopBuses;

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

    // Names the backups kept at start of another computer's version left by a save cut short
    // (store/leftovers.h), in one box once the window stands (frmMain_leftovers.cpp).
    void nameKeptLeftovers(const QStringList &keptAs, const QString &folder);

    // Set when the entry check failed: the program ends without showing the window.
    bool closing() const { return Closing; }

    // The records the window shows; it changes them only by asking the keeper.
    const Keeper &keeper() const { return *m_keeper; }
    const RecordTables &tables() const { return m_keeper->tables(); }
    Ui::TfrmMain *form() const { return ui.get(); }
    int hitCount() const { return m_keeper->lastSearch().count(); }
    int hitCursor() const { return m_keeper->lastSearch().cursor(); }
    const std::vector<int> &searchHits() const { return m_keeper->lastSearch().hits(); }
    QMenu *trayMenu() const { return pmnuIcon; }
    QSystemTrayIcon *trayIcon() const { return TrayIcon; }

    // Selects and reveals the node of item k.
    void SelectItemNode(int k);

    // Whether a change of the record file on disk waits for the pending edit to end.
    bool reloadWaiting() const { return m_syncWanted; }

    // The lock (frmMain_lock.cpp). Locked: the records are closed until the entry password is
    // given again.
    bool locked() const { return m_locked; }
    // An automatic lock waits for what holds it back to end.
    bool lockWaiting() const { return m_lockWanted; }
    // Where the desktop's lock and sleep signals are heard; tests give a private bus. Takes
    // effect when the window first listens, after its first turn of the event loop.
    void setDesktopBuses(const DesktopBuses &buses);
    // Whether the desktop's lock and sleep signals can be heard; false until then.
    bool hearsDesktop() const;
    TfrmOptions *optionsForm();

signals:
    // The main window has closed: the program ends.
    void closed();
    // The record file on disk was looked at after a report that it may have changed, and was
    // not the version shown: state says what it was.
    void recordFileChecked(OutsideChanges::State state);
    // The records were closed or opened again.
    void lockChanged(bool locked);

public slots:
    // Start-up and tray.
    void AddTrayIcon();
    void RemoveTrayIcon();
    void AppMinimize();
    void mnuShowAppClick();
    // Another start in this folder asked for the window, handing over its launcher's activation
    // token, if any.
    void showFromAnotherStart(const QByteArray &activationToken);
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
    void mnuPwGenerateClick();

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
    void mnuImportPreviewClick();
    void mnuExportClick();
    // The password health report.
    void mnuHealthClick();

    // Entry password, help and About.
    void mnuChgPwClick();
    void mnuProtectClick();
    void mnuManualClick();
    void mnuFAQClick();
    void mnuAboutClick();

    // Locking and the options.
    void mnuLockClick();
    void mnuUnlockClick();
    void mnuOptionsClick();
    // An automatic lock: now, or as soon as nothing the user typed would be lost by it.
    void lockWhenFree();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(std::shared_ptr<const ProtectionKey> key, const QByteArray &opened);
    // Opens the records with the key the entry check gave and the bytes it opened with it, at
    // start and at an unlock alike.
    void openRecords(std::shared_ptr<const ProtectionKey> key, const QByteArray &opened);
    // Shows a refusal of the keeper's: a beep where it has one, and its text.
    void showRefusal(const Refusal &refusal);
    // The panel's values for item, as they would be stored.
    ItemValues panelValues(const TDetail &item) const;
    void FormClose();
    void buildMenus();
    void connectHandlers();
    // Names for assistive tools, and the keys that reach what the mouse reaches.
    void setUpAccessibility();
    void setUpTree();
    // "Generate Password..." on the password edit and its strength tool tip
    // (frmMain_generate.cpp).
    void setUpGenerator();
    // The picture index of a node: 0 closed folder, 1 page, 2 open folder.
    int treCntnGetImageIndex(QTreeWidgetItem *node) const;
    void updatePicture(QTreeWidgetItem *node);
    void updatePictures();
    void showGroupState();
    void showNoNodeState();
    void setGroupCommandsEnabled(bool on);
    void setItemCommandsEnabled(bool on);
    // The node the user sees selected, or none; every command and the panel act on it.
    QTreeWidgetItem *selectedNode() const;
    std::optional<int> selectedItem() const;
    void setEditMode(bool on);
    // The commit behind btnChgClick; false when it was refused and nothing changed.
    bool commit();
    // In edit mode, commits the panel as a selection change would; false when that was refused.
    bool commitPendingEdit();
    // File > Import...; with preview, the preview opens for any file.
    void importCsv(bool preview);
    // After an import, offers to write the entries it left out as not logins to a file.
    void offerNotLogins(const ImportPlan &plan);
    bool SaveRecordFile();
    void revealAndSelect(QTreeWidgetItem *node);
    void addItemTo(QTreeWidgetItem *group, const ItemValues *typed);
    void addItemTo(const QString &groupName, const ItemValues &typed);
    void removeNode(QTreeWidgetItem *node);
    void clearSearch();
    // Prev and Next as the search's cursor allows.
    void showSearchSteps();
    // Where the user is in the tree, and going back there in a tree built anew.
    Place placeHere() const;
    void goToPlace(const Place &place);
    void setUpRenaming();
    bool renameItem(QTreeWidgetItem *node, const QByteArray &s);

    // Another writer of the record file (frmMain_sync.cpp).
    void setUpSync();
    // Conflict copies beside the record file (frmMain_conflicts.cpp).
    void lookAtConflictCopies();
    void mergeCopy(const ConflictCopy &copy);
    // Offers to delete the copies kept outside the data folder whose records Info File holds.
    void offerToDeleteKeptCopies();
    void syncWithDisk();
    void resumeSync();
    // A box, a dialog or a handler of ours under way, or a name being typed into the tree: the
    // records may not be closed or replaced under it.
    bool somethingInProgress() const;
    // Something in progress, or a changed panel in edit mode: a reload waits for it.
    bool somethingPending() const;
    bool panelChanged() const;
    // Shows fresh tables in place of the tables: a version read from disk (taken as the base), or
    // tables merged here and saved next.
    void showNewer(RecordTables &fresh, const MemoryNodeTree &freshTree, bool fromDisk = true);
    void askForPasswordChangedElsewhere();
    void showMergedSoon();

    // Protection against what is on disk (frmMain_protect.cpp).
    bool warnIfNoLongerProtected(bool starting);
    void rememberProtection();
    void askAboutUnsealedFile();
    void showProtection();
    // The lock (frmMain_lock.cpp).
    void setUpLock();
    void applySecuritySettings();
    ClipboardForgetter &clipboardForgetter();
    bool pendingEditRefused() const;
    void lockNow();
    // frmMain_putaway.cpp: what a lock takes off the screen and keeps of what was typed.
    void putAwayForLock();
    void keepTyped();
    void holdTypedOverLock();
    void offerTypedAgain();
    // Without a tray: the records' place shows that the window is locked, with the entry box.
    void setUpLockedPage();
    void showLockedPage(bool locked);
    void unlockFromPage();
    // The unlock, with the entry typed into the locked page or (none, or empty) asked for.
    void unlockWith(QByteArray *entry);
    void dropShownRecords();
    void showLocked(bool locked);
    void fillTrayMenu(bool locked);

    std::unique_ptr<Ui::TfrmMain> ui;
    Platform m_platform;
    Keeper *m_keeper;
    TreeWidgetNodeTree m_tree;
    std::array<QIcon, 3> m_pictures;
    bool Closing = false;
    bool m_exitAsked = false; // Exit or Exit Application: a close that ends the program
    KeyCost m_newKeyCost;
    // Set while a deleted item's selection change must not commit the panel into any record.
    bool m_dropPendingEdit = false;
    // A group node added and not yet named: it has no entry in Groups.
    QTreeWidgetItem *m_pendingNewGroup = nullptr;

    QMenu *PMenuTree = nullptr;
    QMenu *PMenuLogin = nullptr;
    QMenu *PMenuPw = nullptr;
    QMenu *PMenuURL = nullptr;
    QMenu *pmnuIcon = nullptr;
    QSystemTrayIcon *TrayIcon = nullptr;
    MinimiseWatcher *m_minimiseWatcher = nullptr;
    TfrmAddItem *frmAddItem = nullptr;
    TfrmAbout *frmAbout = nullptr;

    // Tries again while something pending holds back a look at the record file.
    QTimer *m_syncRetry = nullptr;
    bool m_syncWanted = false;
    bool m_askedForPasswordChangedElsewhere = false;
    // Kept copies the user chose to keep: not asked about again this run.
    QSet<QString> m_keptCopiesKept;
    bool m_askingAboutUnsealedFile = false;

    // The lock.
    TfrmOptions *frmOptions = nullptr;
    ClipboardForgetter *m_clipboardForgetter = nullptr;
    IdleWatcher *m_idleWatcher = nullptr;
    DesktopSignals *m_desktopSignals = nullptr;
    std::shared_ptr<DesktopBuses> m_buses;
    // Tries an automatic lock again while something holds it back.
    QTimer *m_lockRetry = nullptr;
    bool m_locked = false;
    bool m_lockWanted = false;
    bool m_unlocking = false;
    // The event loop's depth where no handler of ours is under way; deeper, a box or a key
    // derivation is running inside one.
    int m_topLoopLevel = -1;
    // Where the user was at the lock, and what was typed and not stored.
    Place m_place;
    TypedOverLock m_typed;
    LockedPage *m_lockedPage = nullptr;
    // The commands switched off while locked, to be switched on again.
    QList<QAction *> m_lockedOff;
};
