#include "keeper/keeper.h"

#include "keeper/filechangewatcher.h"
#include "store/memorytree.h"
#include "store/wipe.h"

#include <QDir>
#include <QFileInfo>

#include <malloc.h>

// The records of one opening: dropped whole at the close.
struct Keeper::Open {
    Open(Report report, const QString &path) : file(std::move(report), path) {}
    // Every record byte is wiped before the memory goes back to the heap; the protection key
    // wipes itself when its last holder drops it.
    ~Open()
    {
        wipeHeld(tables);
        file.wipeHeldBytes();
    }
    Open(const Open &) = delete;
    Open &operator=(const Open &) = delete;

    RecordTables tables;
    RecordFile file;
};

Keeper::Keeper(Report report, QString path, QObject *parent)
    : QObject(parent), m_report(std::move(report)), m_path(std::move(path))
{
}

Keeper::~Keeper() = default;

void Keeper::open(std::shared_ptr<const ProtectionKey> key, NodeTree &tree,
                  const std::optional<QByteArray> &opened)
{
    close();
    m_open = std::make_unique<Open>(m_report, m_path);
    m_open->file.setProtection(std::move(key));
    m_open->file.LoadRecordFile(m_open->tables, tree, opened);
    // A sync tool replaces the file by a rename, and drops conflict copies beside it: both the
    // file and the folder are watched, at every opening alike.
    m_watcher = new FileChangeWatcher(m_path, this);
    connect(m_watcher, &FileChangeWatcher::mayHaveChanged, this, &Keeper::diskMayHaveChanged);
    connect(m_watcher, &FileChangeWatcher::folderChanged, this, &Keeper::diskMayHaveChanged);
}

void Keeper::close()
{
    if (!m_open)
        return;
    // A change that could not be saved (the file on disk still arriving) is kept as closing the
    // program keeps it, sealed while a key is held: the tables are about to be wiped.
    m_open->file.keepUnsaved(m_open->tables);
    // No look at the disk while the records are closed; the next opening reads the file anew.
    delete m_watcher;
    m_watcher = nullptr;
    m_search.clear();
    m_open.reset();
    // The heap's free pages, which held records before they were wiped or that Qt freed
    // unwiped, go back to the system, which hands them out again zeroed.
    malloc_trim(0);
}

void Keeper::holdOverLock(QByteArray &plain)
{
    m_heldOverLock.hold(plain, m_open ? m_open->file.protection() : nullptr);
}

std::optional<QByteArray> Keeper::takeHeldOverLock()
{
    return m_heldOverLock.take(m_open ? m_open->file.protection() : nullptr);
}

const RecordTables &Keeper::tables() const
{
    static const RecordTables none;
    return m_open ? m_open->tables : none;
}

RecordTables &Keeper::records()
{
    Q_ASSERT(m_open);
    return m_open->tables;
}

const RecordFile &Keeper::file() const
{
    Q_ASSERT(m_open);
    return m_open->file;
}

RecordFile &Keeper::fileForProtection()
{
    Q_ASSERT(m_open);
    return m_open->file;
}

bool Keeper::saved(RecordFile::EditSaved result)
{
    if (result == RecordFile::EditSaved::SavedOntoNewer)
        emit savedOntoNewer();
    return result != RecordFile::EditSaved::NotSaved;
}

bool Keeper::save()
{
    return saved(m_open->file.saveMerging(m_open->tables));
}

void Keeper::keepUnsaved()
{
    if (m_open)
        m_open->file.keepUnsaved(m_open->tables);
}

OutsideChanges::State Keeper::readNewer(RecordTables &fresh, MemoryNodeTree &freshTree)
{
    return m_open->file.readNewer(fresh, freshTree);
}

void Keeper::replaceTables(RecordTables &fresh, const MemoryNodeTree &freshTree, NodeTree &tree,
                           bool fromDisk)
{
    fresh.HeldNodeText = m_open->tables.HeldNodeText;
    wipeHeld(m_open->tables);
    m_open->tables = std::move(fresh);
    if (fromDisk)
        m_open->file.takeNewer();
    for (int g = 0; g < freshTree.rootCount(); ++g) {
        const NodeTree::Node root = freshTree.root(g);
        const NodeTree::Node group = tree.addRoot(freshTree.text(root));
        for (int i = 0; i < freshTree.childCount(root); ++i)
            tree.addChild(group, freshTree.text(freshTree.child(root, i)));
    }
    // Hit numbers from an earlier search would name other items.
    m_search.clear();
}

bool Keeper::takeKeyIfItOpens(std::shared_ptr<const ProtectionKey> key)
{
    return m_open->file.takeKeyIfItOpens(std::move(key));
}

void Keeper::refuseSaves()
{
    m_open->file.refuseSaves();
}

QString Keeper::keepOwnVersion()
{
    return m_open->file.keepOwnVersion(m_open->tables);
}

ConflictCopyTurns::Look Keeper::lookAtConflictCopies()
{
    return m_copyTurns.look(m_open->file, m_open->tables);
}

ConflictCopy Keeper::lookAtConflictCopy(const QString &path) const
{
    return ::lookAtConflictCopy(m_open->file, path, m_open->tables);
}

MergeResult Keeper::mergeCopy(const ConflictCopy &copy) const
{
    return mergeConflictCopy(copy, m_open->tables);
}

QStringList Keeper::deletionsMet()
{
    return m_open->file.takeDeletionsMet();
}

void Keeper::holdNodeText(const QByteArray &text)
{
    m_open->tables.HeldNodeText = text;
}

Refusal Keeper::search(const SearchQuery &query)
{
    if (!query.title && !query.login && !query.url && !query.dscp)
        return {KeeperText::NoCondition()};
    if (query.keyword.isEmpty())
        return {KeeperText::NoKeyword()};
    m_search.run(m_open->tables, query);
    return {};
}

NodeTree::Node Keeper::nodeOfItem(const NodeTree &tree, int k) const
{
    const RecordTables &t = tables();
    if (k < 1 || k > t.ItemCount)
        return nullptr;
    const int key = t.Items[k].NodeKey;
    for (int i = 0; i < tree.count(); ++i) {
        const NodeTree::Node node = tree.nodeAt(i);
        if (tree.level(node) == 1 && NodeKeyOf(tree, node) == key)
            return node;
    }
    return nullptr;
}
