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
#include <QThread>
#include <QTimer>

void TfrmMain::setUpSync()
{
    connect(m_keeper, &Keeper::diskMayHaveChanged, this, &TfrmMain::syncWithDisk);
    connect(m_keeper, &Keeper::savedOntoNewer, this, &TfrmMain::showMergedSoon);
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
           memoLines(*ui->memoDscp, m_keeper->tables().Items[*k].Dscp) !=
               m_keeper->tables().Items[*k].Dscp;
}

bool TfrmMain::somethingInProgress() const
{
    // A box or a dialog open, or a key derivation waiting: the handler that opened it still
    // holds nodes of the tree and the records.
    if (QApplication::activeModalWidget() || (frmAddItem && frmAddItem->isVisible()))
        return true;
    if (m_topLoopLevel >= 0 && QThread::currentThread()->loopLevel() > m_topLoopLevel)
        return true;
    // A group being named, or a node being renamed in place.
    return m_pendingNewGroup ||
           static_cast<const NodeEditDelegate *>(ui->treCntn->itemDelegate())->isEditing();
}

bool TfrmMain::somethingPending() const
{
    return somethingInProgress() || (ui->cbModify->isChecked() && panelChanged());
}

void TfrmMain::resumeSync()
{
    // Queued: the handler that ended the pending edit finishes first.
    if (m_syncWanted)
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
}

void TfrmMain::syncWithDisk()
{
    if (!m_keeper->isOpen())
        return;
    if (somethingPending()) {
        m_syncWanted = true;
        m_syncRetry->start();
        return;
    }
    m_syncWanted = false;
    RecordTables fresh;
    MemoryNodeTree freshTree;
    const OutsideChanges::State state = m_keeper->readNewer(fresh, freshTree);
    if (state == OutsideChanges::State::Newer) {
        // Changes that could not be saved are never dropped for the other version: they are
        // saved now, with that version kept as a backup.
        if (m_keeper->file().hasUnsavedChanges())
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
    if (state == OutsideChanges::State::Same || state == OutsideChanges::State::Newer) {
        lookAtConflictCopies();
        offerToDeleteKeptCopies();
    }
    // Told once everything that came in is shown.
    if (m_keeper->isOpen()) {
        for (const QString &text : m_keeper->deletionsMet())
            m_platform.dialogs.showMessage(text);
    }
}

// The records protected under another entry password (changed on another computer), or protected
// there while this window runs plain: no key held opens them. The user is told why and asked
// once; refused, what is shown stays, nothing is saved until a restart unlocks the file with its
// password, and changes not saved are kept aside, never in plain beside a protected file.
void TfrmMain::askForPasswordChangedElsewhere()
{
    if (m_askedForPasswordChangedElsewhere)
        return;
    const std::optional<KeyParameters> parameters = m_keeper->file().protectedElsewhere();
    if (!parameters)
        return;
    m_askedForPasswordChangedElsewhere = true;
    const bool wasProtected = bool(m_keeper->file().protection());
    QByteArray entry = askSecret(m_platform.dialogs, StartupText::Caption(),
                                 (wasProtected ? ProtectionText::OtherPasswordElsewhere()
                                               : ProtectionText::ProtectedElsewhere()) +
                                     QStringLiteral("\n\n") + StartupText::InputEntry());
    std::shared_ptr<const ProtectionKey> key;
    const bool cancelled = entry.isEmpty();
    if (!cancelled)
        key = deriveKeyWhileBusy(entry, *parameters);
    wipe(entry);
    if (m_keeper->takeKeyIfItOpens(std::move(key))) {
        m_askedForPasswordChangedElsewhere = false;
        // Beside a protected file, user.dat only holds the entry password in the clear.
        if (!wasProtected)
            QFile::remove(EntryPasswordFile);
        showProtection();
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
        return;
    }
    m_keeper->refuseSaves();
    // Cancel is no wrong password; the next save says why it is refused.
    if (!cancelled) {
        m_platform.dialogs.beep();
        m_platform.dialogs.showMessage(StartupText::Incorrect());
    }
    m_keeper->keepUnsaved();
}

void TfrmMain::showNewer(RecordTables &fresh, const MemoryNodeTree &freshTree, bool fromDisk)
{
    const Place place = placeHere();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int scrolled = ui->treCntn->verticalScrollBar()->value();

    // Nothing of the panel is committed on the way: a reload saves nothing.
    m_dropPendingEdit = true;
    ui->treCntn->setCurrentItem(nullptr);
    ui->treCntn->clear();
    m_keeper->replaceTables(fresh, freshTree, m_tree, fromDisk);
    clearSearch();
    goToPlace(place);
    m_dropPendingEdit = false;

    ui->treCntn->verticalScrollBar()->setValue(scrolled);
    if (focus && focus != ui->treCntn)
        focus->setFocus();
}

Place TfrmMain::placeHere() const
{
    QList<QByteArray> expanded;
    for (int g = 0; g < ui->treCntn->topLevelItemCount(); ++g) {
        if (ui->treCntn->topLevelItem(g)->isExpanded())
            expanded << TreeWidgetNodeTree::bytesOf(ui->treCntn->topLevelItem(g));
    }
    return placeOf(m_tree, selectedNode(), std::move(expanded));
}

// The open groups as they were, and the selected node where it still exists, else its group.
void TfrmMain::goToPlace(const Place &place)
{
    for (int g = 0; g < ui->treCntn->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treCntn->topLevelItem(g);
        group->setExpanded(place.expanded.contains(TreeWidgetNodeTree::bytesOf(group)));
    }
    updatePictures();
    if (const NodeTree::Node target = findPlace(m_tree, place))
        revealAndSelect(TreeWidgetNodeTree::item(target));
}

void TfrmMain::showMergedSoon()
{
    // The file holds another writer's version with this change in it: it is shown once the
    // command, the selection change or the click that saved it is over.
    m_syncWanted = true;
    resumeSync();
}
