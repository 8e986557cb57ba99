#pragma once

#include "keeper/heldoverlock.h"
#include "keeper/place.h"
#include "keeper/refusal.h"
#include "keeper/search.h"
#include "store/conflictmerge.h"
#include "store/conflictturns.h"
#include "store/csvimport.h"
#include "store/recordfile.h"
#include "store/tables.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class FileChangeWatcher;
class MemoryNodeTree;

// An item's values as they are stored.
struct ItemValues {
    QByteArray Title;
    QByteArray Login;
    QByteArray Password;
    QByteArray URL;
    QList<QByteArray> Dscp;
};

// The open records and every rule about them, for any front end: the window shows the tables
// and asks the keeper to change them; the command line does the same without a window. It owns
// the tables, the record file (with the protection key and what is known of other writers), the
// watch on the file and its folder and the conflict copies already named; it opens the records
// through one path and closes them through one path, wiping what they held.
//
// The rules take the tree that shows the tables through NodeTree: group nodes at the root in the
// order of their place in the file, item nodes below; an item's NodeKey is its node's place.
class Keeper : public QObject
{
    Q_OBJECT

public:
    explicit Keeper(Report report, QString path = QStringLiteral("Info.trm"),
                    QObject *parent = nullptr);
    ~Keeper() override;

    // --- the session ---

    // Reads the record file under key (none: plain) into the tables and tree (empty), and
    // watches the file and its folder from then on. Messages go to the report. Given opened, the
    // bytes the entry check opened with key, those are loaded: a file put in place since is
    // another writer's version, looked at as any other.
    void open(std::shared_ptr<const ProtectionKey> key, NodeTree &tree,
              const std::optional<QByteArray> &opened = std::nullopt);
    // Saves changes that could not be saved before, or keeps them as a backup (sealed while a
    // key is held), stops watching and wipes every record byte held. The tree is the caller's
    // to empty.
    void close();
    bool isOpen() const { return bool(m_open); }
    // What the user typed and had not stored when the records close, kept across the lock
    // (sealed while a key is held); taken from plain, which is wiped. Before close().
    void holdOverLock(QByteArray &plain);
    // After the next open(): what was held, opened with that opening's key.
    std::optional<QByteArray> takeHeldOverLock();
    // The records as they are now; empty tables while closed.
    const RecordTables &tables() const;
    const RecordFile &file() const;
    // The protection commands switch the key the file is sealed under, and take or keep a
    // version on disk that does not match it: they work on the record file itself.
    RecordFile &fileForProtection();
    const QString &path() const { return m_path; }

    // Saves the tables (merging another writer's version found on disk); false when nothing was
    // written. A save onto another writer's version is announced by savedOntoNewer.
    bool save();
    // Closing: changes that could not be saved are saved now or kept aside.
    void keepUnsaved();

    // The version on disk compared with the one shown; a newer one that reads completely fills
    // fresh and freshTree.
    OutsideChanges::State readNewer(RecordTables &fresh, MemoryNodeTree &freshTree);
    // Shows fresh in place of the tables and fills tree (emptied by the caller) as freshTree
    // is: a version read from disk (taken as the base), or tables merged here and saved next.
    void replaceTables(RecordTables &fresh, const MemoryNodeTree &freshTree, NodeTree &tree,
                       bool fromDisk);
    // The record file on disk is protected under a password no key held opens.
    bool takeKeyIfItOpens(std::shared_ptr<const ProtectionKey> key);
    void refuseSaves();
    // The user keeps their version over a plain file put in place: returns the backup's name.
    QString keepOwnVersion();

    // The conflict copies beside the record file whose turn to be merged here has come, and
    // those that cannot be read, not named yet; each is handled once a run.
    ConflictCopyTurns::Look lookAtConflictCopies();
    // What the copy at path holds, read against the tables as they are now.
    ConflictCopy lookAtConflictCopy(const QString &path) const;
    // A readable copy's changes put into the tables; nothing changes.
    MergeResult mergeCopy(const ConflictCopy &copy) const;
    // What to tell, once, of items deleted here that another computer's version, taken since the
    // last call, holds changed there: they stay (RecordFile::takeDeletionsMet).
    QStringList deletionsMet();
    // The copies kept outside the data folder while no key opened the file (unsavedplace.h)
    // whose every group and item Info File now holds as they are in the copy: taken up, they
    // may go. None while the tables hold a change the file lacks or saves are refused.
    QStringList keptCopiesTakenUp() const;

    // --- the rules ---

    // The caption of the node about to be selected, kept with the tables.
    void holdNodeText(const QByteArray &text);

    // Adds an item to the group of node group and saves; *added receives its node.
    Refusal addItem(NodeTree &tree, NodeTree::Node group, const ItemValues &values,
                    NodeTree::Node *added);
    // Why values could not replace an item's login, password, URL and description lines.
    static Refusal editRefusal(const ItemValues &values);
    // Replaces item k's login, password, URL and description lines with values and saves.
    Refusal commitEdit(int k, const ItemValues &values);
    // Deletes the item of node, node and all, and saves.
    Refusal deleteItem(NodeTree &tree, NodeTree::Node node);
    // Renames the item of node in place and saves.
    Refusal renameItem(NodeTree &tree, NodeTree::Node node, const QByteArray &title);
    // Gives the group of node the name: a new node (isNew) takes its entry in Groups then. Saves.
    Refusal nameGroup(NodeTree &tree, NodeTree::Node node, const QByteArray &name, bool isNew);
    // Why the group of node cannot be deleted; a new node has no entry to delete.
    Refusal groupDeleteRefusal(const NodeTree &tree, NodeTree::Node node, bool isNew) const;
    // Deletes an empty group, node and entry, and saves.
    Refusal deleteGroup(NodeTree &tree, NodeTree::Node node, bool isNew);
    // Adds the rows of an import plan and saves; returns the last node added.
    NodeTree::Node applyImport(const ImportPlan &plan, NodeTree &tree);

    // The node that shows item k.
    NodeTree::Node nodeOfItem(const NodeTree &tree, int k) const;

    // The search over the items, and its hits; deleting an item or a reload clears it.
    Refusal search(const SearchQuery &query);
    const Search &lastSearch() const { return m_search; }
    // Steps to the next or the previous hit; false when there is none.
    bool nextHit() { return m_search.next(); }
    bool prevHit() { return m_search.prev(); }
    void clearSearch() { m_search.clear(); }

signals:
    // The record file or its folder may have changed on disk.
    void diskMayHaveChanged();
    // A save was written onto another writer's version: the tables lack its changes until they
    // are read again.
    void savedOntoNewer();

private:
    bool saved(RecordFile::EditSaved result);
    // The tables the rules change; the keeper is open.
    RecordTables &records();

    struct Open;
    Report m_report;
    QString m_path;
    std::unique_ptr<Open> m_open;
    FileChangeWatcher *m_watcher = nullptr;
    ConflictCopyTurns m_copyTurns;
    HeldOverLock m_heldOverLock;
    Search m_search;
};
