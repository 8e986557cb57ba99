// Copying the login name, the password and the URL, and opening the URL. Every copy is cleared
// from the clipboard after the set time, at a lock and at exit.
#include "main/frmMain.h"

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "ui_frmMain.h"
#include <QCoreApplication>

namespace MainText
{
static QString CannotOpen()
{
    return QCoreApplication::translate(
        "MainText",
        "\"%1\" cannot be opened as it is written: it is not a valid address or file name, or no "
        "program on this computer opens it. Check it for blanks or characters out of place.");
}
} // namespace MainText

namespace
{
// A text longer than this is cut in the box, which must fit the screen.
constexpr int TextShownLength = 80;
} // namespace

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
    const QString text = ui->edtURL->text();
    if (m_platform.shell.open(text))
        return;
    QString shown = text.trimmed();
    if (shown.size() > TextShownLength)
        shown = shown.left(TextShownLength) + QStringLiteral("...");
    m_platform.dialogs.showMessage(MainText::CannotOpen().arg(shown));
}
