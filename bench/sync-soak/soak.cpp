// The synced-folder soak: two "computers" (two data folders) kept alike by a copy loop standing in
// for a sync tool, each changed by a driver that saves and reloads through the program's own
// record-file code, and a check that no change made on either side was lost.
//
//   sync_soak seed DIR                    the record file both start from
//   sync_soak drive SIDE SECONDS SEED MIN_MS MAX_MS
//                                         in a data folder: a random change after a random pause,
//                                         each logged to changes-SIDE
//   sync_soak copy SECONDS SEED MIN_MS MAX_MS DIR_A DIR_B
//                                         keeps Info.trm alike in both folders, looking after a
//                                         random pause
//   sync_soak check DIR_A DIR_B           every logged change is in the file or a kept copy, and
//                                         which ended only in a backup or a conflict copy
//                                         (a true collision: the same item changed on both
//                                         sides, counted apart)
#include "keeper/filechangewatcher.h"
#include "store/conflictcopies.h"
#include "store/conflictmerge.h"
#include "store/conflictturns.h"
#include "store/memorytree.h"
#include "store/outsidechanges.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/recordformat.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace
{

const QString InfoFile = QStringLiteral("Info.trm");

QByteArray readAll(const QString &path, bool *ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    if (ok)
        *ok = opened && file.error() == QFileDevice::NoError;
    return data;
}

// Where the change logs go: SOAK_LOG_DIR, else the current folder (the data folder).
QString logPath(const QString &side)
{
    const QString dir = qEnvironmentVariable("SOAK_LOG_DIR", QStringLiteral("."));
    return QDir(dir).filePath(QStringLiteral("changes-") + side);
}

// With SOAK_PASSWORD set the folder is protected: the key of that password under the parameters
// of the file's header (or fresh ones, cheap, for the seed).
std::shared_ptr<const ProtectionKey> soakKey(const QByteArray &stored)
{
    const QByteArray password = qgetenv("SOAK_PASSWORD");
    if (password.isEmpty())
        return nullptr;
    const HeaderCheck header = checkProtectedHeader(stored);
    return ProtectionKey::derive(password, header.status == HeaderCheck::Sound
                                               ? header.parameters
                                               : KeyParameters::fresh(KeyCost{1, 8 * 1024}));
}

// A file's plain record bytes, opened with the key when it is protected.
QByteArray plainOf(const QByteArray &stored)
{
    if (!isProtectedFile(stored))
        return stored;
    static std::shared_ptr<const ProtectionKey> key = soakKey(stored);
    const std::optional<QByteArray> plain = key ? openProtectedFile(stored, *key) : std::nullopt;
    return plain ? *plain : QByteArray();
}

// --- drive: one computer's user, through the program's own save and reload ---

class Driver : public QObject
{
public:
    Driver(QString side, int seconds, quint32 seed, int minPause, int maxPause)
        : m_side(std::move(side)), m_random(seed), m_minPause(minPause), m_maxPause(maxPause),
          m_file([this](const QString &text) { message(text); }), m_log(logPath(m_side))
    {
        m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        m_file.setProtection(soakKey(readAll(InfoFile)));
        m_file.LoadRecordFile(m_tables, m_tree);
        m_watcher = new FileChangeWatcher(InfoFile, this);
        // The window's reload and its look at conflict copies: when nothing is pending, which
        // for this user is always.
        connect(m_watcher, &FileChangeWatcher::mayHaveChanged, this, &Driver::syncWithDisk);
        connect(m_watcher, &FileChangeWatcher::folderChanged, this, &Driver::syncWithDisk);
        m_change.setSingleShot(true);
        connect(&m_change, &QTimer::timeout, this, &Driver::changeSomething);
        scheduleChange();
        QTimer::singleShot(seconds * 1000, this, [this] {
            // The user stops changing things; the window stays open and keeps up with the
            // other computer for SOAK_SETTLE seconds more.
            m_change.stop();
            m_stopped = true;
            QTimer::singleShot(qEnvironmentVariableIntValue("SOAK_SETTLE") * 1000, this,
                               &Driver::finish);
        });
        QTimer::singleShot(0, this, &Driver::syncWithDisk);
    }

private:
    void message(const QString &text)
    {
        // The window shows each of these in a box.
        box(text);
        noteKept(text);
        if (text.startsWith(MergeText::Collided().left(MergeText::Collided().indexOf(u'%')))) {
            // "Title" in "Group", ...: the items that collided.
            static const QRegularExpression named(QStringLiteral("\"([^\"]+)\" in \""));
            for (const auto &match : named.globalMatch(text))
                log("collided " + match.captured(1).toUtf8());
            ++m_collisions;
        } else if (text.startsWith(RecordText::ChangedElsewhere()))
            ++m_keptTheirs;
        else if (text == RecordText::NotSavedChangedUnreadable())
            ++m_heldBack;
        else
            ++m_otherMessages;
        log("message " + text.toUtf8());
    }

    // With SOAK_TRACE set: the titles of a version at each step, to find where a change left.
    void trace(const QByteArray &what, const RecordTables &tables)
    {
        if (!m_tracing)
            return;
        QByteArrayList titles;
        for (int k = 1; k <= tables.ItemCount; ++k)
            titles << tables.Items[k].Title;
        log("trace " + what + ": " + titles.join(' '));
    }
    void traceDisk(const QByteArray &what)
    {
        if (!m_tracing)
            return;
        RecordTables tables;
        MemoryNodeTree tree;
        parseRecordFile(plainOf(readAll(InfoFile)), LineKey(), tables, tree,
                        [](const QString &) {});
        trace(what, tables);
    }

    void log(const QByteArray &line)
    {
        m_log.write(line + '\n');
        m_log.flush();
    }

    // A save that wrote the file, with its time, for how long the folders took to go quiet.
    void noteWrite()
    {
        if (m_file.lastWrittenHash() == m_lastWritten)
            return;
        m_lastWritten = m_file.lastWrittenHash();
        log("wrote " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    }

    // An item that a deletion met a change of on the other side: it stays, by design.
    void noteKept(const QString &text)
    {
        static const QRegularExpression kept(
            QStringLiteral("\"([^\"]+)\" in \"[^\"]*\" was deleted on (this|another) computer "
                           "but changed on"));
        for (const auto &match : kept.globalMatch(text))
            log("kept " + match.captured(1).toUtf8());
    }

    void box(const QString &text)
    {
        ++m_boxes;
        log("box " + text.toUtf8().replace('\n', ' '));
        // When it came and the items it names ("Title" in "Group"), for the check to hold it
        // against both sides' changes.
        static const QRegularExpression named(QStringLiteral("\"([^\"]+)\" in \""));
        QByteArrayList titles;
        for (const auto &match : named.globalMatch(text))
            titles << match.captured(1).toUtf8();
        log("names " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) +
            (titles.isEmpty() ? QByteArray() : ' ' + titles.join(' ')));
    }

    // At a change: the latest change of the other side this one has seen (the highest of its
    // numbered titles and lines in the tables, ever), and the description lines the item held.
    QByteArray knew(const TDetail &item)
    {
        const QByteArray other = m_side == QStringLiteral("A") ? "B" : "A";
        const auto note = [&](const QByteArray &token) {
            bool ok = false;
            const int n = token.startsWith(other) ? token.mid(1).toInt(&ok) : 0;
            m_seenOther = ok ? std::max(m_seenOther, n) : m_seenOther;
        };
        for (int k = 1; k <= m_tables.ItemCount; ++k) {
            note(m_tables.Items[k].Title);
            for (const QByteArray &line : m_tables.Items[k].Dscp)
                note(line);
        }
        return " change " + QByteArray::number(m_made) + " seen " +
               QByteArray::number(m_seenOther) + " knew " + item.Dscp.join(' ');
    }

    void scheduleChange() { m_change.start(int(m_random.bounded(m_minPause, m_maxPause + 1))); }

    void mergeConflictCopies()
    {
        // As the window does: the copy whose version this side saved is merged at once, another
        // side's when it stays; quietly unless something collided.
        const ConflictCopyTurns::Look look = m_turns.look(m_file, m_tables);
        for (const QString &path : look.due) {
            const ConflictCopy copy = lookAtConflictCopy(m_file, path, m_tables);
            if (!copy.tables)
                continue;
            const QString name = QFileInfo(path).fileName();
            trace("copy " + name.toUtf8() + (copy.ours ? " ours" : " theirs"), *copy.tables);
            if (copy.grewFrom)
                trace("copy grew from", *copy.grewFrom);
            trace("copy merged into", m_tables);
            const MergeResult result = mergeConflictCopy(copy, m_tables);
            if (!result.fits) {
                box(ConflictText::DoesNotFit().arg(name));
                continue;
            }
            bool isBox = false;
            const QString notice = copyMergedNotice(copy, m_tables, result, &isBox);
            if (const Differences d = differences(result.merged, m_tables); d.items + d.groups) {
                m_tables = result.merged;
                m_tree = MemoryNodeTree();
                buildTree(m_tables, m_tree);
                const bool saved = m_file.SaveRecordFile(m_tables);
                noteWrite();
                traceDisk("copy saved");
                if (!saved)
                    continue;
            }
            if (!renameMergedCopy(copy)) {
                box(ConflictText::NotRenamed().arg(name, QFileInfo(copy.mergedPath).fileName()));
                isBox = false;
            }
            ++m_copiesMerged;
            m_copiesOfUnknownDescent += copy.grewFrom ? 0 : 1;
            m_theirCopiesMerged += copy.ours ? 0 : 1;
            for (const MergeCollision &c : result.collisions) {
                if (!c.title.isEmpty())
                    log("collided " + c.title);
            }
            if (isBox) {
                box(notice);
                noteKept(notice);
            } else
                log("quiet " + notice.toUtf8());
        }
        if (look.nextLookMs >= 0)
            QTimer::singleShot(look.nextLookMs + 50, this, &Driver::syncWithDisk);
        if (!look.unreadable.isEmpty())
            box("unreadable copies: " + look.unreadable.join(u' '));
    }

    void syncWithDisk()
    {
        RecordTables fresh;
        MemoryNodeTree freshTree;
        const auto state = m_file.readNewer(fresh, freshTree);
        if (state == OutsideChanges::State::NotReadable)
            ++m_notReadable;
        if (state == OutsideChanges::State::Newer) {
            if (m_file.hasUnsavedChanges()) {
                m_file.SaveRecordFile(m_tables);
                noteWrite();
                traceDisk("unsaved saved");
            } else {
                m_tables = std::move(fresh);
                m_tree = std::move(freshTree);
                m_file.takeNewer();
                ++m_reloads;
                trace("took", m_tables);
            }
        }
        if (state == OutsideChanges::State::Same || state == OutsideChanges::State::Newer)
            mergeConflictCopies();
        for (const QString &text : m_file.takeDeletionsMet())
            message(text);
    }

    void changeSomething()
    {
        // What the check needs to tell a box this change's save shows from one before it.
        log("changing");
        const QByteArray token = m_side.toUtf8() + QByteArray::number(++m_made);
        int groupItems = 0;
        const int g = int(m_random.bounded(1, m_tables.GroupCount + 1));
        for (int k = 1; k <= m_tables.ItemCount; ++k)
            groupItems += m_tables.Items[k].Group == m_tables.Groups[g] ? 1 : 0;
        const int roll = int(m_random.bounded(100));
        const bool add = m_tables.ItemCount == 0 || (roll < 30 && m_tables.ItemCount < MaxItems &&
                                                     groupItems < MaxItemsPerGroup);
        const bool remove = !add && roll >= 100 - m_deletes;
        bool saved = false;
        if (remove) {
            const int k = int(m_random.bounded(1, m_tables.ItemCount + 1));
            const QByteArray title = m_tables.Items[k].Title;
            const QByteArray seen = knew(m_tables.Items[k]);
            for (int j = k; j < m_tables.ItemCount; ++j)
                m_tables.Items[j] = m_tables.Items[j + 1];
            m_tables.Items[m_tables.ItemCount--] = TDetail();
            const auto result = m_file.saveMerging(m_tables);
            noteWrite();
            saved = result != RecordFile::EditSaved::NotSaved;
            m_mergedEdits += result == RecordFile::EditSaved::SavedOntoNewer ? 1 : 0;
            log("delete " + title + (saved ? " saved " : " unsaved ") + title + seen);
        } else if (add) {
            TDetail &item = m_tables.Items[++m_tables.ItemCount];
            // Values of its own, as a user's items have: alike in all but the title, a deletion
            // and an addition in one group would look like a rename.
            item = TDetail();
            item.Title = token;
            item.Login = "login " + token;
            item.Password = "password " + token;
            item.Group = m_tables.Groups[g];
            const auto result = m_file.saveMerging(m_tables);
            noteWrite();
            saved = result != RecordFile::EditSaved::NotSaved;
            m_mergedEdits += result == RecordFile::EditSaved::SavedOntoNewer ? 1 : 0;
            log("add " + token + (saved ? " saved " : " unsaved ") + token);
        } else {
            // An edit in the panel: one more description line, committed.
            const int k = int(m_random.bounded(1, m_tables.ItemCount + 1));
            const TDetail before = m_tables.Items[k];
            m_tables.Items[k].Dscp << token;
            const auto result = m_file.saveMerging(m_tables);
            noteWrite();
            saved = result != RecordFile::EditSaved::NotSaved;
            m_mergedEdits += result == RecordFile::EditSaved::SavedOntoNewer ? 1 : 0;
            log("edit " + token + (saved ? " saved " : " unsaved ") + before.Title + knew(before));
        }
        m_unsavedChanges += saved ? 0 : 1;
        log("at " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        traceDisk("after " + token);
        scheduleChange();
    }

    void finish()
    {
        m_change.stop();
        // As on closing the window.
        m_file.keepUnsaved(m_tables);
        noteWrite();
        log(QStringLiteral("summary made=%1 reloads=%2 saved_onto_newer=%3 kept_theirs=%4 "
                           "collision_saves=%9 copies_merged=%10 of_unknown_descent=%11 "
                           "held_back=%5 not_readable=%6 unsaved_saves=%7 other_messages=%8 "
                           "boxes=%12 other_sides_copies_merged=%13")
                .arg(m_made)
                .arg(m_reloads)
                .arg(m_mergedEdits)
                .arg(m_keptTheirs)
                .arg(m_heldBack)
                .arg(m_notReadable)
                .arg(m_unsavedChanges)
                .arg(m_otherMessages)
                .arg(m_collisions)
                .arg(m_copiesMerged)
                .arg(m_copiesOfUnknownDescent)
                .arg(m_boxes)
                .arg(m_theirCopiesMerged)
                .toUtf8());
        QCoreApplication::quit();
    }

    QString m_side;
    QRandomGenerator m_random;
    int m_minPause;
    int m_maxPause;
    RecordFile m_file;
    QFile m_log;
    RecordTables m_tables;
    MemoryNodeTree m_tree;
    FileChangeWatcher *m_watcher = nullptr;
    QTimer m_change;
    int m_made = 0;
    int m_reloads = 0;
    int m_mergedEdits = 0;
    int m_keptTheirs = 0;
    int m_heldBack = 0;
    int m_notReadable = 0;
    int m_unsavedChanges = 0;
    int m_otherMessages = 0;
    int m_collisions = 0;
    int m_copiesMerged = 0;
    int m_copiesOfUnknownDescent = 0;
    int m_theirCopiesMerged = 0;
    QByteArray m_lastWritten;
    int m_boxes = 0;
    int m_seenOther = 0;
    bool m_stopped = false;
    // How many changes in a hundred are deletions (SOAK_DELETES).
    const int m_deletes = qEnvironmentVariableIntValue("SOAK_DELETES");
    ConflictCopyTurns m_turns;
    const bool m_tracing = qEnvironmentVariableIsSet("SOAK_TRACE");
};

// --- copy: the sync tool ---

// Puts data at path through a new file renamed over it. The old file is swapped out rather than
// dropped (RENAME_EXCHANGE), so that a version written there since the tool last looked is kept
// as a conflict copy, as sync tools do, instead of being lost by the tool itself. Returns the
// swapped-out version's bytes.
QByteArray replaceKeepingOld(const QString &path, const QByteArray &data, bool *exchanged)
{
    const QString temporary = path + QStringLiteral(".soak-tmp");
    {
        QFile file(temporary);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(data);
        file.flush();
        ::fsync(file.handle());
    }
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    *exchanged =
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
    if (!*exchanged) {
        std::rename(from.constData(), to.constData());
        return {};
    }
    const QByteArray old = readAll(temporary);
    QFile::remove(temporary);
    return old;
}

QByteArray hashOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

int copy(int seconds, quint32 seed, int minPause, int maxPause, const QString &a, const QString &b)
{
    QRandomGenerator random(seed);
    const QString fileA = QDir(a).filePath(InfoFile);
    const QString fileB = QDir(b).filePath(InfoFile);
    QByteArray last = hashOf(readAll(fileA));
    int copies = 0, conflicts = 0, races = 0, plainRenames = 0;
    const auto conflictCopy = [&](const QString &folder, const QByteArray &data) {
        const QString name = QStringLiteral("Info.sync-conflict-%1-%2-SOAK.trm")
                                 .arg(QDateTime::currentDateTime().toString("yyyyMMdd-hhmmsszzz"))
                                 .arg(++conflicts);
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(data);
    };
    // Copies from one side to the other when only that side changed since the last copy.
    const auto carry = [&](const QString &fromFile, const QByteArray &data, const QString &toFile,
                           const QString &toFolder) {
        bool exchanged = false;
        const QByteArray old = replaceKeepingOld(toFile, data, &exchanged);
        plainRenames += exchanged ? 0 : 1;
        if (exchanged && hashOf(old) != last) {
            // Written there between the look and the copy.
            ++races;
            conflictCopy(toFolder, old);
        }
        Q_UNUSED(fromFile);
        last = hashOf(data);
        ++copies;
    };
    QElapsedTimer running;
    running.start();
    // A little longer than the drivers, so that their last saves are carried across.
    while (running.elapsed() < (seconds + 3) * 1000LL) {
        QThread::msleep(random.bounded(minPause, maxPause + 1));
        bool okA = false, okB = false;
        const QByteArray dataA = readAll(fileA, &okA);
        const QByteArray dataB = readAll(fileB, &okB);
        if (!okA || !okB)
            continue;
        const bool changedA = hashOf(dataA) != last;
        const bool changedB = hashOf(dataB) != last;
        if (changedA && changedB) {
            if (dataA == dataB) {
                last = hashOf(dataA);
                continue;
            }
            // Both changed: like a sync tool, the later one wins and the other is kept.
            const bool aIsNewer =
                QFileInfo(fileA).lastModified() >= QFileInfo(fileB).lastModified();
            conflictCopy(aIsNewer ? b : a, aIsNewer ? dataB : dataA);
            last = hashOf(aIsNewer ? dataB : dataA); // the loser is now accounted for
            if (aIsNewer)
                carry(fileA, dataA, fileB, b);
            else
                carry(fileB, dataB, fileA, a);
        } else if (changedA) {
            carry(fileA, dataA, fileB, b);
        } else if (changedB) {
            carry(fileB, dataB, fileA, a);
        }
    }
    std::printf("copies=%d conflicts=%d copy_races=%d plain_renames=%d\n", copies, conflicts, races,
                plainRenames);
    return 0;
}

// --- boxes: each held against both sides' changes ---

// One side's edit or deletion of an item, from its change log.
struct ItemChange {
    QString side;
    QByteArray token; // the line an edit added; empty for a deletion
    int number = 0;   // the change's number on its side
    int seen = 0;     // the latest change of the other side seen when it was made
    QSet<QByteArray> knew;
    qint64 at = 0;
    int collision = -1;
};

struct BoxSeen {
    QString side;
    QByteArray text;
    QByteArrayList titles;
    qint64 at = 0;
    int withChange = 0; // the change of its side whose save showed it; 0 for none
};

// A true collision: the same item changed on both sides, each change made before its side had
// seen the other's (neither the edit's line nor a later change of its side in what the other
// side held), or changed on one and deleted on the other. Changes linked that way, with no box
// naming the item between them, are one collision. Each box is then held against the collisions of
// the items it names, the latest one begun before it: a box naming an item without one is not a
// true collision; a second box for one collision, on either side, is one too many. Prints every box
// and returns how many were either.
int classifyBoxes(const std::map<QString, QString> &logs, std::map<QString, int> &count)
{
    std::map<QByteArray, std::vector<ItemChange>> changes;
    std::vector<BoxSeen> boxes;
    for (const auto &[side, path] : logs) {
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        ItemChange *pending = nullptr;
        QByteArray pendingBox;
        // Boxes shown since this side began its next change: that change came with them.
        std::vector<size_t> sinceChange;
        while (!log.atEnd()) {
            const QByteArray line = log.readLine().trimmed();
            const QByteArrayList parts = line.split(' ');
            if (parts.size() >= 5 && (parts[0] == "edit" || parts[0] == "delete") &&
                parts[4] == "change" && parts.value(8) == "knew") {
                std::vector<ItemChange> &of = changes[parts[3]];
                of.push_back({side, parts[0] == "edit" ? parts[1] : QByteArray(), parts[5].toInt(),
                              parts[7].toInt(), QSet<QByteArray>(parts.begin() + 9, parts.end()), 0,
                              -1});
                pending = &of.back();
                for (const size_t b : sinceChange)
                    boxes[b].withChange = pending->number;
                sinceChange.clear();
            } else if (parts[0] == "changing" || parts[0] == "add" || parts[0] == "edit" ||
                       parts[0] == "delete") {
                sinceChange.clear();
            } else if (parts[0] == "at" && pending) {
                pending->at = parts.value(1).toLongLong();
                pending = nullptr;
            } else if (parts[0] == "box") {
                pendingBox = line.mid(4);
            } else if (parts[0] == "names") {
                sinceChange.push_back(boxes.size());
                boxes.push_back({side, pendingBox, parts.mid(2), parts.value(1).toLongLong()});
            }
        }
    }
    // Collisions: changes of one item linked by pairs made on both sides unseen by each other,
    // and not told apart by a box naming it: what either user did after a box for the item is
    // a new event, not the one the box told of (a change the box kept aside in a merged copy
    // would otherwise stay unseen by the other side for ever).
    std::map<QByteArray, std::vector<const BoxSeen *>> boxesNaming;
    for (const BoxSeen &box : boxes) {
        for (const QByteArray &title : box.titles)
            boxesNaming[title].push_back(&box);
    }
    int collisions = 0;
    for (auto &[title, of] : changes) {
        const auto boxBetween = [&, &title = title](const ItemChange &x, const ItemChange &y) {
            for (const BoxSeen *box : boxesNaming[title]) {
                // A box that came with one of them (during its save) is about that change.
                const auto with = [&](const ItemChange &c) {
                    return box->side == c.side && box->withChange == c.number;
                };
                if (!with(x) && !with(y) && std::min(x.at, y.at) < box->at &&
                    box->at < std::max(x.at, y.at))
                    return true;
            }
            return false;
        };
        std::vector<int> root(of.size());
        for (size_t k = 0; k < of.size(); ++k)
            root[k] = int(k);
        const auto find = [&](int k) {
            while (root[k] != k)
                k = root[k] = root[root[k]];
            return k;
        };
        std::vector<bool> paired(of.size());
        for (size_t i = 0; i < of.size(); ++i) {
            for (size_t j = i + 1; j < of.size(); ++j) {
                const ItemChange &x = of[i], &y = of[j];
                if (x.side == y.side || (x.token.isEmpty() && y.token.isEmpty()) ||
                    boxBetween(x, y))
                    continue;
                // Seen: the line itself, or a later change of that side, which came with it.
                const bool xUnseen = y.seen < x.number && !y.knew.contains(x.token);
                const bool yUnseen = x.seen < y.number && !x.knew.contains(y.token);
                if (xUnseen && yUnseen) {
                    root[find(int(i))] = find(int(j));
                    paired[i] = paired[j] = true;
                }
            }
        }
        std::map<int, int> numbers;
        for (size_t k = 0; k < of.size(); ++k) {
            if (!paired[k])
                continue;
            const int r = find(int(k));
            if (!numbers.count(r))
                numbers[r] = ++collisions;
            of[k].collision = numbers[r];
        }
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const BoxSeen &x, const BoxSeen &y) { return x.at < y.at; });
    std::map<int, int> boxesOf;
    int wrong = 0;
    for (const BoxSeen &box : boxes) {
        QByteArrayList verdicts;
        bool notTrue = box.titles.isEmpty(), second = false;
        for (const QByteArray &title : box.titles) {
            // The collision of this item whose latest change came before the box.
            int collision = -1;
            qint64 latest = -1;
            std::map<int, qint64> lastOf;
            for (const ItemChange &c : changes[title]) {
                if (c.collision > 0 && c.at <= box.at)
                    lastOf[c.collision] = std::max(lastOf[c.collision], c.at);
            }
            for (const auto &[number, at] : lastOf) {
                if (at > latest) {
                    latest = at;
                    collision = number;
                }
            }
            if (collision < 0) {
                notTrue = true;
                verdicts << title + " (no collision)";
            } else if (boxesOf[collision]++) {
                second = true;
                verdicts << title + " (collision " + QByteArray::number(collision) + ", box " +
                                QByteArray::number(boxesOf[collision]) + ")";
            } else {
                verdicts << title + " (collision " + QByteArray::number(collision) + ")";
            }
        }
        count[notTrue  ? "boxes_not_a_true_collision"
              : second ? "second_boxes_for_a_collision"
                       : "boxes_for_a_true_collision"]++;
        wrong += notTrue || second ? 1 : 0;
        std::printf("box %s %s%s: %s\n", qPrintable(box.side),
                    notTrue  ? "NOT A TRUE COLLISION "
                    : second ? "SECOND BOX "
                             : "",
                    verdicts.join(", ").constData(), box.text.constData());
    }
    count["true_collisions"] = collisions;
    int boxed = 0;
    for (const auto &entry : boxesOf)
        boxed += entry.second ? 1 : 0;
    // Those no box named: each change of it, to see where it went.
    for (const auto &[title, of] : changes) {
        std::map<int, QByteArrayList> unboxed;
        for (const ItemChange &c : of) {
            if (c.collision > 0 && !boxesOf[c.collision])
                unboxed[c.collision]
                    << (c.token.isEmpty() ? c.side.toUtf8() + " deleted" : c.token);
        }
        for (const auto &[number, what] : unboxed)
            std::printf("collision %d without a box: %s: %s\n", number, title.constData(),
                        what.join(", ").constData());
    }
    count["collisions_with_a_box"] = boxed;
    return wrong;
}

// --- check: every change logged is in the final file or in a kept copy ---

QSet<QByteArray> linesOf(const QString &path)
{
    QSet<QByteArray> lines;
    const QByteArray data = plainOf(readAll(path));
    for (const QByteArray &stored : data.split('\n')) {
        if (!stored.isEmpty())
            lines.insert(UnscrambleLine(LineKey(), stored.chopped(stored.endsWith('\r') ? 1 : 0)));
    }
    return lines;
}

int check(const QString &a, const QString &b)
{
    const QSet<QByteArray> final = linesOf(QDir(a).filePath(InfoFile));
    const bool alike = readAll(QDir(a).filePath(InfoFile)) == readAll(QDir(b).filePath(InfoFile));
    const auto logOf = [](const QString &folder) {
        return qEnvironmentVariableIsSet("SOAK_LOG_DIR")
                   ? logPath(QDir(folder).dirName())
                   : QDir(folder).filePath(QStringLiteral("changes-") + QDir(folder).dirName());
    };
    QSet<QByteArray> backups;
    QSet<QByteArray> conflicts;
    // Copies that appeared after the drivers stopped: the window offers them at its next start.
    QSet<QByteArray> notOffered;
    // Which kept file holds a line, to name it beside a change left aside.
    std::map<QByteArray, QStringList> heldIn;
    int backupFiles = 0, conflictFiles = 0;
    for (const QString &folder : {a, b}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("Info.trm.*.bak")}, QDir::Files)) {
            const QSet<QByteArray> lines = linesOf(dir.filePath(name));
            for (const QByteArray &line : lines)
                heldIn[line] << dir.dirName() + u'/' + name;
            backups.unite(lines);
            ++backupFiles;
        }
        // Merged copies are renamed, not deleted: what they hold is still kept there.
        const QStringList unmerged = conflictCopies(dir.entryList(QDir::Files));
        for (const QString &name : unmerged)
            notOffered.unite(linesOf(dir.filePath(name)));
        const QStringList copies =
            unmerged + dir.entryList({QStringLiteral("*.merged")}, QDir::Files);
        for (const QString &name : copies) {
            const QSet<QByteArray> lines = linesOf(dir.filePath(name));
            for (const QByteArray &line : lines)
                heldIn[line] << dir.dirName() + u'/' + name;
            conflicts.unite(lines);
            ++conflictFiles;
        }
    }
    const auto present = [](const QSet<QByteArray> &lines, const QByteArray &kind,
                            const QByteArray &token) {
        return lines.contains(kind == "add" ? "<Title=" + token + ">" : token);
    };
    std::map<QString, int> count;
    // The items changed differently on both sides, as the drivers were told; deleted; kept
    // where a deletion met a change on the other side; edited, by side.
    QSet<QByteArray> collided;
    QSet<QByteArray> keptForAChange;
    QSet<QByteArray> deleted;
    std::map<QByteArray, std::map<QString, int>> editsOf;
    for (const QString &folder : {a, b}) {
        QFile log(logOf(folder));
        if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!log.atEnd()) {
                const QByteArray line = log.readLine().trimmed();
                if (line.startsWith("collided "))
                    collided.insert(line.mid(9));
                else if (line.startsWith("kept "))
                    keptForAChange.insert(line.mid(5));
                else if (line.startsWith("delete "))
                    deleted.insert(line.split(' ').value(1));
                else if (line.startsWith("edit "))
                    ++editsOf[line.split(' ').value(3)][QDir(folder).dirName()];
                else if (line.startsWith("box "))
                    ++count["boxes"];
                else if (line.startsWith("quiet "))
                    ++count["quiet_lines"];
            }
        }
    }
    for (const QString &folder : {a, b}) {
        QFile log(logOf(folder));
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "check: no change log in %s\n", qPrintable(folder));
            return 2;
        }
        while (!log.atEnd()) {
            const QByteArray line = log.readLine().trimmed();
            if (line.startsWith("summary ")) {
                std::printf("%s %s\n", qPrintable(QDir(folder).dirName()), line.constData());
                continue;
            }
            const QByteArrayList parts = line.split(' ');
            if (parts.size() >= 4 && parts[0] == "delete") {
                ++count["deletions"];
                if (!present(final, "add", parts[1]))
                    continue;
                if (keptForAChange.contains(parts[1]) || collided.contains(parts[1])) {
                    ++count["deletions_kept_for_a_change_elsewhere"];
                    continue;
                }
                ++count["deletions_undone"];
                std::printf("deletion undone: %s\n", parts[1].constData());
                continue;
            }
            if (parts.size() < 4 || (parts[0] != "add" && parts[0] != "edit"))
                continue;
            ++count["changes"];
            // A change to an item deleted since is gone with it.
            if (deleted.contains(parts[0] == "add" ? parts[1] : parts[3]) &&
                !present(final, parts[0], parts[1])) {
                ++count["gone_with_a_deleted_item"];
                continue;
            }
            const bool collision = parts[0] == "edit" && collided.contains(parts[3]);
            if (present(final, parts[0], parts[1])) {
                ++count["in_final_file"];
            } else if (collision && (present(backups, parts[0], parts[1]) ||
                                     present(conflicts, parts[0], parts[1]))) {
                ++count["only_kept_aside_true_collision"];
            } else if (present(notOffered, parts[0], parts[1])) {
                ++count["in_a_copy_offered_at_the_next_start"];
            } else if (present(backups, parts[0], parts[1]) ||
                       present(conflicts, parts[0], parts[1])) {
                ++count[present(backups, parts[0], parts[1]) ? "only_in_backups"
                                                             : "only_in_conflict_copies"];
                const QByteArray line = parts[0] == "add" ? "<Title=" + parts[1] + ">" : parts[1];
                std::printf("left aside: %s %s (of %s) in %s\n", parts[0].constData(),
                            parts[1].constData(), parts[3].constData(),
                            qPrintable(heldIn[line].join(u' ')));
            } else {
                ++count["lost"];
                std::printf("lost: %s %s\n", parts[0].constData(), parts[1].constData());
            }
        }
    }
    int bothSides = 0;
    for (const auto &[title, sides] : editsOf)
        bothSides += sides.size() > 1 ? 1 : 0;
    // Items of the same title in the final file: both computers' versions of one item kept side
    // by side by a merge that could not pair them.
    int duplicates = 0;
    {
        QMap<QByteArray, int> titles;
        for (const QByteArray &line : plainOf(readAll(QDir(a).filePath(InfoFile))).split('\n')) {
            const QByteArray plain = UnscrambleLine(LineKey(), line.trimmed());
            if (plain.startsWith("<Title="))
                duplicates += titles[plain]++ ? 1 : 0;
        }
    }
    std::printf(
        "changes=%d in_final_file=%d only_in_backups=%d only_in_conflict_copies=%d "
        "in_a_copy_offered_at_the_next_start=%d only_kept_aside_true_collision=%d lost=%d "
        "backup_files=%d conflict_copies=%d duplicated_items=%d folders_alike=%s\n"
        "deletions=%d deletions_undone=%d deletions_kept_for_a_change_elsewhere=%d "
        "gone_with_a_deleted_item=%d boxes=%d quiet_lines=%d items_edited_on_both_sides=%d\n",
        count["changes"], count["in_final_file"], count["only_in_backups"],
        count["only_in_conflict_copies"], count["in_a_copy_offered_at_the_next_start"],
        count["only_kept_aside_true_collision"], count["lost"], backupFiles, conflictFiles,
        duplicates, alike ? "yes" : "no", count["deletions"], count["deletions_undone"],
        count["deletions_kept_for_a_change_elsewhere"], count["gone_with_a_deleted_item"],
        count["boxes"], count["quiet_lines"], bothSides);
    const int wrongBoxes =
        classifyBoxes({{QDir(a).dirName(), logOf(a)}, {QDir(b).dirName(), logOf(b)}}, count);
    std::printf("true_collisions=%d collisions_with_a_box=%d boxes_for_a_true_collision=%d "
                "second_boxes_for_a_collision=%d boxes_not_a_true_collision=%d "
                "boxes_per_collision=%.2f\n",
                count["true_collisions"], count["collisions_with_a_box"],
                count["boxes_for_a_true_collision"], count["second_boxes_for_a_collision"],
                count["boxes_not_a_true_collision"],
                count["true_collisions"] ? double(count["boxes"]) / count["true_collisions"] : 0.0);
    return count["lost"] == 0 && count["deletions_undone"] == 0 && wrongBoxes == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 7 && args[1] == "drive") {
        Driver driver(args[2], args[3].toInt(), args[4].toUInt(), args[5].toInt(), args[6].toInt());
        return app.exec();
    }
    if (args.size() == 8 && args[1] == "copy")
        return copy(args[2].toInt(), args[3].toUInt(), args[4].toInt(), args[5].toInt(), args[6],
                    args[7]);
    if (args.size() == 3 && args[1] == "seed") {
        RecordTables tables;
        for (const char *group : {"Web Mail", "eShop", "Forum", "Work", "Home"})
            tables.Groups[++tables.GroupCount] = group;
        QDir::setCurrent(args[2]);
        RecordFile file([](const QString &) {});
        file.setProtection(soakKey({}));
        return file.SaveRecordFile(tables) ? 0 : 1;
    }
    if (args.size() == 3 && args[1] == "dump") {
        // A kept file's items, opened with SOAK_PASSWORD: one line each, title and description.
        RecordTables tables;
        MemoryNodeTree tree;
        parseRecordFile(plainOf(readAll(args[2])), LineKey(), tables, tree, [](const QString &) {});
        for (int k = 1; k <= tables.ItemCount; ++k)
            std::printf("%s: %s\n", tables.Items[k].Title.constData(),
                        tables.Items[k].Dscp.join(' ').constData());
        return 0;
    }
    if (args.size() == 4 && args[1] == "check")
        return check(args[2], args[3]);
    std::fprintf(stderr, "usage: sync_soak seed DIR | drive SIDE SECONDS SEED MIN_MS MAX_MS | copy "
                         "SECONDS SEED MIN_MS MAX_MS DIR_A DIR_B"
                         " | check DIR_A DIR_B\n");
    return 2;
}
