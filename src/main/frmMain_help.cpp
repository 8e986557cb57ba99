// The entry-password change, the help documents and the About box.
#include "main/frmMain.h"

#include "about/frmAbout.h"
#include "entry/changepassword.h"
#include "platform/shell.h"

void TfrmMain::mnuChgPwClick()
{
    ChangeEntryPassword(m_platform.dialogs, ProtectedRecords{m_keeper->fileForProtection(),
                                                             m_keeper->tables(), m_newKeyCost});
}

void TfrmMain::mnuManualClick()
{
    m_platform.shell.openDocument(QStringLiteral("Manual.htm"));
}

void TfrmMain::mnuFAQClick()
{
    m_platform.shell.openDocument(QStringLiteral("faq.htm"));
}

void TfrmMain::mnuAboutClick()
{
    aboutForm()->exec();
}
