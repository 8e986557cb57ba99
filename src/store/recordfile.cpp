#include "store/recordfile.h"

#include "store/conflictcopies.h"
#include "store/memorytree.h"
#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/wipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

RecordFile::RecordFile(Report report, QString path, QByteArray key)
    : m_report(std::move(report)), m_path(std::move(path)), m_key(std::move(key)),
      m_outside(m_path, [this](const QByteArray &bytes, RecordTables &tables, NodeTree &tree) {
          return readsCompletely(bytes, tables, tree);
      })
{
}

void RecordFile::LoadRecordFile(RecordTables &tables, NodeTree &tree,
                                const std::optional<QByteArray> &opened)
{
    if (!opened && !QFile::exists(m_path)) {
        m_outside.tookNoFile();
        m_report(RecordText::NotExist());
        return;
    }
    std::optional<QByteArray> read = opened ? opened : readRegularFile(m_path);
    if (!read) {
        // Nothing of it is loaded, and no save may replace what could not be read.
        m_unreadable = true;
        m_report(RecordText::OpenError());
        return;
    }
    const QByteArray &data = *read;
    std::optional<QByteArray> plain = plainBytes(data);
    const WipeAtExit wipeRead(plain, read);
    if (!plain) {
        m_unreadable = true;
        return;
    }
    m_outside.tookVersion(data);
    // A backup keeps the file as it was on disk, protected or not. An empty file is refused as
    // damaged, but it held no records: nothing to keep aside.
    if (!parseRecordFile(*plain, m_key, tables, tree, m_report) && !data.isEmpty())
        m_notLoaded = data;
    m_base = tables;
    m_shared = tables;
    ++m_sharedCount;
    sealKeptOutside();
}

bool RecordFile::SaveRecordFile(const RecordTables &tables)
{
    return saveChecked(tables, std::nullopt) != EditSaved::NotSaved;
}

RecordFile::EditSaved RecordFile::saveMerging(const RecordTables &tables)
{
    return saveChecked(tables, std::nullopt);
}

RecordFile::EditSaved RecordFile::saveChecked(const RecordTables &tables,
                                              std::optional<OutsideChanges::State> state)
{
    // Until a save succeeds, the tables hold changes the file lacks.
    m_unsaved = true;
    if (m_savesRefused) {
        m_report(m_protection ? RecordText::NotSavedOtherPassword()
                              : RecordText::NotSavedProtectedThere());
        return EditSaved::NotSaved;
    }
    if (!isStorable(tables)) {
        m_report(RecordText::UnstorableLine());
        return EditSaved::NotSaved;
    }
    RecordTables theirs;
    MemoryNodeTree theirTree;
    if (!state)
        state = m_outside.check(&theirs, &theirTree);
    else if (*state == OutsideChanges::State::Newer)
        readsCompletely(*m_outside.seen(), theirs, theirTree);
    if (*state == OutsideChanges::State::Newer)
        sawVersion(*m_outside.seen(), theirs);
    // Another writer's version gets this computer's changes since the base; it is kept aside
    // only when something of it is not in what is written.
    std::optional<MergeResult> merge;
    if (*state == OutsideChanges::State::Newer)
        merge = mergeOntoNewer(tables, theirs);
    const bool keepTheirs = merge && (!merge->fits || !merge->collisions.isEmpty());
    if (!keepTheirs) {
        const std::optional<EditSaved> unchanged = alreadyOnDisk(tables, merge);
        if (unchanged)
            return *unchanged;
    }
    if (*state == OutsideChanges::State::Same && m_baseIsLastWrite && !m_written.empty())
        m_written.back().carriedOn = true;
    QString keptAs;
    if (!mayReplace(*state, &keptAs, keepTheirs))
        return EditSaved::NotSaved;
    if (!keepNotLoaded())
        return EditSaved::NotSaved;
    RecordTables written = merge && merge->fits ? merge->merged : tables;
    QStringList messages = merge ? merge->messages : QStringList();
    std::optional<QByteArray> seen = m_outside.seen();
    QByteArray ours = serialiseRecordFile(tables, m_key);
    QByteArray plain = merge && merge->fits ? serialiseRecordFile(written, m_key) : ours;
    QByteArray bytes;
    const WipeAtExit wipeBytes(seen, ours, plain, bytes);
    QString cameBetween;
    const OwnChanges own = ownChanges(m_base, tables);
    // Another writer's version put in place between the look at the disk and the swap comes
    // out of the swap: it gets what was written put into it too, and that is written in turn.
    // What came between may already hold everything: then its very bytes go back, not a new
    // sealing of them that the other computer would take for a change.
    std::optional<QByteArray> sameAsPlain;
    const WipeAtExit wipeSame(sameAsPlain);
    QString mergedIn;
    for (int round = 0;; ++round) {
        wipeHeld(bytes);
        bytes = sameAsPlain ? *sameAsPlain : storedBytes(plain);
        QString swappedOut;
        if (!write(bytes, &swappedOut)) {
            // The version that came between is on disk only where the last swap put it.
            if (!mergedIn.isEmpty())
                m_report(backupNotice(RecordText::ChangedElsewhere(),
                                      keepSwappedOut(mergedIn, readRegularFile(mergedIn))));
            return EditSaved::NotSaved;
        }
        // Only now that the version merging it is on disk may the one that came between go.
        if (!mergedIn.isEmpty())
            removeFileStep(mergedIn);
        mergedIn.clear();
        remember(bytes, written, own);
        if (swappedOut.isEmpty())
            break;
        std::optional<QByteArray> old = readRegularFile(swappedOut);
        const WipeAtExit wipeOld(old);
        if (old && seen && *old == *seen) {
            removeFileStep(swappedOut);
            break;
        }
        RecordTables betweenTables;
        MemoryNodeTree betweenTree;
        std::optional<MergeResult> again;
        if (old && round < MaxMergeRounds && readsCompletely(*old, betweenTables, betweenTree)) {
            // It may have grown beside what was looked at: taken against what both computers
            // last had, not against that.
            again = mergeTables(m_shared, written, betweenTables);
            sawVersion(*old, betweenTables);
        }
        if (!again || !again->fits || !again->collisions.isEmpty()) {
            cameBetween = keepSwappedOut(swappedOut, old);
            break;
        }
        mergedIn = swappedOut;
        messages << again->messages;
        written = std::move(again->merged);
        wipeHeld(plain);
        plain = serialiseRecordFile(written, m_key);
        wipeHeld(sameAsPlain);
        std::optional<QByteArray> oldPlain =
            isProtectedFile(*old) == bool(m_protection) ? plainBytes(*old, true) : std::nullopt;
        if (oldPlain == plain)
            sameAsPlain = *old;
        wipeHeld(oldPlain);
        wipeHeld(seen);
        seen = bytes;
    }
    m_lastWrittenHash = versionHash(bytes);
    // A merged version is not the tables' own: the caller reloads it, and until then the look
    // at the disk takes it for a newer one.
    const bool ontoNewer = plain != ours;
    if (!ontoNewer)
        m_outside.tookVersion(bytes);
    noteDeletions(tables);
    messages << deletionsMetIn(written);
    m_base = tables;
    m_baseIsLastWrite = true;
    m_unsaved = false;
    for (const QString &message : std::as_const(messages))
        m_report(message);
    if (!keptAs.isEmpty()) {
        const QString what = !merge                     ? RecordText::ChangedElsewhere()
                             : !merge->fits             ? MergeText::DoesNotFit()
                             : merge->collisions.size() ? collisionsNotice(merge->collisions)
                                                        : RecordText::ChangedElsewhere();
        m_report(backupNotice(what, keptAs));
    }
    if (!cameBetween.isEmpty())
        m_report(backupNotice(RecordText::ChangedElsewhere(), cameBetween));
    return ontoNewer ? EditSaved::SavedOntoNewer : EditSaved::Saved;
}

std::optional<RecordFile::EditSaved>
RecordFile::alreadyOnDisk(const RecordTables &tables, const std::optional<MergeResult> &merge)
{
    // A protected save is new bytes every time (a new nonce): written again unchanged, it would
    // look like a change to a sync tool and to the other computer, which would merge and write
    // it again in turn, for ever. Only a file stored as this one would store it counts: sealed
    // under the key held, or plain while none is.
    const std::optional<QByteArray> &seen = m_outside.seen();
    if (!seen || m_switchingFrom || m_notLoaded || isProtectedFile(*seen) != bool(m_protection))
        return std::nullopt;
    std::optional<QByteArray> onDisk = plainBytes(*seen, true);
    if (!onDisk)
        return std::nullopt;
    const auto sameAsOnDisk = [&](const RecordTables &candidate) {
        QByteArray bytes = serialiseRecordFile(candidate, m_key);
        const bool same = bytes == *onDisk;
        wipeHeld(bytes);
        return same;
    };
    const bool ours = sameAsOnDisk(tables);
    const bool mergeOnDisk = !ours && merge && sameAsOnDisk(merge->merged);
    wipeHeld(onDisk);
    if (!ours && !mergeOnDisk)
        return std::nullopt;
    // Not what this program wrote last: another computer's, which holds all the tables hold.
    if (m_outside.seenHash() != m_lastWrittenHash)
        m_baseIsLastWrite = false;
    // Holding just what the tables hold, it is theirs; holding more, the caller reloads it.
    if (ours)
        m_outside.tookVersion(*seen);
    noteDeletions(tables);
    m_base = tables;
    m_unsaved = false;
    QStringList messages = merge ? merge->messages : QStringList();
    messages << deletionsMetIn(merge ? merge->merged : tables);
    for (const QString &message : std::as_const(messages))
        m_report(message);
    return ours ? EditSaved::Saved : EditSaved::SavedOntoNewer;
}

void RecordFile::remember(const QByteArray &bytes, const RecordTables &tables,
                          const OwnChanges &own)
{
    // A conflict copy is one of the last few saves, kept aside while the sync tool carried the
    // other computer's.
    m_written.push_back({versionHash(bytes), m_shared, m_sharedCount, tables, own});
    if (m_written.size() > 8) {
        wipeHeld(m_written.front().shared);
        wipeHeld(m_written.front().tables);
        m_written.pop_front();
    }
}

bool RecordFile::write(const QByteArray &bytes, QString *swappedOut)
{
    const Replaced replaced = writeFileSwapping(m_path, bytes);
    switch (replaced.result) {
    case WriteResult::Written:
        *swappedOut = replaced.oldVersion;
        return true;
    case WriteResult::OpenFailed:
        m_report(RecordText::OpenError());
        return false;
    case WriteResult::WriteFailed:
        m_report(RecordText::WriteError());
        return false;
    }
    return false;
}

QByteArray RecordFile::storedBytes(const QByteArray &plain) const
{
    return m_protection ? sealProtectedFile(plain, *m_protection) : plain;
}

std::optional<QByteArray> RecordFile::plainBytes(const QByteArray &stored, bool quiet) const
{
    if (!isProtectedFile(stored))
        return stored;
    const HeaderCheck header = checkProtectedHeader(stored);
    if (header.status != HeaderCheck::Sound) {
        if (!quiet)
            m_report(QCoreApplication::translate("RecordText", "Cannot open Info File: %1.")
                         .arg(header.problem()));
        return std::nullopt;
    }
    std::optional<QByteArray> plain;
    if (const auto &key = readingKey())
        plain = openProtectedFile(stored, *key);
    if (!plain && !quiet)
        m_report(RecordText::NotOpenedProtected());
    return plain;
}

QString RecordFile::keepSwappedOut(const QString &swappedOut,
                                   const std::optional<QByteArray> &version)
{
    // Another writer's version, put there after the look before writing: kept, never dropped.
    const QString backup = version ? keepAside(*version) : QString();
    if (backup.isEmpty())
        return QFileInfo(swappedOut).fileName();
    removeFileStep(swappedOut);
    return backup;
}

bool RecordFile::mayReplace(OutsideChanges::State state, QString *keptAs, bool keepNewer)
{
    switch (state) {
    case OutsideChanges::State::Same:
    case OutsideChanges::State::Missing:
        return true;
    case OutsideChanges::State::NotReadable:
        // Whatever it holds could be lost: it is neither read nor replaced.
        m_report(whyNotReadable());
        return false;
    case OutsideChanges::State::Newer:
        if (!keepNewer)
            return true;
        break;
    }
    const QByteArray &newer = *m_outside.seen();
    *keptAs = m_outside.keptAs(newer);
    if (keptAs->isEmpty()) {
        *keptAs = keepAside(newer);
        if (keptAs->isEmpty()) {
            m_report(RecordText::NotSavedNoBackup());
            return false;
        }
        m_outside.kept(newer, *keptAs);
    }
    return true;
}

bool RecordFile::keepNotLoaded()
{
    if (!m_notLoaded)
        return true;
    const QString backup = keepAside(*m_notLoaded);
    if (backup.isEmpty()) {
        // Saving now would lose what the load left out, with no copy of it anywhere.
        m_report(QCoreApplication::translate(
            "RecordText", "Info File not saved: a backup of the records that could not be loaded "
                          "could not be written beside it."));
        return false;
    }
    m_notLoaded.reset();
    m_report(backupNotice(
        QCoreApplication::translate(
            "RecordText",
            "Some records of Info File could not be loaded and are left out of it from now on."),
        backup));
    return true;
}

bool RecordFile::readsCompletely(const QByteArray &bytes, RecordTables &tables,
                                 NodeTree &tree) const
{
    // A protected version that the key held does not open cannot be read either, nor, while a
    // key is held, a plain one: anyone can write that.
    if (readingKey() && !isProtectedFile(bytes))
        return false;
    std::optional<QByteArray> plain = plainBytes(bytes, true);
    const WipeAtExit wipePlain(plain);
    return plain && parseRecordFile(*plain, m_key, tables, tree, [](const QString &) {});
}

std::optional<KeyParameters> RecordFile::protectedElsewhere() const
{
    std::optional<QByteArray> bytes = readRegularFile(m_path);
    const WipeAtExit wipeBytes(bytes);
    if (!bytes || !isProtectedFile(*bytes))
        return std::nullopt;
    const HeaderCheck header = checkProtectedHeader(*bytes);
    if (header.status != HeaderCheck::Sound ||
        (m_protection && protectedFileOpens(*bytes, *m_protection)))
        return std::nullopt;
    return header.parameters;
}

bool RecordFile::takeKeyIfItOpens(std::shared_ptr<const ProtectionKey> key)
{
    std::optional<QByteArray> bytes = readRegularFile(m_path);
    const WipeAtExit wipeBytes(bytes);
    if (!key || !bytes || !protectedFileOpens(*bytes, *key))
        return false;
    m_protection = std::move(key);
    sealKeptOutside();
    return true;
}

OutsideChanges::State RecordFile::readNewer(RecordTables &fresh, NodeTree &freshTree)
{
    const OutsideChanges::State state = m_outside.check(&fresh, &freshTree);
    m_newer.reset();
    if (state == OutsideChanges::State::Newer) {
        m_newer = fresh;
        sawVersion(*m_outside.seen(), fresh);
    }
    return state;
}

MergeResult RecordFile::mergeOntoNewer(const RecordTables &tables, const RecordTables &theirs)
{
    // A sync tool that put another computer's version over our last one kept ours as a conflict
    // copy: the two grew side by side from what both computers last had, not one from the
    // other. Merged against ours instead, what ours added would look deleted there and what it
    // changed would look changed back.
    if (m_baseIsLastWrite && !m_written.empty()) {
        const QFileInfo file(m_path);
        const QDir folder = file.absoluteDir();
        for (const QString &name :
             conflictCopies(folder.entryList(QDir::Files | QDir::Hidden), file.fileName())) {
            std::optional<QByteArray> bytes = readRegularFile(folder.filePath(name));
            const WipeAtExit wipeBytes(bytes);
            if (!bytes || versionHash(*bytes) != m_lastWrittenHash)
                continue;
            const std::optional<RecordTables> lastWrite = readCopy(*bytes);
            if (!lastWrite)
                break;
            // Ours: that version with the tables' changes since.
            const MergeResult mine = mergeTables(m_base, tables, *lastWrite);
            if (!mine.fits)
                break;
            m_written.back().carriedOn = true;
            return mergeTables(likelyCommonVersion(m_written.back(), theirs), mine.merged, theirs);
        }
    }
    return mergeTables(m_base, tables, theirs);
}

const RecordFile::WrittenVersion *RecordFile::written(const QByteArray &hash) const
{
    // The latest of equal versions: one written again unchanged is not carried on by the save
    // that wrote it.
    for (auto version = m_written.rbegin(); version != m_written.rend(); ++version) {
        if (version->hash == hash)
            return &*version;
    }
    return nullptr;
}

const RecordTables &RecordFile::likelyCommonVersion(const WrittenVersion &ours,
                                                    const RecordTables &other) const
{
    // The other computer's version is one of these with its own changes: the fewer differ, the
    // later the one it grew from. Never a version written after ours, which ours did not have.
    const auto differing = [&](const RecordTables &candidate) {
        const Differences d = differences(candidate, other);
        return d.items + d.groups;
    };
    // Counting alone cannot tell versions apart whose differences the other computer deleted
    // or changed further: an item it deleted differs from every one of them alike. What it holds
    // of a later version's own changes (an item that version added, or changed to what the
    // other holds) shows it had that version, so of versions with as few differences the latest
    // such one is taken; else an item added here would be taken for added on both sides, and an
    // edit both had for one made on both. Only among equals: what a version seems to bring in
    // may have come from the other computer, and a base later than what the other had would
    // take this computer's changes since for deleted there. The oldest version kept has no known
    // predecessor to tell its own changes by: only its count speaks for it.
    // Nor one written before the shared version ours was written onto: the other computer's
    // version grew from that shared one too, which already holds whatever of those it had.
    // And none from before the latest version whose own changes, what this computer's user did
    // in it, the other shows: it had that one.
    const WrittenVersion *had = nullptr;
    for (const WrittenVersion &version : m_written) {
        if (version.sharedCount == ours.sharedCount &&
            showsChangesOf(other, version.own.after, version.own.before, version.own.before))
            had = &version;
        if (&version == &ours)
            break;
    }
    const RecordTables *closest = had ? &had->tables : &ours.shared;
    int fewest = differing(*closest);
    const RecordTables *previous = nullptr;
    bool fromHad = !had;
    for (const WrittenVersion &version : m_written) {
        fromHad = fromHad || &version == had;
        if (version.sharedCount != ours.sharedCount || !fromHad) {
            previous = &version.tables;
            continue;
        }
        const int d = differing(version.tables);
        const bool seen =
            previous && showsChangesOf(other, version.tables, *previous, version.shared);
        if (d < fewest || (seen && d == fewest)) {
            closest = &version.tables;
            fewest = d;
        }
        previous = &version.tables;
        if (&version == &ours)
            break;
    }
    return *closest;
}

std::optional<RecordTables> RecordFile::likelyBaseOf(const RecordTables &other,
                                                     const RecordTables &current) const
{
    const auto count = [](const Differences &d) { return d.items + d.groups; };
    const RecordTables *closest = nullptr;
    int fewest = 0;
    const auto consider = [&](const RecordTables &candidate) {
        if (count(differences(candidate, current)) == 0)
            return;
        const int d = count(differences(candidate, other));
        if (!closest || d < fewest) {
            closest = &candidate;
            fewest = d;
        }
    };
    consider(m_shared);
    for (const WrittenVersion &version : m_written) {
        consider(version.shared);
        consider(version.tables);
    }
    if (!closest)
        return std::nullopt;
    return *closest;
}

void RecordFile::sawVersion(const QByteArray &bytes, const RecordTables &tables)
{
    // Another computer's version is on both; one of ours may not have reached the other yet.
    if (!written(versionHash(bytes))) {
        m_shared = tables;
        ++m_sharedCount;
    }
}

std::optional<RecordTables> RecordFile::readCopy(const QByteArray &bytes) const
{
    RecordTables tables;
    MemoryNodeTree tree;
    if (!readsCompletely(bytes, tables, tree))
        return std::nullopt;
    return tables;
}

void RecordFile::takeNewer()
{
    if (m_newer) {
        m_base = std::move(*m_newer);
        m_baseIsLastWrite = m_outside.seen() && versionHash(*m_outside.seen()) == m_lastWrittenHash;
        m_deletionsMet << deletionsMetIn(m_base);
    }
    m_newer.reset();
    // What a partial load left out goes aside before the tables stop showing that load.
    keepNotLoaded();
    m_outside.tookSeen();
    m_unreadable = false;
    m_unsaved = false;
}

void RecordFile::keepUnsaved(const RecordTables &tables)
{
    if (!m_unsaved || !isStorable(tables))
        return;
    const OutsideChanges::State state = m_outside.check();
    if (!m_savesRefused && state != OutsideChanges::State::NotReadable &&
        saveChecked(tables, state) != EditSaved::NotSaved)
        return;
    // Where the records are protected under a password this window does not hold, nothing of
    // its own goes into the data folder: the other computer's user would find it there.
    if ((!m_protection && protectedOnDisk()) || m_savesRefused || protectedElsewhere()) {
        keepUnsavedOutside(tables);
        return;
    }
    const QString backup = keepTablesAside(tables);
    if (backup.isEmpty()) {
        m_report(RecordText::UnsavedLost());
        return;
    }
    m_report(RecordText::UnsavedKept().arg(backup));
}
