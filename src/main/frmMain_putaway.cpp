// What a lock puts away at once (every box and dialog, the records on screen) and keeps of what
// the user had typed, and the unlock's offer of it again.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "main/eventhook.h"
#include "main/lockedpage.h"
#include "platform/dialogs.h"
#include "platform/memolines.h"
#include "platform/taskbar.h"
#include "platform/text.h"
#include "platform/traywindow.h"
#include "store/wipe.h"
#include "ui_frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace MainText
{
static QString EditedItemGone()
{
    return QCoreApplication::translate(
        "MainText", "The item \"%1\" you were changing when Tresmora locked is no longer in Info "
                    "File, so your change to it could not be put back.");
}
} // namespace MainText

// Everything goes off the screen at once, whatever holds the lock back: a box or dialog is
// closed with the answer closing it gives, which changes nothing; what it was about is kept.
void TfrmMain::putAwayForLock()
{
    keepTyped();
    for (QWidget *popup = QApplication::activePopupWidget(); popup;
         popup = QApplication::activePopupWidget())
        popup->close();
    // A name being typed into the tree is dropped, as Esc drops it.
    for (QLineEdit *editor : ui->treCntn->viewport()->findChildren<QLineEdit *>()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            // A message not yet read is shown again after the unlock.
            if (box->buttons().size() == 1 && !m_typed.messages.contains(box->text()))
                m_typed.messages << box->text();
            if (QAbstractButton *escape = box->escapeButton())
                escape->click();
            else
                box->reject();
        } else if (window == frmAddItem) {
            frmAddItem->dropForLock();
        } else if (auto *dialog = qobject_cast<QDialog *>(window)) {
            dialog->reject();
        }
    }
    if (m_minimiseWatcher && m_minimiseWatcher->hidesWindow()) {
        hide();
        m_platform.taskbar.setEntryVisible(this, false);
    } else {
        // Without a tray a hidden or minimised window may never come back (Wayland): it stays,
        // showing only that it is locked.
        showLockedPage(true);
    }
}

// The Add Item dialog's fields, and a change in the panel that would not commit or that a box
// was asking about: kept once, at the first look.
void TfrmMain::keepTyped()
{
    if (frmAddItem && frmAddItem->isVisible() && frmAddItem->hasInput() && !m_typed.adding) {
        m_typed.adding = true;
        m_typed.addGroup = frmAddItem->groupName();
        m_typed.addTitle = frmAddItem->title();
        m_typed.addLogin = frmAddItem->login();
        m_typed.addPassword = frmAddItem->password();
        m_typed.addURL = frmAddItem->url();
        m_typed.addDscp = frmAddItem->dscp();
    }
    const auto k = selectedItem();
    if (m_typed.editing || !k || !ui->cbModify->isChecked() || !panelChanged() ||
        !(pendingEditRefused() || QApplication::activeModalWidget()))
        return;
    const TDetail &item = m_keeper->tables().Items[*k];
    m_typed.editing = true;
    m_typed.editTitle = item.Title;
    m_typed.editLogin = ui->edtLogin->text();
    m_typed.editPw = ui->edtPw->text();
    m_typed.editURL = ui->edtURL->text();
    m_typed.dscpModified = ui->memoDscp->document()->isModified();
    m_typed.editDscp = memoLines(*ui->memoDscp, item.Dscp);
}

// Called as the records close: what was kept goes to the keeper, sealed while protected.
void TfrmMain::holdTypedOverLock()
{
    if (m_typed.isEmpty())
        return;
    QByteArray bytes = m_typed.toBytes();
    m_typed.wipe();
    m_keeper->holdOverLock(bytes);
}

// After the unlock: the panel's change goes back into the panel, the messages are shown and the
// Add Item dialog opens again with its fields as they were.
void TfrmMain::offerTypedAgain()
{
    std::optional<QByteArray> bytes = m_keeper->takeHeldOverLock();
    if (!bytes)
        return;
    m_typed = TypedOverLock::fromBytes(*bytes);
    wipeHeld(*bytes);
    if (m_typed.editing) {
        const auto k = selectedItem();
        if (k && m_keeper->tables().Items[*k].Title == m_typed.editTitle) {
            ui->cbModify->setChecked(true);
            setEditMode(true);
            ui->edtLogin->setText(m_typed.editLogin);
            ui->edtPw->setText(m_typed.editPw);
            ui->edtURL->setText(m_typed.editURL);
            showMemoLines(*ui->memoDscp, m_typed.editDscp);
            ui->memoDscp->document()->setModified(m_typed.dscpModified);
        } else {
            m_typed.messages << MainText::EditedItemGone().arg(toDisplayText(m_typed.editTitle));
        }
    }
    // Once the unlock's handler has ended and the window stands.
    QTimer::singleShot(0, this, [this] {
        TypedOverLock typed = std::exchange(m_typed, {});
        for (const QString &message : std::as_const(typed.messages))
            m_platform.dialogs.showMessage(message);
        if (typed.adding && !m_locked)
            addItemTo(typed.addGroup, ItemValues{typed.addTitle, typed.addLogin, typed.addPassword,
                                                 typed.addURL, typed.addDscp});
        typed.wipe();
    });
}

// Laid over the records' place, which it covers wholly while shown.
void TfrmMain::setUpLockedPage()
{
    m_lockedPage = new LockedPage(this);
    m_lockedPage->setAutoFillBackground(true);
    m_lockedPage->hide();
    new EventHook(ui->centralwidget, [this](QObject *, QEvent *event) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            m_lockedPage->setGeometry(ui->centralwidget->geometry());
    });
    connect(m_lockedPage, &LockedPage::unlockRequested, this, &TfrmMain::unlockFromPage);
}

void TfrmMain::showLockedPage(bool locked)
{
    m_lockedPage->setGeometry(ui->centralwidget->geometry());
    m_lockedPage->setVisible(locked);
    if (locked) {
        m_lockedPage->raise();
        if (isVisible())
            m_lockedPage->entry()->setFocus();
    }
}

void TfrmMain::unlockFromPage()
{
    QLineEdit *edit = m_lockedPage->entry();
    QString text = edit->text();
    edit->clear();
    QByteArray entry = toBytes(text);
    wipeHeld(text);
    // An empty box asks, as the menu's Unlock does.
    unlockWith(&entry);
    wipeHeld(entry);
}
