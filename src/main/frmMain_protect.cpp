// Protecting the files with the entry password, and stopping it.
#include "main/frmMain.h"

#include "entry/protection.h"
#include "ui_frmMain.h"

void TfrmMain::mnuProtectClick()
{
    // The action has toggled itself already; what counts is whether the file is protected.
    const ProtectedRecords records{m_keeper->recordFile, m_keeper->tables, m_newKeyCost};
    if (m_keeper->recordFile.protection())
        UnprotectFiles(m_platform.dialogs, records);
    else
        ProtectFiles(m_platform.dialogs, records);
    ui->mnuProtect->setChecked(bool(m_keeper->recordFile.protection()));
}
