// "Generate Password..." on the panel's password edit, and the estimate as its tool tip.
#include "main/frmMain.h"

#include "generator/frmGenerate.h"
#include "ui_frmMain.h"

#include <QMenu>

void TfrmMain::setUpGenerator()
{
    PMenuPw->addSeparator()->setObjectName("N4");
    PMenuPw->addAction(ui->mnuPwGenerate);
    // On the edit as well, for its shortcut while the edit has the focus.
    ui->edtPw->addAction(ui->mnuPwGenerate);
    connect(ui->mnuPwGenerate, &QAction::triggered, this, &TfrmMain::mnuPwGenerateClick);
    // An untouched mask stands for the stored password, as it does for the commit.
    showStrengthOnHover(ui->edtPw, [this] {
        const bool masked = !ui->cbShowPw->isChecked() && ui->edtPw->text() == MainText::Mask;
        return masked ? ui->edtHide->text() : ui->edtPw->text();
    });
}

void TfrmMain::mnuPwGenerateClick()
{
    generateInto(ui->edtPw, m_platform.dialogs, m_platform.settings);
}
