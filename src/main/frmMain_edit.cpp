// Edit mode, the commit and the field menus' Paste and Clear.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/memolines.h"
#include "platform/onelineedit.h"
#include "platform/text.h"
#include "ui_frmMain.h"
#include <QCoreApplication>

namespace MainText
{
static QString ChangeAnyway()
{
    return QCoreApplication::translate("MainText", "Change the info anyway?");
}
} // namespace MainText

void TfrmMain::setEditMode(bool on)
{
    ui->edtLogin->setVisible(on);
    ui->edtPw->setVisible(on);
    ui->edtURL->setVisible(on);
    ui->memoDscp->setEnabled(on);
    ui->lblLogin->setVisible(!on);
    ui->lblPw->setVisible(!on);
    ui->lblURL->setVisible(!on);
    ui->btnChg->setEnabled(on);
    for (QAction *a : {ui->mnuEditItem, ui->mnuLoginPaste, ui->mnuLoginClear, ui->mnuPwPaste,
                       ui->mnuPwClear, ui->mnuURLPaste, ui->mnuURLClear})
        a->setEnabled(on);
    ui->mnuPwGenerate->setEnabled(on);
    if (!on)
        resumeSync();
}

void TfrmMain::cbModifyClick()
{
    if (ui->cbModify->isChecked()) {
        setEditMode(true);
        return;
    }
    const bool changed = ui->edtLogin->text() != ui->lblLogin->text() ||
                         ui->edtPw->text() != ui->lblPw->text() ||
                         ui->edtURL->text() != ui->lblURL->text();
    if (changed) {
        if (m_platform.dialogs.confirm(MainText::ChangeAnyway())) {
            if (!commit()) {
                // A refused commit keeps the edit, so the user can correct it.
                ui->cbModify->setChecked(true);
                return;
            }
        } else {
            ui->edtLogin->setText(ui->lblLogin->text());
            ui->edtPw->setText(ui->lblPw->text());
            ui->edtURL->setText(ui->lblURL->text());
        }
    }
    setEditMode(false);
}

void TfrmMain::btnChgClick()
{
    commit();
}

ItemValues TfrmMain::panelValues(const TDetail &item) const
{
    // An untouched mask stands for the stored password, never for the text "******".
    const bool maskUntouched = !ui->cbShowPw->isChecked() && ui->edtPw->text() == MainText::Mask;
    // A value left as shown keeps its stored bytes, also those that are not UTF-8; a memo the
    // user has not touched keeps the stored lines: it cannot tell one empty line from none.
    return {item.Title, storedBytes(ui->edtLogin->text(), item.Login),
            maskUntouched ? item.Password : storedBytes(ui->edtPw->text(), item.Password),
            storedBytes(ui->edtURL->text(), item.URL),
            ui->memoDscp->document()->isModified() ? memoLines(*ui->memoDscp, item.Dscp)
                                                   : item.Dscp};
}

bool TfrmMain::commit()
{
    const auto k = selectedItem();
    if (!k)
        return true;
    const ItemValues values = panelValues(m_keeper->tables().Items[*k]);
    if (const Refusal refused = m_keeper->commitEdit(*k, values)) {
        showRefusal(refused);
        return false;
    }
    ui->lblLogin->setText(ui->edtLogin->text());
    // A password typed while "Show password" is off goes back behind the mask once stored.
    if (!ui->cbShowPw->isChecked())
        ui->edtPw->setText(MainText::Mask);
    ui->lblPw->setText(ui->edtPw->text());
    ui->lblURL->setText(ui->edtURL->text());
    ui->edtHide->setText(toDisplayText(values.Password));
    return true;
}

bool TfrmMain::treCntnChanging(QTreeWidgetItem *node)
{
    const QByteArray held = m_keeper->tables().HeldNodeText;
    m_keeper->holdNodeText(node ? TreeWidgetNodeTree::bytesOf(node) : QByteArray());
    if (ui->cbModify->isChecked() && !m_dropPendingEdit && !commit()) {
        // The item stays selected in edit mode with what the user typed, to be corrected.
        m_keeper->holdNodeText(held);
        return false;
    }
    return true;
}

// Pastes from the platform's clipboard, the one every copy goes to; like the edit's own paste it
// replaces the selected text, or goes in at the caret.
void TfrmMain::mnuLoginPasteClick()
{
    ui->edtLogin->insert(oneLineText(m_platform.clipboard.text()));
}

void TfrmMain::mnuPwPasteClick()
{
    ui->edtPw->insert(oneLineText(m_platform.clipboard.text()));
}

void TfrmMain::mnuURLPasteClick()
{
    ui->edtURL->insert(oneLineText(m_platform.clipboard.text()));
}

void TfrmMain::mnuLoginClearClick()
{
    ui->edtLogin->clear();
}

void TfrmMain::mnuPwClearClick()
{
    ui->edtPw->clear();
}

void TfrmMain::mnuURLClearClick()
{
    ui->edtURL->clear();
}
