#pragma once

#include "cli/cli.h"
#include "keeper/keeper.h"
#include "store/memorytree.h"

#include <optional>

// The records of one command: the entry password checked as the window checks it, then opened
// through the keeper, and closed (wiped) at the end. A command that changes them holds the data
// folder's lock from before the opening to after the save, so two commands at once take turns.
class Session
{
public:
    enum Access { Read, Write };
    Session(const CliContext &context, Access access);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Asks for the entry password and opens the records; false after saying why, *exit then
    // the status.
    bool open(int *exit);

    Keeper &keeper() { return m_keeper; }
    const RecordTables &tables() const { return m_keeper.tables(); }
    MemoryNodeTree &tree() { return m_tree; }
    SecretInput &secrets() { return m_secrets; }
    // Whether the keeper said anything since the opening: a save that failed or was put off.
    bool troubled() const { return m_troubled; }

    // The node of the group of that name; none when there is none.
    NodeTree::Node group(const QByteArray &name) const;
    struct Found {
        NodeTree::Node group = nullptr;
        NodeTree::Node node = nullptr;
        int item = 0;
    };
    // The item GROUP/TITLE (the first of that title in its group); group and title may hold
    // "/" themselves: the first split that names an existing item counts.
    std::optional<Found> item(const QString &path) const;
    // The group GROUP of GROUP/TITLE, the first split naming an existing group, and the title.
    std::optional<std::pair<NodeTree::Node, QByteArray>> groupAndTitle(const QString &path) const;

private:
    bool check(int *exit, std::shared_ptr<const ProtectionKey> *key,
               std::optional<QByteArray> *opened);

    const CliContext &m_context;
    Access m_access;
    SecretInput m_secrets;
    MemoryNodeTree m_tree;
    Keeper m_keeper;
    bool m_troubled = false;
    bool m_opened = false;
    int m_lock = -1;
};

// The shown text of a stored value, as the window shows it.
QString shown(const QByteArray &stored);
// The stored bytes of a value given on the command line.
QByteArray stored(const QString &given);
// What a command says of an item or a group that is not there.
QString noItem(const QString &path);
QString noGroup(const QString &name);
