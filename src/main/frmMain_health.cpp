// File > Password Health...: the report over the records as they are shown.
#include "main/frmMain.h"

#include "main/passwordhealthdialog.h"

void TfrmMain::mnuHealthClick()
{
    // Not modal, so that it holds back neither a lock nor a reload; gone when closed, and at a
    // lock, since it names items, which a locked window shows nothing of.
    auto *dialog = new PasswordHealthDialog(*m_keeper, m_platform.dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &TfrmMain::lockChanged, dialog, [dialog](bool locked) {
        if (locked)
            dialog->close();
    });
    dialog->show();
}
