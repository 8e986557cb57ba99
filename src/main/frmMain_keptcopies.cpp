// The copies of changes kept outside the data folder while no key opened Info File: once Info
// File holds everything such a copy holds, the user is offered to delete it, once a run.
#include "main/frmMain.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFile>

namespace MainText
{
static QString DeleteKeptCopy()
{
    return QCoreApplication::translate(
        "MainText",
        "Your changes kept outside the data folder while Info File could not be opened are all in "
        "Info File now:\n\n\"%1\"\n\nDelete that copy? Answered No, it stays, and Tresmora does "
        "not ask about it again until it is started anew.");
}
static QString KeptCopyNotDeleted()
{
    return QCoreApplication::translate(
        "MainText", "\"%1\" could not be deleted. Delete it yourself once you no longer need it.");
}
} // namespace MainText

void TfrmMain::offerToDeleteKeptCopies()
{
    for (const QString &path : m_keeper->keptCopiesTakenUp()) {
        if (m_keptCopiesKept.contains(path))
            continue;
        if (!m_platform.dialogs.confirm(MainText::DeleteKeptCopy().arg(path))) {
            m_keptCopiesKept.insert(path);
            continue;
        }
        if (!QFile::remove(path)) {
            m_keptCopiesKept.insert(path);
            m_platform.dialogs.showMessage(MainText::KeptCopyNotDeleted().arg(path));
        }
    }
}
