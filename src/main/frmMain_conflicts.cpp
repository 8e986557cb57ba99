// Copies of the record file that a file-sync program kept aside when it was changed on two
// computers at once: named at start and as soon as one appears; one that can be read is merged
// when its turn comes (store/conflictturns.h), said in a quiet line unless something collided,
// and renamed "<name>.merged", never deleted.
#include "main/frmMain.h"

#include "platform/dialogs.h"
#include "store/memorytree.h"
#include "store/wipe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>

namespace MainText
{
static QString ConflictCopies()
{
    return QCoreApplication::translate(
        "MainText", "A file-sync program has left copies of Info File beside it, made when it was "
                    "changed on two computers at once:\n\n%1\n\nTresmora goes on with \"%2\" and "
                    "does not read the copies. The Manual says how to look into them.");
}
static QString LastChangeNotReadable()
{
    return QCoreApplication::translate("MainText", "\n\n\"%1\" holds the last change saved on this "
                                                   "computer, which Info File no longer shows.");
}
// %1: the copy's name; %2: when it and Info File were changed and what merging would undo.
static QString MergeOlderCopy()
{
    return QCoreApplication::translate(
        "MainText", "A file-sync program has left a copy of Info File beside it: "
                    "\"%1\".%2\n\nMerge the copy's changes into Info File? Answered No, it stays "
                    "as it is and is named again at the next start.");
}
} // namespace MainText

namespace
{
// A line the user may read or not: in the status bar, or the tray's message while hidden.
void showQuietly(TfrmMain *window, const QString &text)
{
    if (!window->isVisible() && window->trayIcon() && window->trayIcon()->isVisible() &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        window->trayIcon()->showMessage(QStringLiteral("Tresmora"), text);
        return;
    }
    QStatusBar *bar = window->statusBar();
    QObject::connect(
        bar, &QStatusBar::messageChanged, bar,
        [bar](const QString &message) { bar->setVisible(!message.isEmpty()); },
        Qt::UniqueConnection);
    bar->show();
    bar->showMessage(text, 30000);
}
} // namespace

void TfrmMain::lookAtConflictCopies()
{
    const ConflictCopyTurns::Look look = m_keeper->lookAtConflictCopies();
    for (const QString &path : look.due) {
        ConflictCopy copy = m_keeper->lookAtConflictCopy(path);
        mergeCopy(copy);
        // The copy's records, read to be merged, do not outlive the merge.
        if (copy.tables)
            wipeHeld(*copy.tables);
        if (copy.grewFrom)
            wipeHeld(*copy.grewFrom);
    }
    // Another computer's copy is looked at again once its turn comes, when nothing is pending.
    if (look.nextLookMs >= 0)
        QTimer::singleShot(look.nextLookMs + 50, this, &TfrmMain::syncWithDisk);
    if (look.unreadable.isEmpty())
        return;
    QStringList named;
    for (const QString &name : look.unreadable)
        named << u'"' + name + u'"';
    QString text =
        MainText::ConflictCopies().arg(named.join(u'\n'), QFileInfo(m_keeper->path()).fileName());
    if (!look.unreadableLastChange.isEmpty())
        text += MainText::LastChangeNotReadable().arg(look.unreadableLastChange);
    m_platform.dialogs.showMessage(text);
}

void TfrmMain::mergeCopy(const ConflictCopy &copy)
{
    if (!copy.tables)
        return;
    // A copy older than Info File may undo what was deleted or changed since: the user decides.
    if (const QString older = olderCopyNote(copy, m_keeper->tables());
        !older.isEmpty() && !m_platform.dialogs.confirm(MainText::MergeOlderCopy().arg(
                                QFileInfo(copy.path).fileName(), older)))
        return;
    MergeResult result = m_keeper->mergeCopy(copy);
    if (!result.fits) {
        m_platform.dialogs.showMessage(
            ConflictText::DoesNotFit().arg(QFileInfo(copy.path).fileName()));
        return;
    }
    bool box = false;
    const QString notice = copyMergedNotice(copy, m_keeper->tables(), result, &box);
    if (const Differences d = differences(result.merged, m_keeper->tables()); d.items + d.groups) {
        MemoryNodeTree tree;
        buildTree(result.merged, tree);
        showNewer(result.merged, tree, false);
        if (!SaveRecordFile())
            return;
    }
    const bool renamed = renameMergedCopy(copy);
    QString text = notice;
    if (!renamed) {
        text += (box ? QStringLiteral("\n\n") : QStringLiteral(" ")) +
                ConflictText::NotRenamed().arg(QFileInfo(copy.path).fileName(),
                                               QFileInfo(copy.mergedPath).fileName());
        box = true;
    }
    if (box)
        m_platform.dialogs.showMessage(text);
    else
        showQuietly(this, text);
}
