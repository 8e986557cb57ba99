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

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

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
        if (text.startsWith(MergeText::Collided.left(MergeText::Collided.indexOf(u'%')))) {
            // "Title" in "Group", ...: the items that collided.
            static const QRegularExpression named(QStringLiteral("\"([^\"]+)\" in \""));
            for (const auto &match : named.globalMatch(text))
                log("collided " + match.captured(1).toUtf8());
            ++m_collisions;
        } else if (text.startsWith(RecordText::ChangedElsewhere))
            ++m_keptTheirs;
        else if (text == RecordText::NotSavedChangedUnreadable)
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
                box(ConflictText::DoesNotFit.arg(name));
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
                box(ConflictText::NotRenamed.arg(name, QFileInfo(copy.mergedPath).fileName()));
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
    }

    void changeSomething()
    {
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
            for (int j = k; j < m_tables.ItemCount; ++j)
                m_tables.Items[j] = m_tables.Items[j + 1];
            m_tables.Items[m_tables.ItemCount--] = TDetail();
            const auto result = m_file.saveMerging(m_tables);
            noteWrite();
            saved = result != RecordFile::EditSaved::NotSaved;
            m_mergedEdits += result == RecordFile::EditSaved::SavedOntoNewer ? 1 : 0;
            log("delete " + title + (saved ? " saved " : " unsaved ") + title);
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
            log("edit " + token + (saved ? " saved " : " unsaved ") + before.Title);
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
    return count["lost"] == 0 && count["deletions_undone"] == 0 ? 0 : 1;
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
    if (args.size() == 4 && args[1] == "check")
        return check(args[2], args[3]);
    std::fprintf(stderr, "usage: sync_soak seed DIR | drive SIDE SECONDS SEED MIN_MS MAX_MS | copy "
                         "SECONDS SEED MIN_MS MAX_MS DIR_A DIR_B"
                         " | check DIR_A DIR_B\n");
    return 2;
}
