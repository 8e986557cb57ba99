// Copying the login name, the password and the URL, and opening the URL. Every copy is cleared
// from the clipboard after the set time, at a lock and at exit.
#include "main/frmMain.h"

#include "platform/clipboard.h"
#include "platform/shell.h"
#include "ui_frmMain.h"

void TfrmMain::btnLgnCpyClick()
{
    ui->edtLogin->selectAll();
    clipboardForgetter().copyText(ui->edtLogin->selectedText());
}

// Always the stored password, never the mask or an uncommitted one.
void TfrmMain::btnPwCpyClick()
{
    ui->edtHide->selectAll();
    clipboardForgetter().copySecret(ui->edtHide->selectedText());
}

void TfrmMain::mnuURLCopyClick()
{
    ui->edtURL->selectAll();
    clipboardForgetter().copyText(ui->edtURL->selectedText());
}

// The text goes to the desktop's opener as it stands; no shell or command line sees it.
void TfrmMain::btnLchClick()
{
    m_platform.shell.open(ui->edtURL->text());
}
