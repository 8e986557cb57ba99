// Copying the login name, the password and the URL, and opening the URL.
#include "main/frmMain.h"

#include "platform/clipboard.h"
#include "platform/shell.h"
#include "ui_frmMain.h"

void TfrmMain::btnLgnCpyClick()
{
    ui->edtLogin->selectAll();
    m_platform.clipboard.copyText(ui->edtLogin->selectedText());
}

// Always the stored password, never the mask or an uncommitted one.
void TfrmMain::btnPwCpyClick()
{
    ui->edtHide->selectAll();
    m_platform.clipboard.copySecret(ui->edtHide->selectedText());
}

void TfrmMain::mnuURLCopyClick()
{
    ui->edtURL->selectAll();
    m_platform.clipboard.copyText(ui->edtURL->selectedText());
}

// The text goes to the desktop's opener as it stands; no shell or command line sees it.
void TfrmMain::btnLchClick()
{
    m_platform.shell.open(ui->edtURL->text());
}
