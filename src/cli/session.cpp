/*
 * Opens the records for one command and finds groups and items in them. Session::open enters the
 * data folder, looks for the files, takes the lock for a writing command, has the entry password
 * checked and hands the resulting key to the keeper together with the tree. The lookups walk that
 * tree, so they are of use only after open has returned true. The destructor closes the keeper
 * first and gives up the lock last.
 */
#include "cli/session.h"

#include "keeper/entrycheck.h"
#include "keeper/entrypassword.h"
#include "store/text.h"
#include "store/wipe.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
const QString NoRecords =
    QStringLiteral("There are no records in %1 (from %2): start Tresmora once to set the entry "
                   "password, or choose another data folder.");
// A relative name: it is found because open makes the data folder the current one before anything
// uses it.
const QString RecordFileName = QStringLiteral("Info.trm");
const QString NoFolder = QStringLiteral("The data folder %1 (from %2) cannot be used: %3.");
} // namespace

// The context is kept by reference and must outlive the session.
Session::Session(const CliContext &context, Access access)
    : m_context(context), m_access(access), m_secrets(context.passwordStdin),
      m_keeper([this](const QString &message) {
          // A message during the opening is no trouble of a later save; any after it is. m_opened
          // is not cleared again, so a trouble once noted stays.
          m_troubled = m_opened;
          say(message);
      })
{
}

Session::~Session()
{
    // The keeper closes while the lock is still held. Closing the descriptor then releases the
    // lock, and -1 means none was taken.
    m_keeper.close();
    if (m_lock >= 0)
        ::close(m_lock);
}

// On true, *key and *opened hold what the keeper needs; on false, the reason has been said and
// *exit is set. A protected record file is opened with the password itself; otherwise the password
// is checked against its own file.
bool Session::check(int *exit, std::shared_ptr<const ProtectionKey> *key,
                    std::optional<QByteArray> *opened)
{
    const QString prompt = QStringLiteral("Entry password: ");
    QString problem;
    EntryOpening check;
    if (recordFileProtected(RecordFileName)) {
        // No password opens a damaged header: say so before one is asked for.
        const SealedRecords records = readProtectedRecords(RecordFileName);
        if (!records.data) {
            say(records.problem + QLatin1Char('.'));
            *exit = Refused;
            return false;
        }
        std::optional<QByteArray> entry = m_secrets.read(prompt, {}, &problem);
        if (!entry) {
            *exit = usageError(problem);
            return false;
        }
        check = openProtectedRecords(*entry, records,
                                     [](const QByteArray &password, const KeyParameters &p) {
                                         // The wipe comes after derive has returned, when the
                                         // stack it used lies below this call.
                                         auto derived = ProtectionKey::derive(password, p);
                                         wipeStackBelow();
                                         return derived;
                                     });
    } else {
        std::optional<QByteArray> entry = m_secrets.read(prompt, {}, &problem);
        if (!entry) {
            *exit = usageError(problem);
            return false;
        }
        check = checkEntryFile(*entry, EntryPasswordFile);
    }
    // Each outcome but Opened says its reason and leaves the switch for the common refusal below.
    switch (check.outcome) {
    case EntryOpening::Opened:
        *key = check.key;
        *opened = check.opened;
        return true;
    case EntryOpening::Incorrect:
        say(EntryCheckText::Incorrect());
        break;
    case EntryOpening::Failed:
        say(check.problem + QLatin1Char('.'));
        break;
    case EntryOpening::NoMemory:
        say(KeyText::NoMemory());
        break;
    }
    *exit = Refused;
    return false;
}

bool Session::open(int *exit)
{
    const DataFolder &folder = m_context.folder;
    if (!QDir::setCurrent(folder.path)) {
        say(NoFolder.arg(folder.path, folder.source,
                         QFileInfo(folder.path).exists() ? QStringLiteral("it is not a folder "
                                                                          "that can be entered")
                                                         : QStringLiteral("it does not exist")));
        *exit = Refused;
        return false;
    }
    // An unprotected record file needs the entry password's file to check against, a protected one
    // does not. Asked before the prompt, so no password is typed in vain.
    if (!QFile::exists(RecordFileName) ||
        (!QFile::exists(EntryPasswordFile) && !recordFileProtected(RecordFileName))) {
        say(NoRecords.arg(folder.path, folder.source));
        *exit = Refused;
        return false;
    }
    if (m_access == Write) {
        // The folder itself is the lock: no file of ours for a sync program to copy.
        m_lock = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Waits until another writing command ends. That wait comes before the password and the
        // reading, so this command sees what the other one saved.
        if (m_lock >= 0)
            ::flock(m_lock, LOCK_EX);
    }
    std::shared_ptr<const ProtectionKey> key;
    std::optional<QByteArray> opened;
    if (!check(exit, &key, &opened))
        return false;
    m_keeper.open(std::move(key), m_tree, opened);
    if (opened)
        wipeHeld(*opened);
    // Set last, so that what the keeper says while opening does not count as trouble.
    m_opened = true;
    return true;
}

NodeTree::Node Session::group(const QByteArray &name) const
{
    for (int g = 0; g < m_tree.rootCount(); ++g) {
        if (m_tree.text(m_tree.root(g)) == name)
            return m_tree.root(g);
    }
    return nullptr;
}

std::optional<Session::Found> Session::item(const QString &path) const
{
    // For "A/B/C" the splits tried are "A" with "B/C", then "A/B" with "C". A group that exists
    // but lacks the title does not end the search. A path without "/" finds nothing.
    for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        const NodeTree::Node g = group(stored(path.left(slash)));
        if (!g)
            continue;
        const QByteArray title = stored(path.mid(slash + 1));
        for (int i = 0; i < m_tree.childCount(g); ++i) {
            const NodeTree::Node node = m_tree.child(g, i);
            if (m_tree.text(node) != title)
                continue;
            // A node without a record is passed over, and a later one of the same title may still
            // match.
            const auto k = FindItemForNode(tables(), m_tree, node);
            if (k)
                return Found{g, node, *k};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<NodeTree::Node, QByteArray>>
Session::groupAndTitle(const QString &path) const
{
    // Stops at the first existing group without looking for the title, which may be a new one:
    // where groups "A" and "A/B" both exist, "A/B/C" gives "A" and "B/C". The title can be empty,
    // as for "A/".
    for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        if (const NodeTree::Node g = group(stored(path.left(slash))))
            return std::make_pair(g, stored(path.mid(slash + 1)));
    }
    return std::nullopt;
}

QString shown(const QByteArray &value)
{
    return toDisplayText(value);
}

QByteArray stored(const QString &given)
{
    return toBytes(given);
}

QString noItem(const QString &path)
{
    return QStringLiteral("There is no item %1.").arg(path);
}

QString noGroup(const QString &name)
{
    return QStringLiteral("There is no group %1.").arg(name);
}
