// Copies of the record file that a file-sync program kept aside when it was changed on two
// computers at once: named at start and as soon as one appears; one that can be read is offered
// for merging, and once merged renamed "<name>.merged", never deleted.
#include "main/frmMain.h"

#include "platform/dialogs.h"
#include "store/memorytree.h"
#include "store/wipe.h"

#include <QFile>
#include <QFileInfo>

namespace MainText
{
const QString ConflictCopies = QStringLiteral(
    "A file-sync program has left copies of Info File beside it, made when it was changed on two "
    "computers at once:\n\n%1\n\nTresmora goes on with \"%2\" and does not read the copies. The "
    "Manual says how to look into them.");
const QString LastChangeNotReadable =
    QStringLiteral("\n\n\"%1\" holds the last change saved on this computer, which Info File no "
                   "longer shows.");
const QString MergeCopy = QStringLiteral(
    "A file-sync program has left a copy of Info File beside it, made when it was changed on two "
    "computers at once: \"%1\". %2 from Info File.%3\n\nMerge the copy's changes into Info File? "
    "The copy is then renamed \"%4\". Answered No, it stays as it is and is named again at the "
    "next start.");
const QString LastChangeInCopy =
    QStringLiteral(" It holds the last change saved on this computer, which Info File no longer "
                   "shows: merging puts it back.");
const QString CarriedOn =
    QStringLiteral(" It was saved on this computer, and the saves after it took up its changes: "
                   "merging changes nothing in Info File.");
const QString CopyCollided = QStringLiteral(
    "Merged \"%1\": %2 changed differently in the copy and in Info File. Info File's version is "
    "kept; the copy's stays in \"%3\".");
const QString CopyDoesNotFit =
    QStringLiteral("\"%1\" was not merged: its changes and Info File's do not fit in one file "
                   "(at most 50 groups, 100 items a group and 500 items).");
const QString CopyNotRenamed = QStringLiteral(
    "Merged \"%1\", but it could not be renamed \"%2\": it will be offered again at the next "
    "start.");
} // namespace MainText

void TfrmMain::lookAtConflictCopies()
{
    const QFileInfo file(m_keeper->path());
    QStringList unreadable;
    QString unreadableLastChange;
    // Each is named once a run; one declined is named again at the next start.
    for (const QString &name : m_keeper->newConflictCopies()) {
        ConflictCopy copy = m_keeper->lookAtConflictCopy(name);
        if (copy.tables) {
            offerToMerge(copy);
            // The copy's records, read to be offered, do not outlive the offer.
            wipeHeld(*copy.tables);
            if (copy.grewFrom)
                wipeHeld(*copy.grewFrom);
            continue;
        }
        unreadable << u'"' + name + u'"';
        if (copy.holdsLastChange)
            unreadableLastChange = name;
    }
    if (unreadable.isEmpty())
        return;
    QString text = MainText::ConflictCopies.arg(unreadable.join(u'\n'), file.fileName());
    if (!unreadableLastChange.isEmpty())
        text += MainText::LastChangeNotReadable.arg(unreadableLastChange);
    m_platform.dialogs.showMessage(text);
}

void TfrmMain::offerToMerge(const ConflictCopy &copy)
{
    const QString name = QFileInfo(copy.path).fileName();
    const QString renamed = QFileInfo(copy.mergedPath).fileName();
    const QString differing = counted(differences(*copy.tables, m_keeper->tables()));
    const QString said = (copy.carriedOn         ? MainText::CarriedOn
                          : copy.holdsLastChange ? MainText::LastChangeInCopy
                                                 : QString()) +
                         olderCopyNote(copy, m_keeper->tables());
    if (!m_platform.dialogs.confirm(MainText::MergeCopy.arg(name, differing, said, renamed)))
        return;
    MergeResult result = m_keeper->mergeCopy(copy);
    if (!result.fits) {
        m_platform.dialogs.showMessage(MainText::CopyDoesNotFit.arg(name));
        return;
    }
    MemoryNodeTree tree;
    buildTree(result.merged, tree);
    showNewer(result.merged, tree, false);
    if (!SaveRecordFile())
        return;
    const bool moved = QFile::rename(copy.path, copy.mergedPath);
    for (const QString &message : std::as_const(result.messages))
        m_platform.dialogs.showMessage(message);
    if (!result.collisions.isEmpty())
        m_platform.dialogs.showMessage(
            MainText::CopyCollided.arg(name, collisionList(result.collisions), renamed));
    if (!moved)
        m_platform.dialogs.showMessage(MainText::CopyNotRenamed.arg(name, renamed));
}
