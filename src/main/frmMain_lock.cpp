// The lock: the records close when the user walks away and open again with the entry password;
// the clipboard forgets what the program put there; the Options dialog.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "about/frmAbout.h"
#include "entry/startup.h"
#include "main/eventhook.h"
#include "main/nodeeditdelegate.h"
#include "options/frmOptions.h"
#include "platform/clipboard.h"
#include "platform/desktopsignals.h"
#include "platform/dialogs.h"
#include "platform/idlewatcher.h"
#include "platform/lockedtrayicon.h"
#include "platform/memolines.h"
#include "platform/taskbar.h"
#include "platform/text.h"
#include "platform/traywindow.h"
#include "platform/usersettings.h"
#include "store/wipe.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

namespace MainText
{
static QString Tip()
{
    return QCoreApplication::translate("MainText", "Tresmora");
}
static QString LockedTip()
{
    return QCoreApplication::translate("MainText", "Tresmora (locked)");
}
} // namespace MainText

namespace
{
// Overwrites what a line edit or label shows before it is emptied.
template <typename Widget> void wipeText(Widget *widget)
{
    QString text = widget->text();
    widget->clear();
    wipeHeld(text);
}
} // namespace

void TfrmMain::setDesktopBuses(const DesktopBuses &buses)
{
    m_buses = std::make_shared<DesktopBuses>(buses);
}

bool TfrmMain::hearsDesktop() const
{
    return m_desktopSignals && m_desktopSignals->listening();
}

TfrmOptions *TfrmMain::optionsForm()
{
    if (!frmOptions)
        frmOptions = new TfrmOptions(this);
    return frmOptions;
}

ClipboardForgetter &TfrmMain::clipboardForgetter()
{
    if (!m_clipboardForgetter) {
        m_clipboardForgetter = new ClipboardForgetter(m_platform.clipboard, this);
        m_clipboardForgetter->setClearAfterSeconds(
            m_platform.settings.security().ClearClipboardSeconds);
    }
    return *m_clipboardForgetter;
}

// Queued from the start-up: the window stands and its first box has been answered before any
// bus is looked for.
void TfrmMain::setUpLock()
{
    if (Closing || m_idleWatcher)
        return;
    m_topLoopLevel = QThread::currentThread()->loopLevel();
    m_lockRetry = new QTimer(this);
    m_lockRetry->setSingleShot(true);
    m_lockRetry->setInterval(250);
    connect(m_lockRetry, &QTimer::timeout, this, &TfrmMain::lockWhenFree);
    m_idleWatcher = new IdleWatcher(this);
    connect(m_idleWatcher, &IdleWatcher::idle, this, &TfrmMain::lockWhenFree);
    m_desktopSignals = new DesktopSignals(m_buses ? *m_buses : DesktopBuses::standard(), this);
    connect(m_desktopSignals, &DesktopSignals::screenLocked, this, [this] {
        if (m_platform.settings.security().LockOnScreenLock)
            lockWhenFree();
    });
    // Restoring a minimised window is the user showing it: while locked, that asks to unlock.
    new EventHook(this, [this](QObject *, QEvent *event) {
        if (event->type() == QEvent::WindowStateChange && !isMinimized() && m_locked &&
            !m_unlocking)
            QTimer::singleShot(0, this, &TfrmMain::mnuUnlockClick);
    });
    applySecuritySettings();
}

void TfrmMain::applySecuritySettings()
{
    const SecuritySettings &security = m_platform.settings.security();
    clipboardForgetter().setClearAfterSeconds(security.ClearClipboardSeconds);
    if (m_idleWatcher) {
        m_idleWatcher->setLimitSeconds(security.LockAfterIdleSeconds);
        if (m_locked)
            m_idleWatcher->pause();
    }
}

void TfrmMain::mnuOptionsClick()
{
    TfrmOptions *form = optionsForm();
    form->setValues(m_platform.settings.security(), hearsDesktop());
    form->setDesktopValues(m_platform.settings.desktop(),
                           TrayIcon && m_minimiseWatcher && m_minimiseWatcher->hidesWindow());
    if (form->exec() != QDialog::Accepted)
        return;
    if (!m_platform.settings.setSecurity(form->values()))
        m_platform.dialogs.showMessage(OptionsText::NotSaved().arg(m_platform.settings.path()));
    if (!m_platform.settings.setDesktop(form->desktopValues()) &&
        m_platform.settings.desktop().StartAtLogin != form->desktopValues().StartAtLogin)
        m_platform.dialogs.showMessage(
            OptionsText::AutostartNotSaved().arg(m_platform.settings.autostartEntry()));
    applySecuritySettings();
}

// --- locking ---

void TfrmMain::mnuLockClick()
{
    if (m_locked || Closing || !m_keeper->isOpen())
        return;
    // From inside a box or a renaming, the lock waits for them as an automatic one does.
    if (somethingInProgress()) {
        lockWhenFree();
        return;
    }
    // As a selection change would: a refused commit refuses the lock, with its message.
    if (!commitPendingEdit())
        return;
    lockNow();
}

// The checks of commit(), without its messages: whether committing the panel now would be
// refused.
bool TfrmMain::pendingEditRefused() const
{
    if (!ui->cbModify->isChecked())
        return false;
    const auto k = selectedItem();
    return k && bool(Keeper::editRefusal(panelValues(m_keeper->tables().Items[*k])));
}

void TfrmMain::lockWhenFree()
{
    if (m_locked || Closing || !m_keeper->isOpen())
        return;
    m_lockWanted = true;
    // Off the screen at once, whatever is under way; the records close once it has ended.
    putAwayForLock();
    // A pending edit that commits cleanly is kept, and saved, before the records close; one
    // that would not was kept for after the unlock.
    if (somethingInProgress() || (!m_typed.editing && !commitPendingEdit())) {
        if (m_lockRetry)
            m_lockRetry->start();
        return;
    }
    lockNow();
}

void TfrmMain::lockNow()
{
    m_lockWanted = false;
    if (m_lockRetry)
        m_lockRetry->stop();
    for (QWidget *popup = QApplication::activePopupWidget(); popup;
         popup = QApplication::activePopupWidget())
        popup->close();

    m_place = placeHere();
    clipboardForgetter().forget();
    m_syncWanted = false;
    if (m_syncRetry)
        m_syncRetry->stop();
    holdTypedOverLock();
    dropShownRecords();
    m_keeper->close();

    showLocked(true);
    if (m_idleWatcher)
        m_idleWatcher->pause();
    // Without a tray the window stays, showing only that it is locked: minimised, it could not
    // be brought back on every desktop (Wayland lets no program raise itself).
    if (m_minimiseWatcher && m_minimiseWatcher->hidesWindow()) {
        hide();
        m_platform.taskbar.setEntryVisible(this, false);
    }
    emit lockChanged(true);
}

// Everything of the records the window shows: the panel, the hidden password, the search, the
// tree and the Add Item dialog's fields.
void TfrmMain::dropShownRecords()
{
    ui->cbModify->setChecked(false);
    setEditMode(false);
    m_dropPendingEdit = true;
    ui->treCntn->setCurrentItem(nullptr);
    m_dropPendingEdit = false;
    for (QLineEdit *edit : {ui->edtLogin, ui->edtPw, ui->edtURL, ui->edtHide, ui->edtKeyword})
        wipeText(edit);
    for (QLabel *label : {ui->lblLogin, ui->lblPw, ui->lblURL})
        wipeText(label);
    ui->memoDscp->clear();
    ui->memoDscp->document()->clearUndoRedoStacks();
    clearSearch();
    ui->treCntn->clear();
    m_pendingNewGroup = nullptr;
    if (frmAddItem) {
        for (QLineEdit *edit : frmAddItem->findChildren<QLineEdit *>())
            wipeText(edit);
        frmAddItem->btnClearClick();
    }
    showNoNodeState();
}

// While locked only Unlock and Exit are offered; nothing else can reach the closed records.
void TfrmMain::showLocked(bool locked)
{
    m_locked = locked;
    if (locked) {
        m_lockedOff.clear();
        for (QAction *action : findChildren<QAction *>()) {
            if (action->isEnabled() && !action->isSeparator() && !action->menu() &&
                action != ui->mnuUnlock && action != ui->mnuExitApp && action != ui->mnuExit) {
                action->setEnabled(false);
                m_lockedOff << action;
            }
        }
    } else {
        for (QAction *action : std::as_const(m_lockedOff))
            action->setEnabled(true);
        m_lockedOff.clear();
    }
    ui->centralwidget->setEnabled(!locked);
    showLockedPage(locked);
    ui->mnuUnlock->setEnabled(locked);
    fillTrayMenu(locked);
    if (TrayIcon) {
        TrayIcon->setToolTip(locked ? MainText::LockedTip() : MainText::Tip());
        showLockOnTray(TrayIcon, locked);
    }
}

void TfrmMain::fillTrayMenu(bool locked)
{
    for (QAction *action : pmnuIcon->actions()) {
        if (action->isSeparator())
            delete action;
        else
            pmnuIcon->removeAction(action);
    }
    if (locked) {
        pmnuIcon->addAction(ui->mnuUnlock);
        pmnuIcon->addSeparator()->setObjectName("N4");
        pmnuIcon->addAction(ui->mnuExitApp);
        return;
    }
    pmnuIcon->addAction(ui->mnuShowApp);
    pmnuIcon->addSeparator()->setObjectName("N2");
    pmnuIcon->addActions({ui->mnuCopyLogin, ui->mnuCopyPw, ui->mnuGoURL});
    pmnuIcon->addSeparator()->setObjectName("N3");
    pmnuIcon->addActions({ui->mnuLock, ui->mnuExitApp});
}

// --- unlocking ---

void TfrmMain::mnuUnlockClick()
{
    unlockWith(nullptr);
}

void TfrmMain::unlockWith(QByteArray *entry)
{
    if (!m_locked || Closing)
        return;
    if (m_unlocking) {
        // Asked again (a second start, the tray): the box that is open comes to the front.
        if (QWidget *box = QApplication::activeModalWidget()) {
            box->raise();
            box->activateWindow();
        }
        return;
    }
    m_unlocking = true;
    // A folder protected before the lock and plain now was replaced: said before the password
    // box, as the start says it.
    warnIfNoLongerProtected(false);
    std::shared_ptr<const ProtectionKey> key;
    QByteArray opened;
    const EntryCheck check = CheckUnlock(m_platform.dialogs, {}, &key, &opened, entry);
    m_unlocking = false;
    if (Closing || !m_locked)
        return;
    if (check == EntryCheck::Ended) {
        mnuExitClick();
        return;
    }
    if (check != EntryCheck::Unlocked)
        return;

    showLocked(false);
    openRecords(std::move(key), opened);
    goToPlace(std::exchange(m_place, Place()));
    offerTypedAgain();
    if (m_idleWatcher)
        m_idleWatcher->restart();
    m_platform.taskbar.setEntryVisible(this, true);
    ui->mnuShowApp->setEnabled(false);
    restoreWindow(this);
    emit lockChanged(false);
}
