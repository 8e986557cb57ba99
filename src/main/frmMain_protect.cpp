// Protecting the files with the entry password, and stopping it.
#include "main/frmMain.h"

#include "entry/protection.h"
#include "ui_frmMain.h"

void TfrmMain::mnuProtectClick()
{
    // The action has toggled itself already; what counts is whether the file is protected.
    const ProtectedRecords records{m_recordFile, m_tables, m_newKeyCost};
    if (m_recordFile.protection())
        UnprotectFiles(m_platform.dialogs, records);
    else
        ProtectFiles(m_platform.dialogs, records);
    ui->mnuProtect->setChecked(bool(m_recordFile.protection()));
}
