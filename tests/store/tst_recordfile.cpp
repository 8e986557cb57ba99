/*
 * Checks how record files are parsed, serialised and saved, first as bytes in memory and then as
 * real files on disk. The in-memory tests pass bytes through parse(), which fills tables, a node
 * tree and a message list, and compare these with expected values and with each other. The disk
 * tests mostly go through OnDisk, whose RecordFile remembers from the load how a later save must
 * behave: refuse, make a backup first, or simply write. The order of load, change and save
 * therefore matters in them. Groups and items count from 1 in the tables, while tree positions
 * count from 0.
 */
#include "recordfixture.h"
#include "specialfiles.h"
#include "store/memorytree.h"
#include "store/recordfile.h"
#include "store/recordformat.h"
#include "testdir.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/resource.h>

namespace
{

// Everything one parse produces, kept together so that tables, tree and messages of the same load
// can be compared with each other.
struct Loaded {
    RecordTables tables;
    MemoryNodeTree tree;
    QStringList messages;
    // The return value of parseRecordFile. It is not the same as an empty message list: renaming
    // groups of one name reports a message and still counts as complete.
    bool complete = false;
};

// Parses under the program's line key without touching the disk. Messages are collected in the
// order they are reported, so a test that compares the whole list also fails on an extra or
// misplaced one.
std::unique_ptr<Loaded> parse(const QByteArray &data)
{
    auto l = std::make_unique<Loaded>();
    l->complete = parseRecordFile(data, LineKey(), l->tables, l->tree,
                                  [&](const QString &m) { l->messages << m; });
    return l;
}

// The invariants between tables and tree that every load must leave.
void verifyInvariants(const Loaded &l)
{
    // A failing check in this helper returns from the helper only. The calling test is marked as
    // failed but runs on, so statements after the call must not rely on the invariants.
    QCOMPARE(l.tree.rootCount(), l.tables.GroupCount);
    int items = 0;
    for (int g = 0; g < l.tree.rootCount(); ++g) {
        const auto root = l.tree.root(g);
        QCOMPARE(l.tree.text(root), l.tables.Groups[g + 1]);
        for (int i = 0; i < l.tree.childCount(root); ++i, ++items) {
            const auto node = l.tree.child(root, i);
            // The way back from a node to its table entry must work for each child, and the entry
            // found must carry the node's title and the name of the group it hangs under.
            const auto k = FindItemForNode(l.tables, l.tree, node);
            QVERIFY(k);
            QCOMPARE(l.tables.Items[*k].Title, l.tree.text(node));
            QCOMPARE(l.tables.Items[*k].Group, l.tree.text(root));
            // The key comes from the zero-based group and position: the first item of the second
            // group has 100 * 1 + 0 = 100. A group holds at most 100 items, so positions end at 99
            // and the keys of neighbouring groups do not meet.
            QCOMPARE(l.tables.Items[*k].NodeKey, 100 * g + i);
        }
    }
    // Catches items that are in the table but hang under no group in the tree.
    QCOMPARE(items, l.tables.ItemCount);
}

// A record file on disk in the test's own working directory, loaded once.
struct OnDisk {
    // Members are built in the order written and destroyed in reverse, so the directory is there
    // before file is made and until after it is gone. The tests' relative names such as Info.trm
    // depend on it.
    TestDir dir;
    QStringList messages;
    // The callback captures this, so an OnDisk must stay where it was built and not be copied or
    // moved. messages stands above file so that it exists whenever file can report.
    RecordFile file{[this](const QString &m) { messages << m; }};
    RecordTables tables;
    MemoryNodeTree tree;

    void load() { file.LoadRecordFile(tables, tree); }
};

// Builds a scrambled file of groups G0, G1 and so on, each with items T0, T1 and so on. Titles
// repeat from group to group. Login and password are filled because a record without them would be
// skipped, while URL and description may be empty.
QByteArray groupsFile(int groups, int itemsPerGroup)
{
    QByteArray plain = "Tresmora Info File\n100\n";
    for (int g = 0; g < groups; ++g) {
        plain += "<Group=G" + QByteArray::number(g) + ">\n";
        for (int i = 0; i < itemsPerGroup; ++i)
            plain += "<Title=T" + QByteArray::number(i) +
                     ">\n<Login=l>\n<Password=p>\n<URL=>\n"
                     "<Dscp>\n</Dscp>\n";
        plain += "</Group>\n";
    }
    return scrambledLines(plain);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is called before its
// partner to fill the table, and the partner then runs once per row, reading its columns with
// QFETCH by the same names and types.
class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void defaultFileGivesThreeEmptyGroups()
    {
        const auto l = parse(defaultRecordFile(LineKey()));
        QVERIFY(l->complete);
        QVERIFY(l->messages.isEmpty());
        QCOMPARE(l->tables.GroupCount, 3);
        QCOMPARE(l->tables.ItemCount, 0);
        QCOMPARE(l->tables.Groups[1], "Web Mail");
        QCOMPARE(l->tables.Groups[2], "eShop");
        QCOMPARE(l->tables.Groups[3], "Forum");
        // No group has items, so the nodes in the tree are just the three groups.
        QCOMPARE(l->tree.count(), 3);
        // Comparing with stored bytes catches a change made to writer and reader alike, which a
        // mere round trip would not notice.
        QCOMPARE(defaultRecordFile(LineKey()), scrambledFixture("default.txt"));
    }

    void itemsGetTheirValuesAndKeys()
    {
        const auto l = parse(scrambledFixture("two-groups.txt"));
        QVERIFY(l->messages.isEmpty());
        QCOMPARE(l->tables.ItemCount, 3);
        const auto &items = l->tables.Items;
        QCOMPARE(items[1].Title, "Home mail");
        QCOMPARE(items[1].Login, "me@home");
        QCOMPARE(items[1].URL, "https://mail.example");
        // Blanks at either end of a line and an empty line in the middle are content and must not
        // be trimmed or dropped.
        QCOMPARE(items[1].Dscp, (QByteArrayList{"  leading blanks", "", "trailing blanks  "}));
        QCOMPARE(items[2].Password, "pa<ss>word"); // only the last byte is dropped
        QCOMPARE(items[2].URL, "");
        QVERIFY(items[2].Dscp.isEmpty());
        QCOMPARE(items[3].URL, "https://books.example/?a=1&b=<2>");
        QCOMPARE(items[3].Group, "Shops");
        QCOMPARE(items[1].NodeKey, 0);
        QCOMPARE(items[2].NodeKey, 1);
        QCOMPARE(items[3].NodeKey, 100);
        verifyInvariants(*l);
    }

    void tagsAreReadInAnyLetterCase()
    {
        const auto l = parse(scrambledFixture("mixed-case-tags.txt"));
        QVERIFY(l->messages.isEmpty());
        QCOMPARE(l->tables.ItemCount, 1);
        QCOMPARE(l->tables.Items[1].Dscp, QByteArrayList{"kept"});
        // The writer always uses its own letter case.
        const QByteArrayList lines = unscrambledLines(serialiseRecordFile(l->tables, LineKey()));
        QCOMPARE(lines, (QByteArrayList{"Tresmora Info File", "100", "<Group=Mixed>",
                                        "<Title=Upper>", "<Login=login>", "<Password=pw>",
                                        "<URL=u>", "<Dscp>", "kept", "</Dscp>", "</Group>"}));
    }

    // Items are tied to their group by name: two groups of one name would each take the other's
    // items at every save, doubling them. The later ones are kept apart under free names.
    void groupsOfOneNameAreKeptApart()
    {
        const auto l = parse(scrambledFixture("groups-same-name.txt"));
        QVERIFY(l->complete);
        // A name given to a renamed group counts as taken for those after it. The third group,
        // read as "Mail", becomes "Mail (2)"; the fourth, whose own name is "Mail (2)", then
        // clashes with it and becomes "Mail (2) (2)".
        QCOMPARE(l->messages,
                 QStringList{"Info File holds more than one group of the same name. The later "
                             "ones are kept apart under new names: \"Mail\" as \"Mail (2)\", "
                             "\"Mail (2)\" as \"Mail (2) (2)\"."});
        QCOMPARE(l->tables.GroupCount, 4);
        QCOMPARE(l->tables.Groups[3], "Mail (2)");
        QCOMPARE(l->tables.Groups[4], "Mail (2) (2)");
        // Items must follow their group to its new name, since the name is what ties them to it.
        QCOMPARE(l->tables.Items[2].Group, "Mail (2)");
        QCOMPARE(l->tables.Items[3].Group, "Mail (2) (2)");
        verifyInvariants(*l);

        // Saved and read again twice: every item once, in its own group.
        QByteArray data = serialiseRecordFile(l->tables, LineKey());
        for (int round = 0; round < 2; ++round) {
            const auto again = parse(data);
            // The free names were written to the file, so nothing clashes any more and no second
            // renaming may happen.
            QVERIFY(again->messages.isEmpty());
            QCOMPARE(again->tables.ItemCount, 3);
            QCOMPARE(again->tables.GroupCount, 4);
            verifyInvariants(*again);
            data = serialiseRecordFile(again->tables, LineKey());
        }
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << RecordText::Damaged();
        // The header is compared without trimming, so one extra blank is enough to refuse the
        // file. Letter case is the only freedom it has, as headerInCapitalsIsAccepted shows.
        QTest::newRow("header with a trailing blank")
            << scrambledLines("Tresmora Info File \n100\n") << RecordText::Damaged();
        QTest::newRow("unscrambled header")
            << QByteArray("Tresmora Info File\r\n100\r\n") << RecordText::Damaged();
        QTest::newRow("other version")
            << scrambledLines("Tresmora Info File\n101\n") << RecordText::VersionError();
        // The header itself is right here, so the absent second line is reported as a wrong
        // version and not as damage.
        QTest::newRow("header alone")
            << scrambledLines("Tresmora Info File\n") << RecordText::VersionError();
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        const auto l = parse(data);
        QCOMPARE(l->messages, QStringList{message});
        QVERIFY(!l->complete);
        // A refusal happens before any group is read, so tables and tree stay empty instead of
        // half filled.
        QCOMPARE(l->tables.GroupCount, 0);
        QCOMPARE(l->tree.count(), 0);
    }

    void headerInCapitalsIsAccepted()
    {
        const auto l = parse(scrambledLines("TRESMORA INFO FILE\n100\n"));
        QVERIFY(l->messages.isEmpty());
        QVERIFY(l->complete);
    }

    void recordsWithoutTitleLoginOrPasswordAreSkipped()
    {
        const auto l = parse(scrambledFixture("skipped-records.txt"));
        // One message for each skipped record, in file order. Reading goes on after each of them,
        // which is why a later failure can still be reported and a good record kept.
        QCOMPARE(l->messages, (QStringList{RecordText::NoTitle(), RecordText::NoLogin(),
                                           RecordText::NoPassword()}));
        QVERIFY(!l->complete);
        QCOMPARE(l->tables.ItemCount, 1);
        const TDetail &kept = l->tables.Items[1];
        QCOMPARE(kept.Title, "Kept");
        QCOMPARE(kept.URL, "");       // nothing of the skipped records reaches it
        QVERIFY(kept.Dscp.isEmpty()); // its fifth line was not "<Dscp>" and is used up
        // Skipped records use up no position, so the key still matches the item's place in the
        // tree.
        QCOMPARE(kept.NodeKey, 0);
        verifyInvariants(*l);
    }

    void lineWhereAGroupMustStart()
    {
        const auto l = parse(scrambledFixture("empty-line-after-group.txt"));
        // Where a group must start, even an empty line is an error that ends the reading, unlike
        // an incomplete record, which is only skipped.
        QCOMPARE(l->messages, QStringList{RecordText::CannotReadGroup()});
        QCOMPARE(l->tables.GroupCount, 1); // groups completed before it stay
        QCOMPARE(l->tables.ItemCount, 1);
        verifyInvariants(*l);
    }

    void truncatedFileKeepsTheCompleteRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QByteArray>("lastTitle");
        // The group that holds the cut record is kept although its only record is lost, which
        // gives two groups but one item.
        QTest::newRow("inside a record")
            << "truncated-in-record.txt" << 2 << QByteArray("Complete");
        QTest::newRow("inside a description")
            << "truncated-in-dscp.txt" << 1 << QByteArray("Complete");
        // An item that was read in full counts even when the end tag of its group is absent, and
        // so does the group.
        QTest::newRow("no group end")
            << "truncated-no-group-end.txt" << 1 << QByteArray("Complete");
    }
    void truncatedFileKeepsTheCompleteRecords()
    {
        QFETCH(QString, name);
        QFETCH(int, groups);
        QFETCH(QByteArray, lastTitle);
        const auto l = parse(scrambledFixture(name));
        QCOMPARE(l->messages, QStringList{RecordText::EndsEarly()});
        QVERIFY(!l->complete);
        QCOMPARE(l->tables.GroupCount, groups);
        QCOMPARE(l->tables.ItemCount, 1);
        QCOMPARE(l->tables.Items[1].Title, lastTitle);
        verifyInvariants(*l);
    }

    void capacities_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("perGroup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("groupsLoaded");
        QTest::addColumn<int>("itemsLoaded");
        QTest::newRow("50 groups fit") << 50 << 0 << QString() << 50 << 0;
        QTest::newRow("51 groups") << 51 << 0 << RecordText::TooManyGroups() << 50 << 0;
        QTest::newRow("500 items fit") << 5 << 100 << QString() << 5 << 500;
        // 6 * 84 = 504 items: five groups take 420, the sixth takes 80 more, and its next item
        // goes beyond 500. The sixth group stays with what it has.
        QTest::newRow("501 items") << 6 << 84 << RecordText::TooManyItems() << 6 << 500;
        // The 101st item ends the whole load, not just its group: the second group is never
        // reached, leaving 1 group and 100 items.
        QTest::newRow("101 items in a group")
            << 2 << 101 << RecordText::TooManyInGroup() << 1 << 100;
    }
    void capacities()
    {
        QFETCH(int, groups);
        QFETCH(int, perGroup);
        QFETCH(QString, message);
        QFETCH(int, groupsLoaded);
        QFETCH(int, itemsLoaded);
        const auto l = parse(groupsFile(groups, perGroup));
        QCOMPARE(l->messages, message.isEmpty() ? QStringList() : QStringList{message});
        // Going over a limit makes the load incomplete; filling it exactly does not.
        QCOMPARE(l->complete, message.isEmpty());
        QCOMPARE(l->tables.GroupCount, groupsLoaded);
        QCOMPARE(l->tables.ItemCount, itemsLoaded);
        verifyInvariants(*l);
    }

    void savingAfterLoadingWritesTheSameBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("default") << "default.txt";
        QTest::newRow("two groups") << "two-groups.txt";
    }
    void savingAfterLoadingWritesTheSameBytes()
    {
        QFETCH(QString, name);
        const QByteArray data = scrambledFixture(name);
        // Holds for files in the writer's own form. A file with other letter case in its tags, or
        // with skipped records, comes back different.
        QCOMPARE(serialiseRecordFile(parse(data)->tables, LineKey()), data);
    }

    // Random tables of any bytes survive the writer and the reader unchanged.
    void randomTablesSurviveARoundTrip()
    {
        auto *rng = QRandomGenerator::global();
        const auto randomBytes = [rng](int min, int max) {
            // The upper bound of bounded() is exclusive, hence max + 1. The bytes may include line
            // breaks and NUL, which the scrambling has to keep from splitting a line.
            QByteArray b(rng->bounded(min, max + 1), Qt::Uninitialized);
            for (auto &c : b)
                c = char(rng->bounded(256));
            return b;
        };
        for (int round = 0; round < 200; ++round) {
            RecordTables tables;
            MemoryNodeTree tree;
            const int groups = rng->bounded(0, 6);
            for (int g = 0; g < groups; ++g) {
                // The leading digit makes the names differ whatever random bytes follow. Without
                // it two groups could share a name, and the reader would rename one and report it.
                // At most five groups are made, so one digit is enough.
                const QByteArray name = QByteArray::number(g) + randomBytes(0, 12);
                tables.Groups[++tables.GroupCount] = name;
                const int n = rng->bounded(0, 5);
                for (int i = 0; i < n; ++i) {
                    TDetail &item = tables.Items[++tables.ItemCount];
                    // Title, login and password get at least one byte, because a record without
                    // one of them is skipped on reading. Only the URL may be empty. The key
                    // follows the reader's own rule, so it matches in the comparison of whole
                    // items below.
                    item = itemOf(randomBytes(1, 20), randomBytes(1, 20), randomBytes(1, 20),
                                  randomBytes(0, 20), name, {}, 100 * g + i);
                    for (int d = rng->bounded(0, 4); d > 0; --d) {
                        const QByteArray line = randomBytes(0, 30);
                        // A line equal to the end tag would close the description early, so such a
                        // line is left out here; the save refuses it.
                        if (isStorableDscpLine(line))
                            item.Dscp << line;
                    }
                }
            }
            const auto back = parse(serialiseRecordFile(tables, LineKey()));
            QVERIFY(back->messages.isEmpty());
            QCOMPARE(back->tables.GroupCount, tables.GroupCount);
            QCOMPARE(back->tables.ItemCount, tables.ItemCount);
            for (int j = 1; j <= tables.GroupCount; ++j)
                QCOMPARE(back->tables.Groups[j], tables.Groups[j]);
            for (int k = 1; k <= tables.ItemCount; ++k)
                QVERIFY(back->tables.Items[k] == tables.Items[k]);
        }
    }

    void storableDescriptionLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("storable");
        QTest::newRow("end tag") << QByteArray("</Dscp>") << false;
        QTest::newRow("end tag in capitals") << QByteArray("</DSCP>") << false;
        // The end tag is matched as a whole line, so a single trailing blank turns it into
        // ordinary text.
        QTest::newRow("end tag with a blank") << QByteArray("</Dscp> ") << true;
        QTest::newRow("start tag") << QByteArray("<Dscp>") << true;
        QTest::newRow("group end") << QByteArray("</Group>") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void storableDescriptionLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, storable);
        QCOMPARE(isStorableDscpLine(line), storable);
        // A storable line reads back as itself inside a description.
        if (storable) {
            RecordTables tables;
            tables.Groups[++tables.GroupCount] = "G";
            // The second line shows that the description did not end at the line under test: had
            // that been taken for the end tag, "after" would be lost.
            tables.Items[++tables.ItemCount] = itemOf("t", "l", "p", "", "G", {line, "after"}, 0);
            QCOMPARE(parse(serialiseRecordFile(tables, LineKey()))->tables.Items[1].Dscp,
                     (QByteArrayList{line, "after"}));
        }
    }

    // --- the file on disk ---

    void missingFile()
    {
        OnDisk d;
        d.load();
        QCOMPARE(d.messages, QStringList{RecordText::NotExist()});
        QCOMPARE(d.tables.GroupCount, 0);
        QCOMPARE(d.tree.count(), 0);
    }

    // A file that is there but cannot be read is never replaced by what little was loaded.
    void unreadableFileIsNeverSavedOver()
    {
        OnDisk d;
        // A folder under the file's name is something that exists but cannot be opened as a record
        // file, whatever rights the user running the test has.
        QVERIFY(QDir().mkdir("Info.trm"));
        d.load();
        QCOMPARE(d.messages, QStringList{RecordText::OpenError()});
        // Gives the save something new to write, so that its refusal comes from the failed load
        // and not from having nothing to store.
        d.tables.Groups[++d.tables.GroupCount] = "New";
        QVERIFY(!d.file.SaveRecordFile(d.tables));
        QCOMPARE(d.messages.last(), RecordText::NotSavedUnreadable());
        QVERIFY(QFileInfo("Info.trm").isDir());
    }

    void saveWritesOwnerOnlyFileThatLoadsBack()
    {
        OnDisk d;
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        d.load();
        d.tables.Items[2].Login = "changed";
        QVERIFY(d.file.SaveRecordFile(d.tables));
        QVERIFY(d.messages.isEmpty());
        // Exactly read and write for the owner: an additional right for group or others fails the
        // comparison.
        QCOMPARE(std::filesystem::status("Info.trm").permissions(),
                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        QCOMPARE(parse(readAllOf("Info.trm"))->tables.Items[2].Login, "changed");
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"}); // no leftovers
    }

    void saveThatCannotCreateLeavesNoFile()
    {
        TestDir dir;
        QStringList messages;
        RecordFile file([&](const QString &m) { messages << m; }, "missing-folder/Info.trm");
        RecordTables tables;
        // No load came first, so the save is really attempted and reports that it could not open
        // the file, instead of refusing as it does after an unreadable one.
        QVERIFY(!file.SaveRecordFile(tables));
        QCOMPARE(messages, QStringList{RecordText::OpenError()});
    }

    // A full disk part way through the writing: the old file must stay whole.
    void saveFailingPartWayKeepsTheOldFile()
    {
        OnDisk d;
        const QByteArray old = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", old));
        d.load();
        // Adds 50 * 100 = 5000 bytes of description, far above the 1024 byte limit set below, so
        // the writing has to break off part way.
        for (int i = 0; i < 50; ++i)
            d.tables.Items[1].Dscp << QByteArray(100, 'x');

        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Writing beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the save can handle. This must be done before the
        // limit is lowered.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // Only the soft limit changes. The hard limit stays, because a process without privileges
        // could not raise it again afterwards.
        small.rlim_cur = 1024; // smaller than the new file
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = d.file.SaveRecordFile(d.tables);
        // Limit and handler apply to the whole process, so both are put back before the first
        // check: a failing QVERIFY returns at once and would leave them set for the tests that
        // follow.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved);
        QCOMPARE(d.messages, QStringList{RecordText::WriteError()});
        QCOMPARE(readAllOf("Info.trm"), old);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
    }

    void unstorableDescriptionLineIsNeverWritten()
    {
        OnDisk d;
        const QByteArray old = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", old));
        d.load();
        // Lower case on purpose: the reader takes the end tag in any letter case, so this line
        // would cut the description short on the next load.
        d.tables.Items[1].Dscp << "</dscp>";
        QVERIFY(!d.file.SaveRecordFile(d.tables));
        QCOMPARE(d.messages, QStringList{RecordText::UnstorableLine()});
        QCOMPARE(readAllOf("Info.trm"), old);
    }

    // What a partial load left out is kept aside before the first save, once, never over an
    // earlier backup.
    void partialLoadIsBackedUpBeforeTheFirstSave()
    {
        OnDisk d;
        const QByteArray original = scrambledFixture("skipped-records.txt");
        QVERIFY(writeAllTo("Info.trm", original));
        // Occupies the first backup number, so the save has to move on to 2 and leave this one
        // alone.
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        d.load();
        QCOMPARE(d.messages.size(), 3);
        // Drops the three messages about skipped records, so that the counts below cover the saves
        // only.
        d.messages.clear();

        QVERIFY(d.file.SaveRecordFile(d.tables));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains("Info.trm.2.bak"));
        QCOMPARE(readAllOf("Info.trm.2.bak"), original);
        QCOMPARE(readAllOf("Info.trm.1.bak"), QByteArray("an earlier backup"));

        QVERIFY(d.file.SaveRecordFile(d.tables));
        // Still the one message of the first save: the second neither reports nor makes another
        // backup, since the file it replaces now holds only what was loaded.
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(!QFile::exists("Info.trm.3.bak"));
    }

    // Only a load that left records out keeps the file aside. An empty file is refused as damaged
    // but held no records: its first save makes no backup and tells of none.
    void loadThatLeftNothingOutMakesNoBackup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("loadMessages");
        QTest::addColumn<int>("groups");
        QTest::newRow("complete file") << scrambledFixture("two-groups.txt") << QStringList() << 2;
        // Refused on loading, yet it may be saved over, unlike a file that could not be opened.
        QTest::newRow("empty file") << QByteArray() << QStringList{RecordText::Damaged()} << 0;
    }

    void loadThatLeftNothingOutMakesNoBackup()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, loadMessages);
        QFETCH(int, groups);
        OnDisk d;
        QVERIFY(writeAllTo("Info.trm", file));
        d.load();
        QCOMPARE(d.messages, loadMessages);
        QCOMPARE(d.tables.GroupCount, groups);
        d.tables.Groups[++d.tables.GroupCount] = "New";
        QVERIFY(d.file.SaveRecordFile(d.tables));
        QVERIFY(d.file.SaveRecordFile(d.tables));
        QCOMPARE(d.messages, loadMessages);
        // Hidden files are listed as well, so a leftover whose name starts with a dot would also
        // be noticed.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Info.trm"});
        QCOMPARE(parse(readAllOf("Info.trm"))->tables.GroupCount, groups + 1);
    }

    // Anything of the name that is not a regular file is refused at once, like a folder: never
    // waited on (a named pipe without a writer would hold the program for good) and never saved
    // over.
    void fileThatIsNotRegularIsRefusedAndNeverSavedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("link to a named pipe") << "link to a pipe";
        QTest::newRow("socket") << "socket";
    }

    void fileThatIsNotRegularIsRefusedAndNeverSavedOver()
    {
        QFETCH(QString, kind);
        OnDisk d;
        QVERIFY(makeSpecialFile("Info.trm", kind));
        // Taken without following links, so in the row with the link it is the link itself that
        // must still be there after the refused save.
        const auto before = std::filesystem::symlink_status("Info.trm").type();
        {
            std::optional<PipeGuard> guard;
            // Matches both rows with a pipe, whether direct or through a link; the socket row runs
            // without a guard.
            if (kind.contains("pipe"))
                guard.emplace("Info.trm");
            d.load();
            // Has to be asked while the guard still exists, hence the inner block. The message
            // alone would not show whether the pipe had been opened before it was refused.
            QVERIFY2(!guard || !guard->readerCame(), "the named pipe was opened for reading");
        }
        QCOMPARE(d.messages, QStringList{RecordText::OpenError()});
        QCOMPARE(d.tables.GroupCount, 0);
        d.tables.Groups[++d.tables.GroupCount] = "New";
        QVERIFY(!d.file.SaveRecordFile(d.tables));
        QCOMPARE(d.messages.last(), RecordText::NotSavedUnreadable());
        QCOMPARE(std::filesystem::symlink_status("Info.trm").type(), before);
        // QDir::System makes the listing include pipes and sockets, so one that had been moved
        // aside under a backup name would be found too.
        QVERIFY(QDir().entryList({"*.bak"}, QDir::AllEntries | QDir::System).isEmpty());
    }

    // A symbolic link to a record file is read and saved like the file itself.
    void linkToARegularFileIsRead()
    {
        OnDisk d;
        QVERIFY(writeAllTo("records.trm", scrambledFixture("two-groups.txt")));
        QVERIFY(QFile::link("records.trm", "Info.trm"));
        d.load();
        QVERIFY(d.messages.isEmpty());
        QCOMPARE(d.tables.GroupCount, 2);
        QCOMPARE(d.tables.ItemCount, 3);
        QVERIFY(d.file.SaveRecordFile(d.tables));
        QVERIFY(d.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
