// Another writer of the record file, a sync tool bringing another computer's version: it is shown
// as soon as nothing is pending; conflict copies beside it are looked at in frmMain_conflicts.cpp.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "entry/keyderivation.h"
#include "entry/protection.h"
#include "entry/secret.h"
#include "entry/startup.h"
#include "main/nodeeditdelegate.h"
#include "platform/dialogs.h"
#include "platform/filechangewatcher.h"
#include "platform/memolines.h"
#include "platform/text.h"
#include "store/memorytree.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

void TfrmMain::setUpSync()
{
    lookAtConflictCopies();
    m_fileWatcher = new FileChangeWatcher(m_keeper->recordFile.path(), this);
    connect(m_fileWatcher, &FileChangeWatcher::mayHaveChanged, this, &TfrmMain::syncWithDisk);
    connect(m_fileWatcher, &FileChangeWatcher::folderChanged, this, &TfrmMain::syncWithDisk);
    m_syncRetry = new QTimer(this);
    m_syncRetry->setSingleShot(true);
    m_syncRetry->setInterval(250);
    connect(m_syncRetry, &QTimer::timeout, this, &TfrmMain::syncWithDisk);
    // An in-place edit ending, confirmed or not, may be what held a reload back.
    connect(static_cast<NodeEditDelegate *>(ui->treCntn->itemDelegate()),
            &NodeEditDelegate::editEnded, this, [this] { resumeSync(); });
}

// The panel's fields differ from the item as stored.
bool TfrmMain::panelChanged() const
{
    if (ui->edtLogin->text() != ui->lblLogin->text() || ui->edtPw->text() != ui->lblPw->text() ||
        ui->edtURL->text() != ui->lblURL->text())
        return true;
    const auto k = selectedItem();
    return k && ui->memoDscp->document()->isModified() &&
           memoLines(*ui->memoDscp, m_keeper->tables.Items[*k].Dscp) !=
               m_keeper->tables.Items[*k].Dscp;
}

bool TfrmMain::somethingPending() const
{
    // A box or a dialog open: the handler that opened it still holds nodes of the tree.
    if (QApplication::activeModalWidget() || (frmAddItem && frmAddItem->isVisible()))
        return true;
    if (m_pendingNewGroup ||
        static_cast<const NodeEditDelegate *>(ui->treCntn->itemDelegate())->isEditing())
        return true;
    return ui->cbModify->isChecked() && panelChanged();
}

void TfrmMain::resumeSync()
{
    // Queued: the handler that ended the pending edit finishes first.
    if (m_syncWanted)
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
}

void TfrmMain::syncWithDisk()
{
    if (!m_fileWatcher)
        return;
    if (somethingPending()) {
        m_syncWanted = true;
        m_syncRetry->start();
        return;
    }
    m_syncWanted = false;
    RecordTables fresh;
    MemoryNodeTree freshTree;
    const OutsideChanges::State state = m_keeper->recordFile.readNewer(fresh, freshTree);
    if (state == OutsideChanges::State::Newer) {
        // Changes that could not be saved are never dropped for the other version: they are
        // saved now, with that version kept as a backup.
        if (m_keeper->recordFile.hasUnsavedChanges())
            SaveRecordFile();
        else
            showNewer(fresh, freshTree);
    }
    if (state == OutsideChanges::State::NotReadable) {
        askForPasswordChangedElsewhere();
        askAboutUnsealedFile();
    }
    // A version that cannot be read yet (half-synced) is left alone until its next change.
    if (state != OutsideChanges::State::Same)
        emit recordFileChecked(state);
    // Copies are merged into what the file holds, never while it is missing or arriving.
    if (state == OutsideChanges::State::Same || state == OutsideChanges::State::Newer)
        lookAtConflictCopies();
}

// The records protected under another entry password (changed on another computer), or protected
// there while this window runs plain: no key held opens them. The user is told why and asked
// once; refused, what is shown stays, nothing is saved until a restart unlocks the file with its
// password, and changes not saved are kept aside, never in plain beside a protected file.
void TfrmMain::askForPasswordChangedElsewhere()
{
    if (m_askedForPasswordChangedElsewhere)
        return;
    const std::optional<KeyParameters> parameters = m_keeper->recordFile.protectedElsewhere();
    if (!parameters)
        return;
    m_askedForPasswordChangedElsewhere = true;
    const bool wasProtected = bool(m_keeper->recordFile.protection());
    QString typed = m_platform.dialogs.inputBox(
        StartupText::Caption, (wasProtected ? ProtectionText::OtherPasswordElsewhere
                                            : ProtectionText::ProtectedElsewhere) +
                                  QStringLiteral("\n\n") + StartupText::InputEntry);
    QByteArray entry = toBytes(typed);
    wipe(typed);
    std::shared_ptr<const ProtectionKey> key;
    if (!entry.isEmpty())
        key = deriveKeyWhileBusy(entry, *parameters);
    wipe(entry);
    if (m_keeper->recordFile.takeKeyIfItOpens(std::move(key))) {
        m_askedForPasswordChangedElsewhere = false;
        // Beside a protected file, user.dat only holds the entry password in the clear.
        if (!wasProtected)
            QFile::remove(EntryPasswordFile);
        showProtection();
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
        return;
    }
    m_keeper->recordFile.refuseSaves();
    m_platform.dialogs.beep();
    m_platform.dialogs.showMessage(StartupText::Incorrect);
    m_keeper->recordFile.keepUnsaved(m_keeper->tables);
}

void TfrmMain::showNewer(RecordTables &fresh, const MemoryNodeTree &freshTree, bool fromDisk)
{
    // Where the user was: the selected node by its group's name and its title, the open groups.
    QByteArray groupName;
    QByteArray title;
    int occurrence = -1; // among the group's items of that title; -1 for a group node
    if (QTreeWidgetItem *selected = selectedNode()) {
        QTreeWidgetItem *group = selected->parent() ? selected->parent() : selected;
        groupName = TreeWidgetNodeTree::bytesOf(group);
        if (selected->parent()) {
            title = TreeWidgetNodeTree::bytesOf(selected);
            occurrence = 0;
            for (int i = 0; i < group->indexOfChild(selected); ++i)
                occurrence += TreeWidgetNodeTree::bytesOf(group->child(i)) == title ? 1 : 0;
        }
    }
    QSet<QByteArray> expanded;
    for (int g = 0; g < ui->treCntn->topLevelItemCount(); ++g) {
        if (ui->treCntn->topLevelItem(g)->isExpanded())
            expanded.insert(TreeWidgetNodeTree::bytesOf(ui->treCntn->topLevelItem(g)));
    }
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int scrolled = ui->treCntn->verticalScrollBar()->value();

    // Nothing of the panel is committed on the way: a reload saves nothing.
    m_dropPendingEdit = true;
    ui->treCntn->setCurrentItem(nullptr);
    ui->treCntn->clear();
    fresh.HeldNodeText = m_keeper->tables.HeldNodeText;
    m_keeper->tables = std::move(fresh);
    if (fromDisk)
        m_keeper->recordFile.takeNewer();

    QTreeWidgetItem *target = nullptr;
    for (int g = 0; g < freshTree.rootCount(); ++g) {
        const NodeTree::Node root = freshTree.root(g);
        auto *group = TreeWidgetNodeTree::item(m_tree.addRoot(freshTree.text(root)));
        const bool isSelectedGroup = !target && freshTree.text(root) == groupName;
        if (isSelectedGroup)
            target = group;
        for (int i = 0; i < freshTree.childCount(root); ++i) {
            const QByteArray text = freshTree.text(freshTree.child(root, i));
            auto *item = TreeWidgetNodeTree::item(m_tree.addChild(group, text));
            if (isSelectedGroup && text == title && occurrence-- == 0)
                target = item;
        }
        group->setExpanded(expanded.contains(freshTree.text(root)));
    }
    updatePictures();
    clearSearch();
    // The item where it still exists, else its group where that does.
    if (target)
        revealAndSelect(target);
    m_dropPendingEdit = false;

    ui->treCntn->verticalScrollBar()->setValue(scrolled);
    if (focus && focus != ui->treCntn)
        focus->setFocus();
}

void TfrmMain::saveEdit(int k, const TDetail &before)
{
    if (m_keeper->recordFile.saveEdit(m_keeper->tables, k, before) ==
        RecordFile::EditSaved::SavedOntoNewer)
        showMergedSoon();
}

void TfrmMain::showMergedSoon()
{
    // The file holds another writer's version with this change in it: it is shown once the
    // command, the selection change or the click that saved it is over.
    m_syncWanted = true;
    resumeSync();
}
