// Protecting the files with the entry password, and stopping it; and what the window does when
// the file on disk does not match the protection it holds.
#include "main/frmMain.h"

#include "entry/protection.h"
#include "entry/startup.h"
#include "platform/dialogs.h"
#include "platform/protectedfolders.h"
#include "store/regularfile.h"
#include "ui_frmMain.h"

#include <QDir>
#include <QFile>
#include <QTimer>

void TfrmMain::mnuProtectClick()
{
    // The action has toggled itself already; what counts is whether the file is protected.
    const ProtectedRecords records{m_keeper->fileForProtection(), m_keeper->tables(), m_newKeyCost};
    if (m_keeper->file().protection())
        UnprotectFiles(m_platform.dialogs, records);
    else
        ProtectFiles(m_platform.dialogs, records);
    showProtection();
}

// The tick follows the file, and this computer remembers it for the next start.
void TfrmMain::showProtection()
{
    ui->mnuProtect->setChecked(bool(m_keeper->file().protection()));
    rememberProtection();
}

void TfrmMain::rememberProtection()
{
    rememberFolderProtection(m_platform.settings, QDir::currentPath(),
                             bool(m_keeper->file().protection()));
}

// Before the password is asked for: a folder this computer knew protected whose record file is
// plain now had it replaced, by a sync tool or by anyone who can write there. Without an
// entry-password file the start would set the folder up anew over the replacement: the user
// chooses that, or to end (false).
bool TfrmMain::warnIfNoLongerProtected(bool starting)
{
    if (!folderWasProtected(m_platform.settings, QDir::currentPath()))
        return true;
    QFile file(m_keeper->path());
    if (!file.exists() || !openRegularFile(file) ||
        isProtectedFile(file.read(Protected::MagicSize)))
        return true;
    if (starting && !QFile::exists(QStringLiteral("user.dat")))
        return m_platform.dialogs.choose(
                   ProtectionText::NoLongerProtectedNoEntryFile(),
                   {StartupText::ExitTresmora(), ProtectionText::SetUpAnew()}) == 1;
    m_platform.dialogs.showMessage(ProtectionText::NoLongerProtected());
    return true;
}

// A plain record file in place of the protected one while the key is held: it is not shown and
// not saved over until the user chooses. Closing the box keeps their own version.
void TfrmMain::askAboutUnsealedFile()
{
    if (m_askingAboutUnsealedFile || !m_keeper->file().unsealedOnDisk())
        return;
    m_askingAboutUnsealedFile = true;
    const ProtectedRecords records{m_keeper->fileForProtection(), m_keeper->tables(), m_newKeyCost};
    const int choice = m_platform.dialogs.choose(
        ProtectionText::Unsealed(), {ProtectionText::KeepMine(), ProtectionText::TakeIt()});
    QString keptAs;
    if (choice == 1 && TakeUnprotectedFile(m_platform.dialogs, records, &keptAs)) {
        showProtection();
        m_platform.dialogs.showMessage(ProtectionText::TookUnprotected().arg(keptAs));
        // Now that no key is held, the plain file reads as a newer version and is shown.
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
    } else {
        keptAs = m_keeper->keepOwnVersion();
        if (!keptAs.isEmpty())
            m_platform.dialogs.showMessage(RecordText::KeptOwnVersion().arg(keptAs));
    }
    m_askingAboutUnsealedFile = false;
}
