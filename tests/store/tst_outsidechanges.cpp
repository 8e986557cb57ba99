#include "outsidewriter.h"
#include "recordfixture.h"
#include "store/conflictmerge.h"
#include "store/conflictturns.h"
#include "store/memorytree.h"
#include "store/merge.h"
#include "store/recordfile.h"
#include "store/recordformat.h"
#include "store/safefile.h"
#include "testdir.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

// The record file shared with another writer: which version the tables came from, the check
// before every save, the reload and the edit saved onto another version.

Q_DECLARE_METATYPE(OutsideChanges::State)
Q_DECLARE_METATYPE(OutsideWrite)

namespace
{

using State = OutsideChanges::State;

// A record file loaded from the fixture "two-groups.txt" in the test's own working directory.
struct Shared {
    TestDir dir;
    QStringList messages;
    RecordFile file{[this](const QString &m) { messages << m; }};
    RecordTables tables;
    MemoryNodeTree tree;

    explicit Shared(const QByteArray &plain = fixture("two-groups.txt"))
    {
        writeAllTo("Info.trm", scrambledLines(plain));
        file.LoadRecordFile(tables, tree);
    }
};

// The newer version on disk, read and taken, as the window's reload does.
RecordTables newerTaken(Shared &s)
{
    RecordTables fresh;
    MemoryNodeTree freshTree;
    if (s.file.readNewer(fresh, freshTree) != State::Newer)
        qFatal("no newer version was read");
    s.file.takeNewer();
    return fresh;
}

// The other computer's version put in place by a rename, read as the newer one and taken.
RecordTables theirsTaken(Shared &s, const RecordTables &theirs)
{
    if (!writeAsOutsider("Info.trm", serialiseRecordFile(theirs, LineKey()),
                         OutsideWrite::ThenRename))
        qFatal("the other computer's version could not be written");
    return newerTaken(s);
}

// That, and the copy of our save merged onto it.
MergeResult mergeCopyOntoTheirs(Shared &s, const QString &copyName, const RecordTables &theirs)
{
    const RecordTables fresh = theirsTaken(s, theirs);
    return mergeConflictCopy(lookAtConflictCopy(s.file, copyName, fresh), fresh);
}

QByteArray elsewhere()
{
    return scrambledFixture("two-groups-elsewhere.txt");
}

QByteArrayList titlesOf(const RecordTables &tables)
{
    QByteArrayList titles;
    for (int k = 1; k <= tables.ItemCount; ++k)
        titles << tables.Items[k].Title;
    return titles;
}

// A field of the item of that title in a version's bytes.
QByteArray fieldIn(const QByteArray &bytes, const QByteArray &title, QByteArray TDetail::*field)
{
    const RecordTables tables = tablesOf(bytes);
    for (int k = 1; k <= tables.ItemCount; ++k) {
        if (tables.Items[k].Title == title)
            return tables.Items[k].*field;
    }
    return {};
}

QByteArray passwordIn(const QByteArray &bytes, const QByteArray &title)
{
    return fieldIn(bytes, title, &TDetail::Password);
}

QByteArray loginIn(const QByteArray &bytes, const QByteArray &title)
{
    return fieldIn(bytes, title, &TDetail::Login);
}

// The box of a save that met Books changed differently on the other computer.
QString booksCollided(const QString &backup)
{
    return backupNotice(collisionsNotice({{"Shops", "Books"}}), backup);
}

// Runs save with files limited to limit bytes, as on a nearly full disk.
template <typename Save> auto withFileSizeLimit(rlim_t limit, Save save)
{
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto saved = save();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return saved;
}

// What one computer does to its version.
using Change = std::function<void(RecordTables &)>;

void deleteItem(RecordTables &tables, const QByteArray &title)
{
    for (int k = 1; k <= tables.ItemCount; ++k) {
        if (tables.Items[k].Title != title)
            continue;
        for (int j = k; j < tables.ItemCount; ++j)
            tables.Items[j] = tables.Items[j + 1];
        tables.Items[tables.ItemCount--] = TDetail();
        return;
    }
}

Change deleting(const QByteArray &title)
{
    return [title](RecordTables &t) { deleteItem(t, title); };
}

Change setting(const QByteArray &title, QByteArray TDetail::*field, const QByteArray &value)
{
    return [=](RecordTables &t) {
        for (int k = 1; k <= t.ItemCount; ++k) {
            if (t.Items[k].Title == title)
                t.Items[k].*field = value;
        }
    };
}

Change adding(const QByteArray &title, const QByteArray &group)
{
    return [=](RecordTables &t) {
        t.Items[++t.ItemCount] = itemOf(title, "l", "p", {}, group, {}, -1);
    };
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(QList<Change>)

class TestOutsideChanges : public QObject
{
    Q_OBJECT

private slots:
    // --- what is on disk now, against the version the tables came from ---

    void fileOnDisk_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // empty: the file removed
        QTest::addColumn<State>("state");
        const QByteArray same = scrambledFixture("two-groups.txt");
        QTest::newRow("untouched") << same << State::Same;
        QTest::newRow("another version") << elsewhere() << State::Newer;
        QTest::newRow("written half")
            << elsewhere().left(elsewhere().size() / 2) << State::NotReadable;
        QTest::newRow("emptied") << QByteArray("") << State::NotReadable;
        QTest::newRow("under another key")
            << QByteArray("Tresmora Info File\r\n100\r\n") << State::NotReadable;
        QTest::newRow("with a record the reader skips")
            << scrambledFixture("skipped-records.txt") << State::NotReadable;
        QTest::newRow("removed") << QByteArray() << State::Missing;
    }
    void fileOnDisk()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(State, state);
        Shared s;
        if (onDisk.isNull())
            QVERIFY(QFile::remove("Info.trm"));
        else
            QVERIFY(writeAsOutsider("Info.trm", onDisk, OutsideWrite::ThenRename));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), state);
        if (state == State::Newer) {
            QCOMPARE(titlesOf(fresh),
                     (QByteArrayList{"New mail", "Home mail", "Work mail", "Books"}));
            QCOMPARE(freshTree.rootCount(), 3);
        }
        QVERIFY(s.messages.isEmpty()); // looking shows nothing
    }

    void folderInPlaceOfTheFileCannotBeRead()
    {
        Shared s;
        QVERIFY(QFile::remove("Info.trm"));
        QVERIFY(QDir().mkdir("Info.trm"));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::NotReadable);
    }

    void fileThatWasMissingAtLoad()
    {
        TestDir dir;
        QStringList messages;
        RecordFile file([&](const QString &m) { messages << m; });
        RecordTables tables;
        MemoryNodeTree tree;
        file.LoadRecordFile(tables, tree);
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(file.readNewer(fresh, freshTree), State::Same);
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::InPlace));
        QCOMPARE(file.readNewer(fresh, freshTree), State::Newer);
    }

    void ownSaveIsTheKnownVersion()
    {
        Shared s;
        s.tables.Items[1].Login = "changed";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Same);
    }

    void reloadTakesTheNewerVersion()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::InPlace));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();
        RecordTables again;
        MemoryNodeTree againTree;
        QCOMPARE(s.file.readNewer(again, againTree), State::Same);
        // Saving the reloaded tables keeps nothing aside: they are what is on disk.
        fresh.Items[1].Login = "mine";
        QVERIFY(s.file.SaveRecordFile(fresh));
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
    }

    // --- before every save ---

    void saveMergesIntoAnotherWritersVersion_data()
    {
        QTest::addColumn<OutsideWrite>("how");
        QTest::newRow("new file renamed over it") << OutsideWrite::ThenRename;
        QTest::newRow("rewritten in place") << OutsideWrite::InPlace;
    }
    void saveMergesIntoAnotherWritersVersion()
    {
        QFETCH(OutsideWrite, how);
        Shared s;
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), how));

        s.tables.Items[1].Login = "mine";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList{"Info.trm.1.bak"});
        const QByteArray merged = readAllOf("Info.trm");
        QCOMPARE(titlesOf(tablesOf(merged)),
                 (QByteArrayList{"New mail", "Home mail", "Work mail", "Books"}));
        QCOMPARE(loginIn(merged, "Home mail"), "mine");
        QCOMPARE(passwordIn(merged, "Books"), "changed elsewhere");
        QCOMPARE(tablesOf(merged).GroupCount, 3);
        QVERIFY(!s.file.hasUnsavedChanges());
        QCOMPARE(s.file.lastWrittenHash(), versionHash(merged));

        // The window reloads the merged version; saving it again keeps nothing aside.
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();
        QCOMPARE(s.file.base().ItemCount, 4);
        fresh.Items[3].Login = "again";
        QCOMPARE(s.file.saveMerging(fresh), RecordFile::EditSaved::Saved);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList{"Info.trm.1.bak"});
    }

    // A second change saved before the window has shown the merged version goes in too, and
    // the first is not taken for a collision with itself.
    void secondSaveBeforeTheReload()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.tables.Items[1].Login = "first";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        s.tables.Items[1].Login = "second";
        s.tables.Items[2].URL = "https://work.example";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        const RecordTables onDisk = tablesOf(readAllOf("Info.trm"));
        QCOMPARE(titlesOf(onDisk), (QByteArrayList{"New mail", "Home mail", "Work mail", "Books"}));
        QCOMPARE(onDisk.Items[2].Login, "second");
        QCOMPARE(onDisk.Items[3].URL, "https://work.example");
    }

    // Only what was changed differently on both sides keeps the other version aside.
    void collisionKeepsTheOtherVersion()
    {
        Shared s;
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.tables.Items[3].Password = "mine";
        s.tables.Items[1].Login = "also mine";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QCOMPARE(s.messages, QStringList{booksCollided("Info.trm.2.bak")});
        QCOMPARE(s.messages[0],
                 "Info File was changed on another computer too, and \"Books\" in \"Shops\" "
                 "changed differently there: this computer's version is saved. The file as it was "
                 "is kept as \"Info.trm.2.bak\".");
        QCOMPARE(readAllOf("Info.trm.2.bak"), elsewhere());
        QCOMPARE(readAllOf("Info.trm.1.bak"), QByteArray("an earlier backup"));
        const QByteArray merged = readAllOf("Info.trm");
        QCOMPARE(passwordIn(merged, "Books"), "mine");
        QCOMPARE(loginIn(merged, "Home mail"), "also mine");
        QCOMPARE(loginIn(merged, "New mail"), "me@new");
    }

    void saveAfterTheFileWasRemovedWritesIt()
    {
        Shared s;
        QVERIFY(QFile::remove("Info.trm"));
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(readAllOf("Info.trm"), scrambledFixture("two-groups.txt"));
    }

    // A version that cannot be read (half-synced, damaged) is neither read nor replaced; the
    // change waits in the tables and goes in once the version is complete.
    void saveHeldBackWhileTheNewVersionCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("unreadable");
        QTest::newRow("written half") << elsewhere().left(elsewhere().size() / 2);
        QTest::newRow("emptied") << QByteArray("");
        QTest::newRow("header only") << elsewhere().left(elsewhere().indexOf('\n') + 1);
    }
    void saveHeldBackWhileTheNewVersionCannotBeRead()
    {
        QFETCH(QByteArray, unreadable);
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", unreadable, OutsideWrite::InPlace));
        s.tables.Items[1].Login = "mine";
        QVERIFY(!s.file.SaveRecordFile(s.tables));
        QCOMPARE(s.messages, QStringList{RecordText::NotSavedChangedUnreadable()});
        QCOMPARE(readAllOf("Info.trm"), unreadable);
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        QVERIFY(s.file.hasUnsavedChanges());

        // The rest arrives: the next save puts the change into that version.
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::InPlace));
        s.messages.clear();
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        QCOMPARE(loginIn(readAllOf("Info.trm"), "Home mail"), "mine");
        QCOMPARE(passwordIn(readAllOf("Info.trm"), "Books"), "changed elsewhere");
        QVERIFY(!s.file.hasUnsavedChanges());
    }

    // A save that fails after keeping the other version, tried again, keeps it once.
    void saveTriedAgainKeepsTheOtherVersionOnce()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.tables.Items[3].Password = "mine";
        for (int i = 0; i < 50; ++i)
            s.tables.Items[1].Dscp << QByteArray(100, 'x');
        const qint64 theirs = elsewhere().size();
        QVERIFY(!withFileSizeLimit(rlim_t(theirs + 100),
                                   [&] { return s.file.SaveRecordFile(s.tables); }));
        QCOMPARE(s.messages, QStringList{RecordText::WriteError()});
        QCOMPARE(readAllOf("Info.trm"), elsewhere());
        QCOMPARE(readAllOf("Info.trm.1.bak"), elsewhere());
        QVERIFY(s.file.hasUnsavedChanges());

        s.messages.clear();
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QCOMPARE(s.messages, QStringList{booksCollided("Info.trm.1.bak")});
        QVERIFY(!QFile::exists("Info.trm.2.bak"));
    }

    void noSaveWhenTheOtherVersionCannotBeKept()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.tables.Items[3].Password = "mine";
        // The disk takes no more than a few bytes: the backup cannot be written.
        QVERIFY(!withFileSizeLimit(10, [&] { return s.file.SaveRecordFile(s.tables); }));
        QCOMPARE(s.messages, QStringList{RecordText::NotSavedNoBackup()});
        QCOMPARE(readAllOf("Info.trm"), elsewhere());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        QVERIFY(s.file.hasUnsavedChanges());
    }

    // A sync tool that put another computer's version over this computer's last save keeps
    // that save as a conflict copy: the two grew side by side from what the save was written
    // onto, so the next save takes this computer's changes against that, and nothing of the
    // last save looks deleted or changed back there.
    void saveAfterOurLastSaveWasPutAside_data()
    {
        QTest::addColumn<bool>("grewFromOurs"); // the other version grew from our last save
        QTest::addColumn<QString>("copy");      // what lies beside as a conflict copy
        QTest::newRow("grew beside ours, ours kept as a copy") << false << "ours";
        QTest::newRow("grew from ours, no copy") << true << "";
        QTest::newRow("grew from ours, ours kept as a copy too") << true << "ours";
        QTest::newRow("grew from ours, a copy of another version") << true << "other";
    }
    void saveAfterOurLastSaveWasPutAside()
    {
        QFETCH(bool, grewFromOurs);
        QFETCH(QString, copy);
        Shared s;
        const RecordTables loaded = s.tables;
        s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "m", {}, "Mail", {}, -1);
        s.tables.Items[3].Password = "mine";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QByteArray ourSave = readAllOf("Info.trm");

        RecordTables theirs = grewFromOurs ? tablesOf(ourSave) : loaded;
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Shops", {}, -1);
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        if (!copy.isEmpty())
            QVERIFY(writeAllTo(copyName, copy == "ours" ? ourSave : elsewhere()));
        QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(theirs, LineKey()),
                                OutsideWrite::ThenRename));

        s.tables.Items[++s.tables.ItemCount] = itemOf("Later", "l", "l", {}, "Shops", {}, -1);
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QCOMPARE(s.messages, QStringList());
        const QByteArray merged = readAllOf("Info.trm");
        QCOMPARE(titlesOf(tablesOf(merged)),
                 (QByteArrayList{"Home mail", "Work mail", "Mine", "Books", "Theirs", "Later"}));
        QCOMPARE(passwordIn(merged, "Books"), "mine");
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        // The copy of our last save is taken up in this one: merging it changes nothing.
        const ConflictCopy kept = lookAtConflictCopy(s.file, copyName, tablesOf(merged));
        QCOMPARE(kept.carriedOn, copy == "ours");
        if (kept.carriedOn) {
            const MergeResult again = mergeConflictCopy(kept, tablesOf(merged));
            QCOMPARE(serialiseRecordFile(again.merged, LineKey()), merged);
        }
    }

    // A copy of a save of ours is merged against the last version both computers had, not
    // against what the save was written onto: that may be a merge of ours the other computer
    // never saw, whose additions would otherwise look deleted there.
    void copyOfOurSaveMergedAgainstWhatBothHad()
    {
        Shared s;
        const RecordTables loaded = s.tables;
        // The other computer adds an item; our next save merges it in and the window reloads.
        RecordTables first = loaded;
        first.Items[++first.ItemCount] = itemOf("First", "f", "f", {}, "Mail", {}, -1);
        QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(first, LineKey()),
                                OutsideWrite::ThenRename));
        s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "m", {}, "Shops", {}, -1);
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();
        s.tables = fresh;
        // Another change saved, which the sync tool puts aside as a copy: the other computer
        // saved at the same time from its own version, without ours.
        QCOMPARE(s.tables.Items[4].Title, QByteArray("Books"));
        s.tables.Items[4].Password = "mine";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::Saved);
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        RecordTables second = first;
        second.Items[++second.ItemCount] = itemOf("Second", "s", "s", {}, "Shops", {}, -1);
        QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(second, LineKey()),
                                OutsideWrite::ThenRename));
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();

        const ConflictCopy copy = lookAtConflictCopy(s.file, copyName, fresh);
        QVERIFY(copy.holdsLastChange);
        QVERIFY(copy.grewFrom);
        const MergeResult merged = mergeConflictCopy(copy, fresh);
        QCOMPARE(merged.collisions, QList<MergeCollision>());
        QCOMPARE(titlesOf(merged.merged),
                 (QByteArrayList{"Home mail", "Work mail", "First", "Books", "Second", "Mine"}));
        QCOMPARE(merged.merged.Items[4].Password, QByteArray("mine"));
    }

    // Both computers save at once from the same version; the sync tool keeps one side's save
    // and puts the other's aside as a conflict copy, which both computers see. Whichever merges
    // it, a deletion is a change like any other, and only the same item changed on both sides
    // collides.
    void copyOfASaveMadeAtTheSameTime_data()
    {
        QTest::addColumn<Change>("here");
        QTest::addColumn<Change>("there");
        QTest::addColumn<bool>("copyIsOurs"); // else ours was kept and theirs is the copy
        QTest::addColumn<QByteArrayList>("titles");
        QTest::addColumn<int>("collisions");
        const QByteArrayList allThree{"Home mail", "Work mail", "Books"};
        for (const bool ours : {true, false}) {
            const char *whose = ours ? "our save put aside" : "their save put aside";
            QTest::addRow("different items deleted, %s", whose)
                << deleting("Work mail") << deleting("Books") << ours << QByteArrayList{"Home mail"}
                << 0;
            QTest::addRow("different items changed, %s", whose)
                << setting("Home mail", &TDetail::Password, "new")
                << setting("Books", &TDetail::URL, "https://new.example") << ours << allThree << 0;
            QTest::addRow("an item deleted, another changed, %s", whose)
                << deleting("Work mail") << setting("Books", &TDetail::Login, "new") << ours
                << QByteArrayList{"Home mail", "Books"} << 0;
            QTest::addRow("items added on both, %s", whose)
                << adding("Mine", "Mail") << adding("Theirs", "Shops") << ours
                << QByteArrayList{"Home mail", "Work mail", "Mine", "Books", "Theirs"} << 0;
            QTest::addRow("the same item changed on both, %s", whose)
                << setting("Books", &TDetail::Password, "mine")
                << setting("Books", &TDetail::Password, "theirs") << ours << allThree << 1;
        }
    }
    void copyOfASaveMadeAtTheSameTime()
    {
        QFETCH(Change, here);
        QFETCH(Change, there);
        QFETCH(bool, copyIsOurs);
        QFETCH(QByteArrayList, titles);
        QFETCH(int, collisions);
        Shared s;
        const RecordTables loaded = s.tables;
        RecordTables theirs = s.tables;
        there(theirs);
        here(s.tables);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        RecordTables current = s.tables;
        if (copyIsOurs) {
            QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
            QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(theirs, LineKey()),
                                    OutsideWrite::ThenRename));
            MemoryNodeTree freshTree;
            QCOMPARE(s.file.readNewer(current, freshTree), State::Newer);
            s.file.takeNewer();
        } else {
            QVERIFY(writeAllTo(copyName, serialiseRecordFile(theirs, LineKey())));
        }

        const ConflictCopy copy = lookAtConflictCopy(s.file, copyName, current);
        QCOMPARE(copy.ours, copyIsOurs);
        QVERIFY(copy.grewFrom);
        const MergeResult merged = mergeConflictCopy(copy, current);
        QCOMPARE(titlesOf(merged.merged), titles);
        QCOMPARE(merged.collisions.size(), collisions);
        QCOMPARE(merged.messages, QStringList());
        // Every change of both sides is in it; of a collision, the version of Info File.
        RecordTables expected = loaded;
        if (copyIsOurs) {
            there(expected);
            if (!collisions)
                here(expected);
        } else {
            here(expected);
            if (!collisions)
                there(expected);
        }
        QCOMPARE(
            serialiseRecordFile(merged.merged, LineKey()),
            serialiseRecordFile(tablesOf(serialiseRecordFile(expected, LineKey())), LineKey()));
    }

    // A copy goes to every computer of the folder: the one whose save it is merges it at once,
    // another waits for that merge to arrive, and merges it itself only when the copy stays.
    void copyIsMergedWhereItWasSaved()
    {
        Shared s;
        const RecordTables loaded = s.tables;
        ConflictCopyTurns::othersWaitMs = 300;
        ConflictCopyTurns turns;
        s.tables.Items[1].Login = "mine";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString ours = "Info.sync-conflict-20240102-101010-AAAAAAA.trm";
        const QString theirs = "Info.sync-conflict-20240102-101010-BBBBBBB.trm";
        const QString mergedThere = "Info.sync-conflict-20240102-101010-CCCCCCC.trm";
        QVERIFY(writeAllTo(ours, readAllOf("Info.trm")));
        RecordTables other = loaded;
        other.Items[2].Login = "theirs";
        QVERIFY(writeAllTo(theirs, serialiseRecordFile(other, LineKey())));
        QVERIFY(writeAllTo(mergedThere, serialiseRecordFile(other, LineKey())));
        // While Info File still holds the same as our copy, the sync tool is not done with it.
        ConflictCopyTurns::Look look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList());
        QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(other, LineKey()),
                                OutsideWrite::ThenRename));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();
        s.tables = fresh;

        look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList{QDir::current().filePath(ours)});
        QVERIFY(look.nextLookMs > 0 && look.nextLookMs <= 300);
        QCOMPARE(look.unreadable, QStringList());
        // Merged on the other computer: the sync tool renames it here too.
        QVERIFY(QFile::rename(mergedThere, mergedThere + ".merged"));
        look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList());
        QTest::qWait(look.nextLookMs);
        look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList{QDir::current().filePath(theirs)});
        QCOMPARE(look.nextLookMs, -1);
        // Each once a run.
        QVERIFY(writeAllTo("Info.sync-conflict-damaged.trm", "<Group=half"));
        look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList());
        QCOMPARE(look.unreadable, QStringList{"Info.sync-conflict-damaged.trm"});
        look = turns.look(s.file, s.tables);
        QCOMPARE(look.due, QStringList());
        QCOMPARE(look.unreadable, QStringList());
        ConflictCopyTurns::othersWaitMs = 45000;
    }

    // The other computer built on one of our saves without this one reading anything of it
    // since: a later save of ours put aside merges against that save, so what both have is not
    // taken for added on both sides.
    void copyMergedAgainstTheSaveTheOtherBuiltOn()
    {
        Shared s;
        s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "1", {}, "Mail", {}, -1);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables theirs = tablesOf(readAllOf("Info.trm"));
        s.tables.Items[s.tables.ItemCount].Password = "2";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Shops", {}, -1);
        const MergeResult merged = mergeCopyOntoTheirs(s, copyName, theirs);
        QCOMPARE(merged.collisions, QList<MergeCollision>());
        QCOMPARE(titlesOf(merged.merged),
                 (QByteArrayList{"Home mail", "Work mail", "Mine", "Books", "Theirs"}));
        QCOMPARE(merged.merged.Items[3].Password, QByteArray("2"));
    }

    // The other computer added an item onto a save of ours, this one read that version and saved
    // onto it, and the other then deleted the item. That save, put aside, merges against the
    // version it was written onto, not against the older save of ours that lacked the item and
    // so differs least from the other's version: the deletion holds.
    void copyMergedAgainstNoVersionOlderThanItsOwnBase()
    {
        Shared s;
        s.tables.Items[1].Dscp << "mine";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables theirs = tablesOf(readAllOf("Info.trm"));
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Shops", {}, -1);
        s.tables = theirsTaken(s, theirs);
        s.tables.Items[2].Dscp << "here";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        deleteItem(theirs, "Theirs");
        const MergeResult merged = mergeCopyOntoTheirs(s, copyName, theirs);
        QCOMPARE(merged.collisions, QList<MergeCollision>());
        QCOMPARE(titlesOf(merged.merged), (QByteArrayList{"Home mail", "Work mail", "Books"}));
        QCOMPARE(merged.merged.Items[2].Dscp, QByteArrayList{"here"});
    }

    // The other computer built on a later save of ours, then deleted an item both had and went
    // on changing what that save brought in: our saves up to it differ from its version by as
    // many items, and what it holds of that save's own change shows which one it had. A later
    // save of ours put aside merges against that one: nothing is added twice or collides.
    void copyMergedAgainstTheSaveTheOtherShows_data()
    {
        QTest::addColumn<bool>("added"); // the save it had added an item, else changed one
        QTest::newRow("an item added here, changed there") << true;
        QTest::newRow("an item changed here, changed further there") << false;
    }
    void copyMergedAgainstTheSaveTheOtherShows()
    {
        QFETCH(bool, added);
        Shared s;
        const std::function<void()> addMine = [&] {
            s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "1", {}, "Mail", {}, -1);
        };
        const std::function<void()> changeBooks = [&] { s.tables.Items[3].Dscp << "here"; };
        (added ? changeBooks : addMine)();
        QVERIFY(s.file.SaveRecordFile(s.tables));
        (added ? addMine : changeBooks)();
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables theirs = tablesOf(readAllOf("Info.trm"));
        s.tables.Items[++s.tables.ItemCount] = itemOf("Later", "l", "l", {}, "Shops", {}, -1);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        // There: "Work mail" deleted, and what the second save brought in changed further.
        RecordTables there;
        for (int k = 1; k <= theirs.ItemCount; ++k) {
            if (theirs.Items[k].Title == "Work mail")
                continue;
            there.Items[++there.ItemCount] = theirs.Items[k];
            if (theirs.Items[k].Title == (added ? "Mine" : "Books"))
                there.Items[there.ItemCount].Dscp << "there";
        }
        for (int g = 1; g <= theirs.GroupCount; ++g)
            there.Groups[++there.GroupCount] = theirs.Groups[g];
        const MergeResult merged = mergeCopyOntoTheirs(s, copyName, there);
        QCOMPARE(merged.collisions, QList<MergeCollision>());
        QCOMPARE(merged.messages, QStringList());
        QCOMPARE(titlesOf(merged.merged), (QByteArrayList{"Home mail", "Mine", "Books", "Later"}));
        QCOMPARE(merged.merged.Items[2].Dscp, added ? QByteArrayList{"there"} : QByteArrayList());
        QCOMPARE(merged.merged.Items[3].Dscp, added
                                                  ? (QByteArrayList{"one line", "here"})
                                                  : (QByteArrayList{"one line", "here", "there"}));
    }

    // An item deleted here that the other computer then changed, not having seen the deletion,
    // stays, and this side, which deleted it, is told once: whether the change comes in by a
    // reload or a save merged onto it. Not when the other computer had taken the deletion (an
    // item of that title is then a new one), nor while it holds the item as it was.
    void deletionMetByAChangeThere_data()
    {
        QTest::addColumn<QList<Change>>("there"); // the other computer's versions, one by one
        QTest::addColumn<bool>("savedOnto");      // the last one met by a save here, else reloaded
        QTest::addColumn<QStringList>("told");
        const QStringList met{"\"Work mail\" in \"Mail\" was deleted on this computer but "
                              "changed on another one; it stays."};
        const Change changeIt = setting("Work mail", &TDetail::Password, "changed there");
        const Change other = setting("Books", &TDetail::Login, "other");
        QTest::newRow("changed there, reloaded") << QList<Change>{changeIt} << false << met;
        QTest::newRow("changed there, saved onto") << QList<Change>{changeIt} << true << met;
        QTest::newRow("held as it was, then changed")
            << QList<Change>{other, changeIt} << false << met;
        QTest::newRow("held as it was") << QList<Change>{other} << false << QStringList();
        QTest::newRow("deleted there too, then one of that title added")
            << QList<Change>{other, deleting("Work mail"), adding("Work mail", "Mail")} << false
            << QStringList();
    }
    void deletionMetByAChangeThere()
    {
        QFETCH(QList<Change>, there);
        QFETCH(bool, savedOnto);
        QFETCH(QStringList, told);
        Shared s;
        RecordTables theirs = s.tables;
        deleteItem(s.tables, "Work mail");
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QStringList said;
        for (qsizetype step = 0; step < there.size(); ++step) {
            there[step](theirs);
            if (savedOnto && step == there.size() - 1) {
                QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(theirs, LineKey()),
                                        OutsideWrite::ThenRename));
                s.tables.Items[2].Dscp << "here";
                QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
                s.tables = newerTaken(s);
            } else {
                s.tables = theirsTaken(s, theirs);
            }
            said << s.file.takeDeletionsMet();
        }
        QCOMPARE(s.messages + said, told);
        if (!told.isEmpty())
            QVERIFY(titlesOf(s.tables).contains("Work mail"));
        // Once: a later look tells nothing more.
        QCOMPARE(s.file.takeDeletionsMet(), QStringList());
    }

    // Deleting one of two items of a title leaves the other, which is no deletion met.
    void namesakeLeftIsNoDeletionMet()
    {
        Shared s;
        RecordTables theirs = s.tables;
        theirs.Items[++theirs.ItemCount] = itemOf("Books", "l2", "p2", {}, "Shops", {}, -1);
        s.tables = theirsTaken(s, theirs);
        s.tables.Items[s.tables.ItemCount] = TDetail();
        --s.tables.ItemCount;
        QVERIFY(s.file.SaveRecordFile(s.tables));
        theirs.Items[3].Password = "changed there";
        theirsTaken(s, theirs);
        QCOMPARE(s.file.takeDeletionsMet(), QStringList());
        QCOMPARE(s.messages, QStringList());
    }

    // An item deleted and then made anew here, keeping some of its values, is no change of the
    // other computer's: nothing is told when it is saved or comes back.
    void deletionMadeAnewHereIsNoDeletionMet()
    {
        Shared s;
        const TDetail was = s.tables.Items[2];
        deleteItem(s.tables, "Work mail");
        QVERIFY(s.file.SaveRecordFile(s.tables));
        s.tables.Items[++s.tables.ItemCount] =
            itemOf("Work mail", was.Login, "a new one", {}, "Mail", {}, -1);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables theirs = s.tables;
        theirs.Items[s.tables.ItemCount].Dscp << "there";
        theirsTaken(s, theirs);
        QCOMPARE(s.file.takeDeletionsMet(), QStringList());
        QCOMPARE(s.messages, QStringList());
    }

    // This computer added an item, then changed another; the other computer had that version,
    // deleted the item and changed the other one further. The version from before the item
    // differs least from the other's, but what the user here changed next is there: the other
    // had that later version, so a later save put aside merges against it, and the deletion holds
    // rather than the item looking added here.
    void copyMergedAgainstTheLatestSaveTheOtherHad()
    {
        Shared s;
        s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "1", {}, "Shops", {}, -1);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        s.tables.Items[1].Dscp << "here";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        RecordTables theirs = tablesOf(readAllOf("Info.trm"));
        s.tables.Items[2].Login = "later";
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        deleteItem(theirs, "Mine");
        theirs.Items[1].Dscp << "there";
        const MergeResult merged = mergeCopyOntoTheirs(s, copyName, theirs);
        QCOMPARE(merged.collisions, QList<MergeCollision>());
        QCOMPARE(titlesOf(merged.merged), (QByteArrayList{"Home mail", "Work mail", "Books"}));
        QCOMPARE(merged.merged.Items[1].Dscp.mid(merged.merged.Items[1].Dscp.size() - 2),
                 (QByteArrayList{"here", "there"}));
        QCOMPARE(merged.merged.Items[2].Login, QByteArray("later"));
    }

    // A save written again unchanged carries nothing on: when the sync tool puts it aside, its
    // changes are still merged from the copy.
    void copyOfASaveWrittenTwiceIsMerged()
    {
        Shared s;
        const RecordTables loaded = s.tables;
        s.tables.Items[++s.tables.ItemCount] = itemOf("Mine", "m", "m", {}, "Mail", {}, -1);
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QVERIFY(s.file.SaveRecordFile(s.tables));
        const QString copyName = "Info.sync-conflict-20240102-101010-ABCDEFG.trm";
        QVERIFY(writeAllTo(copyName, readAllOf("Info.trm")));
        RecordTables theirs = loaded;
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Shops", {}, -1);
        QVERIFY(writeAsOutsider("Info.trm", serialiseRecordFile(theirs, LineKey()),
                                OutsideWrite::ThenRename));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();

        const ConflictCopy copy = lookAtConflictCopy(s.file, copyName, fresh);
        QVERIFY(!copy.carriedOn);
        QCOMPARE(titlesOf(mergeConflictCopy(copy, fresh).merged),
                 (QByteArrayList{"Home mail", "Work mail", "Mine", "Books", "Theirs"}));
    }

    // A version put there between the look before the save and the save itself is swapped out
    // by the save: it gets this computer's changes too and is written in turn, or, when that
    // cannot be done, is kept.
    void versionThatCameBetweenTheLookAndTheWrite_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("merged");
        QTest::newRow("an item added there: merged") << "added" << true;
        QTest::newRow("the same item changed there: kept") << "changed" << false;
        QTest::newRow("damaged: kept") << "damaged" << false;
    }
    void versionThatCameBetweenTheLookAndTheWrite()
    {
        QFETCH(QString, there);
        QFETCH(bool, merged);
        TestDir dir;
        QStringList messages;
        QByteArray between;
        // The message about the partial load comes between the look and the write: another writer
        // replaces the file right then.
        RecordFile file([&](const QString &m) {
            messages << m;
            if (m.contains("could not be loaded"))
                QVERIFY(writeAsOutsider("Info.trm", between, OutsideWrite::ThenRename));
        });
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("skipped-records.txt")));
        RecordTables tables;
        MemoryNodeTree tree;
        file.LoadRecordFile(tables, tree);
        QCOMPARE(titlesOf(tables), QByteArrayList{"Kept"});
        // There: an item added, and maybe the item changed here changed too.
        RecordTables theirs = tables;
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "G", {}, -1);
        if (there == "changed")
            theirs.Items[1].Password = "theirs";
        between = there == "damaged" ? QByteArray("<Group=damaged")
                                     : serialiseRecordFile(theirs, LineKey());
        // Here: an item changed and one added.
        tables.Items[1].Password = "mine";
        tables.Items[++tables.ItemCount] = itemOf("Mine", "m", "m", {}, "G", {}, -1);
        messages.clear();

        QCOMPARE(file.saveMerging(tables),
                 merged ? RecordFile::EditSaved::SavedOntoNewer : RecordFile::EditSaved::Saved);
        QCOMPARE(readAllOf("Info.trm.1.bak"), scrambledFixture("skipped-records.txt"));
        const RecordTables onDisk = tablesOf(readAllOf("Info.trm"));
        if (merged) {
            QCOMPARE(titlesOf(onDisk), (QByteArrayList{"Kept", "Theirs", "Mine"}));
            QCOMPARE(onDisk.Items[1].Password, QByteArray("mine"));
            QCOMPARE(messages.size(), 1);
            QCOMPARE(QDir().entryList(QDir::Files), (QStringList{"Info.trm", "Info.trm.1.bak"}));
            // Until the window reloads it, the merged version is another writer's to the look.
            RecordTables fresh;
            MemoryNodeTree freshTree;
            QCOMPARE(file.readNewer(fresh, freshTree), State::Newer);
            return;
        }
        QCOMPARE(onDisk.ItemCount, tables.ItemCount);
        QCOMPARE(readAllOf("Info.trm"), serialiseRecordFile(tables, LineKey()));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1], backupNotice(RecordText::ChangedElsewhere(), "Info.trm.2.bak"));
        QCOMPARE(readAllOf("Info.trm.2.bak"), between);
        QCOMPARE(QDir().entryList(QDir::Files),
                 (QStringList{"Info.trm", "Info.trm.1.bak", "Info.trm.2.bak"}));
    }

    // The write that shows what it replaced.
    void writeSwappingHandsBackTheOldVersion_data()
    {
        QTest::addColumn<QByteArray>("old"); // null: no file there
        QTest::newRow("a file there") << QByteArray("the old version");
        QTest::newRow("an empty file there") << QByteArray("");
        QTest::newRow("no file there") << QByteArray();
    }
    void writeSwappingHandsBackTheOldVersion()
    {
        QFETCH(QByteArray, old);
        TestDir dir;
        if (!old.isNull())
            QVERIFY(writeAllTo("Info.trm", old));
        const Replaced replaced = writeFileSwapping("Info.trm", "the new version");
        QCOMPARE(replaced.result, WriteResult::Written);
        QCOMPARE(readAllOf("Info.trm"), QByteArray("the new version"));
        QCOMPARE(std::filesystem::status("Info.trm").permissions(),
                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (old.isNull()) {
            QVERIFY(replaced.oldVersion.isEmpty());
            QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        } else {
            QCOMPARE(readAllOf(replaced.oldVersion), old);
            QCOMPARE(QDir().entryList(QDir::Files).size(), 2);
        }
    }

    void writeSwappingThatFailsLeavesTheOldFile()
    {
        TestDir dir;
        QVERIFY(writeAllTo("Info.trm", "the old version"));
        const Replaced replaced = withFileSizeLimit(
            10, [] { return writeFileSwapping("Info.trm", QByteArray(100, 'x')); });
        QCOMPARE(replaced.result, WriteResult::WriteFailed);
        QVERIFY(replaced.oldVersion.isEmpty());
        QCOMPARE(readAllOf("Info.trm"), QByteArray("the old version"));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        QCOMPARE(writeFileSwapping("missing-folder/Info.trm", "x").result, WriteResult::OpenFailed);
    }

    // --- an edit of one item saved onto another writer's version ---

    void editSavedOntoTheNewerVersion()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        const TDetail before = s.tables.Items[2];
        s.tables.Items[2].Login = "edited";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        const RecordTables onDisk = tablesOf(readAllOf("Info.trm"));
        QCOMPARE(titlesOf(onDisk), (QByteArrayList{"New mail", "Home mail", "Work mail", "Books"}));
        QCOMPARE(onDisk.Items[3].Login, "edited");
        QCOMPARE(onDisk.Items[4].Password, "changed elsewhere");
        QCOMPARE(onDisk.GroupCount, 3);

        // Until the tables are reloaded they are not what is on disk: a save of them keeps the
        // file first.
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        QCOMPARE(fresh.Items[3].Login, "edited");
    }

    void editOfAnItemChangedThereToo()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        const TDetail before = s.tables.Items[3];
        s.tables.Items[3].Password = "mine";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QCOMPARE(s.messages, QStringList{booksCollided("Info.trm.1.bak")});
        QCOMPARE(readAllOf("Info.trm.1.bak"), elsewhere());
        QCOMPARE(passwordIn(readAllOf("Info.trm"), "Books"), "mine");
    }

    // With an earlier change still unsaved (the file was arriving), both go into the other
    // version once it is whole.
    void editWithAnEarlierChangeUnsaved()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", "", OutsideWrite::InPlace));
        s.tables.Items[1].URL = "earlier";
        QVERIFY(!s.file.SaveRecordFile(s.tables));
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.messages.clear();
        const TDetail before = s.tables.Items[2];
        s.tables.Items[2].Login = "edited";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::SavedOntoNewer);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
        const RecordTables onDisk = tablesOf(readAllOf("Info.trm"));
        QCOMPARE(titlesOf(onDisk), (QByteArrayList{"New mail", "Home mail", "Work mail", "Books"}));
        QCOMPARE(onDisk.Items[2].URL, "earlier");
        QCOMPARE(onDisk.Items[3].Login, "edited");
        QCOMPARE(onDisk.Items[4].Password, "changed elsewhere");
    }

    void editWithNothingElseOnDiskIsAPlainSave()
    {
        Shared s;
        const TDetail before = s.tables.Items[1];
        s.tables.Items[1].Login = "edited";
        QCOMPARE(s.file.saveMerging(s.tables), RecordFile::EditSaved::Saved);
        QVERIFY(s.messages.isEmpty());
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Same);
    }

    // --- closing with changes that could not be saved ---

    void unsavedChangesAreKeptOnClosing()
    {
        Shared s;
        const QByteArray half = elsewhere().left(100);
        QVERIFY(writeAsOutsider("Info.trm", half, OutsideWrite::InPlace));
        s.tables.Items[1].Login = "mine";
        QVERIFY(!s.file.SaveRecordFile(s.tables));
        s.messages.clear();

        s.file.keepUnsaved(s.tables);
        QCOMPARE(s.messages, QStringList{RecordText::UnsavedKept().arg("Info.trm.1.bak")});
        QCOMPARE(tablesOf(readAllOf("Info.trm.1.bak")).Items[1].Login, "mine");
        QCOMPARE(readAllOf("Info.trm"), half);
        QVERIFY(!s.file.hasUnsavedChanges());
    }

    void unsavedChangesAreSavedOnClosingWhenTheFileCanBeRead()
    {
        Shared s;
        QVERIFY(writeAsOutsider("Info.trm", "", OutsideWrite::InPlace));
        s.tables.Items[1].Login = "mine";
        QVERIFY(!s.file.SaveRecordFile(s.tables));
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        s.messages.clear();

        s.file.keepUnsaved(s.tables);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(loginIn(readAllOf("Info.trm"), "Home mail"), "mine");
        QCOMPARE(loginIn(readAllOf("Info.trm"), "New mail"), "me@new");
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
    }

    void nothingToKeepOnClosing()
    {
        Shared s;
        s.file.keepUnsaved(s.tables);
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
    }

    // What a partial load left out is kept before a reload replaces the tables.
    void partialLoadIsKeptBeforeAReload()
    {
        const QByteArray partial = scrambledFixture("skipped-records.txt");
        Shared s(fixture("skipped-records.txt"));
        s.messages.clear();
        QVERIFY(writeAsOutsider("Info.trm", elsewhere(), OutsideWrite::ThenRename));
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(s.file.readNewer(fresh, freshTree), State::Newer);
        s.file.takeNewer();
        QCOMPARE(s.messages.size(), 1);
        QVERIFY(s.messages[0].contains("Info.trm.1.bak"));
        QCOMPARE(readAllOf("Info.trm.1.bak"), partial);
    }
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
