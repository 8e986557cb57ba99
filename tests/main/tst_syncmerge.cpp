#include "store/conflictmerge.h"
#include "store/conflictturns.h"
#include "store/merge.h"
#include "store/recordformat.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "syncwindow.h"
#include "ui_frmAddItem.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>

#include <functional>

// The window's commands while another computer's version arrives: what this computer changed goes
// into that version, the window shows the result, and nothing is kept aside unless the same item
// or group was changed differently on both.

namespace
{
const QString InfoFile = QStringLiteral("Info.trm");
const QString DeleteItem = QStringLiteral("Delete this item?");

// The tree's captions as the file on disk would show them.
QStringList onDisk()
{
    QStringList captions;
    for (const QByteArray &line : unscrambledLines(readAllOf(InfoFile))) {
        if (line.startsWith("<Group="))
            captions << QString::fromUtf8(line.mid(7, line.size() - 8));
        else if (line.startsWith("<Title="))
            captions << QStringLiteral("  ") + QString::fromUtf8(line.mid(7, line.size() - 8));
    }
    return captions;
}

QStringList backups()
{
    return QDir().entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

// Renames a node in place as the user does: F2, the new name, Enter.
void renameInPlace(MainWindow &m, QTreeWidgetItem *node, const QString &name)
{
    m.select(node);
    QTest::keyClick(&m.tree(), Qt::Key_F2);
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(m.tree().itemWidget(node, 0));
    QVERIFY(editor);
    editor->clear();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(editor.isNull());
}

ModalAnswer::Action fillInAddItem(const QString &title)
{
    return [title](QWidget *dialog) {
        Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
        QTest::keyClicks(form->edtTitle, title);
        QTest::keyClicks(form->edtLogin, QStringLiteral("me"));
        QTest::keyClicks(form->edtPw, QStringLiteral("pw"));
        QTest::mouseClick(form->btnOK, Qt::LeftButton);
    };
}

using Action = std::function<void(MainWindow &)>;
} // namespace

Q_DECLARE_METATYPE(Action)

class TestSyncMerge : public QObject
{
    Q_OBJECT

private slots:
    // Another computer's copies are merged at once unless a test says otherwise.
    void initTestCase() { ConflictCopyTurns::othersWaitMs = 0; }

    // Each command, with the other computer's version put in place just before it saves.
    void commandMeetingANewerVersion_data()
    {
        QTest::addColumn<Action>("command");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QString>("selectedAfter");

        QTest::newRow("Add Item") << Action([](MainWindow &m) {
            m.select(m.group(1));
            ModalAnswer answer(fillInAddItem(QStringLiteral("Pens")));
            click(m.ui().btnAddItem);
        }) << QStringList{"Mail",  "  New mail", "  Home mail", "  Work mail",
                          "Shops", "  Books",    "  Pens",      "Games"}
                                  << "Pens";
        QTest::newRow("Delete Item") << Action([](MainWindow &m) {
            m.select(m.item(0, 1));
            m.platform.dialogs.expectConfirm(DeleteItem, true);
            click(m.ui().btnDelItem);
        }) << QStringList{"Mail", "  New mail", "  Home mail", "Shops", "  Books", "Games"}
                                     << "Mail";
        QTest::newRow("Add Group") << Action([](MainWindow &m) {
            click(m.ui().btnAddGrp);
            QPointer<QLineEdit> editor =
                qobject_cast<QLineEdit *>(m.tree().itemWidget(m.group(2), 0));
            QVERIFY(editor);
            QTest::keyClicks(editor, "Travel");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(editor.isNull());
        }) << QStringList{"Mail",  "  New mail", "  Home mail", "  Work mail",
                          "Shops", "  Books",    "Games",       "Travel"}
                                   << "Travel";
        QTest::newRow("Rename Group")
            << Action([](MainWindow &m) { renameInPlace(m, m.group(1), QStringLiteral("Stores")); })
            << QStringList{"Mail",   "  New mail", "  Home mail", "  Work mail",
                           "Stores", "  Books",    "Games"}
            << "Stores";
        QTest::newRow("rename an item in place") << Action([](MainWindow &m) {
            renameInPlace(m, m.item(0, 0), QStringLiteral("House mail"));
        }) << QStringList{"Mail",  "  New mail", "  House mail", "  Work mail",
                          "Shops", "  Books",    "Games"}
                                                 << "House mail";
        QTest::newRow("Import") << Action([](MainWindow &m) {
            QVERIFY(writeAllTo("list.csv", "Group,Title,Username,Password,URL,Notes\n"
                                           "Shops,Pens,me,pw,,\n"
                                           "Travel,Trains,me,pw,,\n"));
            m.platform.dialogs.expectOpenFile(
                QStringLiteral("Import"),
                QStringLiteral("CSV files (*.csv *.tsv *.txt);;All files (*)"),
                QDir::current().filePath("list.csv"));
            m.platform.dialogs.expectMessage(QStringLiteral("Imported 2 items into 2 groups."));
            m.ui().mnuImport->trigger();
        }) << QStringList{"Mail",    "  New mail", "  Home mail", "  Work mail", "Shops",
                          "  Books", "  Pens",     "Games",       "Travel",      "  Trains"}
                                << "Trains";
    }
    void commandMeetingANewerVersion()
    {
        QFETCH(Action, command);
        QFETCH(QStringList, merged);
        QFETCH(QString, selectedAfter);
        MainWindow m;
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        command(m);
        if (QTest::currentTestFailed())
            return;
        const QString selectedBefore = selected(m) ? selected(m)->text(0) : QString();
        QCOMPARE(onDisk(), merged);
        QTRY_COMPARE(shown(m), merged);
        QVERIFY(!m.window->reloadWaiting());
        QVERIFY(selected(m));
        QCOMPARE(selected(m)->text(0), selectedAfter);
        QCOMPARE(selectedBefore, selectedAfter);
        QCOMPARE(backups(), QStringList());
        QCOMPARE(m.platform.dialogs.pending(), 0);
        // The other computer's change to Books is there.
        const RecordTables &t = m.tables();
        for (int k = 1; k <= t.ItemCount; ++k) {
            if (t.Items[k].Title == "Books")
                QCOMPARE(t.Items[k].Password, "changed elsewhere");
        }
    }

    // The Add Item dialog stays open while the other computer's version arrives: the reload
    // waits, and the item added goes into that version.
    void addItemWithTheDialogOpenWhileAVersionArrives()
    {
        MainWindow m;
        m.select(m.group(1));
        {
            ModalAnswer answer([&m](QWidget *dialog) {
                QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
                QTRY_VERIFY(m.window->reloadWaiting());
                fillInAddItem(QStringLiteral("Pens"))(dialog);
            });
            click(m.ui().btnAddItem);
        }
        const QStringList merged{"Mail",  "  New mail", "  Home mail", "  Work mail",
                                 "Shops", "  Books",    "  Pens",      "Games"};
        QTRY_COMPARE(shown(m), merged);
        QCOMPARE(onDisk(), merged);
        QCOMPARE(selected(m)->text(0), "Pens");
        QCOMPARE(m.ui().lblLogin->text(), "me");
        QCOMPARE(backups(), QStringList());
    }

    // A group deleted here while the other computer gave it an item: it stays, and the user is
    // told why.
    void groupDeletedHereGivenItemsThere()
    {
        const QByteArray head = "Tresmora Info File\n100\n<Group=Mail>\n<Title=Home mail>\n"
                                "<Login=me@home>\n<Password=pw>\n<URL=>\n<Dscp>\n</Dscp>\n"
                                "</Group>\n";
        MainWindow m(MainWindow::Lines{head + "<Group=Old>\n</Group>\n"});
        QVERIFY(writeAsOutsider(InfoFile,
                                scrambledLines(head + "<Group=Old>\n<Title=Kept>\n<Login=a>\n"
                                                      "<Password=b>\n<URL=>\n<Dscp>\n</Dscp>\n"
                                                      "</Group>\n"),
                                OutsideWrite::ThenRename));
        m.select(m.group(1));
        m.platform.dialogs.expectMessage(MergeText::GroupStays().arg("Old"));
        click(m.ui().btnDelGrp);
        const QStringList merged{"Mail", "  Home mail", "Old", "  Kept"};
        QTRY_COMPARE(shown(m), merged);
        QCOMPARE(onDisk(), merged);
        QCOMPARE(backups(), QStringList());
    }

    // Deleted here where the other computer left it alone: gone from both.
    void groupDeletedHereWhileAnotherChangeArrives()
    {
        const QByteArray mail = "Tresmora Info File\n100\n<Group=Mail>\n<Title=Home mail>\n"
                                "<Login=me@home>\n<Password=pw>\n<URL=>\n<Dscp>\n</Dscp>\n";
        MainWindow m(MainWindow::Lines{mail + "</Group>\n<Group=Old>\n</Group>\n"});
        QVERIFY(writeAsOutsider(InfoFile,
                                scrambledLines(mail + "<Title=New>\n<Login=a>\n<Password=b>\n"
                                                      "<URL=>\n<Dscp>\n</Dscp>\n</Group>\n"
                                                      "<Group=Old>\n</Group>\n"),
                                OutsideWrite::ThenRename));
        m.select(m.group(1));
        click(m.ui().btnDelGrp);
        const QStringList merged{"Mail", "  Home mail", "  New"};
        QTRY_COMPARE(shown(m), merged);
        QCOMPARE(onDisk(), merged);
        QCOMPARE(backups(), QStringList());
    }

    // --- conflict copies ---

    // Both computers saved at once and the sync tool kept this computer's version as a copy
    // (renaming it) and put the other computer's in its place: the window merges the copy at
    // once, without a question, and says what came in in a quiet line.
    void ownLastChangeInAConflictCopyAppearing()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("mine"));
        click(m.ui().btnChg);
        const QByteArray ours = readAllOf(InfoFile);

        QVERIFY(QFile::rename(InfoFile, CopyName));
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        const QStringList merged{"Mail",  "  New mail", "  Home mail", "  Work mail",
                                 "Shops", "  Books",    "Games"};
        QTRY_COMPARE(onDisk(), merged);
        QTRY_COMPARE(shown(m), merged);
        QCOMPARE(loginOnDisk("Home mail"), "mine");
        QCOMPARE(passwordOnDisk("Books"), "changed elsewhere");
        QCOMPARE(m.ui().lblLogin->text(), "mine");
        QTRY_VERIFY(!QFile::exists(CopyName));
        QCOMPARE(readAllOf(CopyName + ".merged"), ours);
        QCOMPARE(backups(), QStringList());
        QCOMPARE(m.window->statusBar()->currentMessage(),
                 ConflictText::Merged().arg(CopyName, "\"Home mail\" in \"Mail\" changed"));
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }

    // Each computer deleted another item at once; the sync tool kept the other's version and
    // put this one's aside. Merged, neither item comes back, and nothing is asked.
    void deletionsOnBothComputersStayDeleted()
    {
        MainWindow m;
        m.select(m.item(0, 1));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        click(m.ui().btnDelItem);
        QCOMPARE(onDisk(), (QStringList{"Mail", "  Home mail", "Shops", "  Books"}));
        // The other computer deleted Books from the version both had.
        RecordTables theirs = tablesOf(scrambledFixture("two-groups.txt"));
        theirs.Items[3] = TDetail();
        --theirs.ItemCount;
        QVERIFY(QFile::rename(InfoFile, CopyName));
        QVERIFY(writeAsOutsider(InfoFile, serialiseRecordFile(theirs, LineKey()),
                                OutsideWrite::ThenRename));
        const QStringList merged{"Mail", "  Home mail", "Shops"};
        QTRY_COMPARE(onDisk(), merged);
        QTRY_COMPARE(shown(m), merged);
        QTRY_VERIFY(QFile::exists(CopyName + ".merged"));
        QCOMPARE(m.window->statusBar()->currentMessage(),
                 ConflictText::Merged().arg(CopyName, "\"Work mail\" in \"Mail\" deleted"));
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(backups(), QStringList());
    }

    // Deleted here and changed on the other computer at once. The item stays, and this side,
    // which deleted it, is told in one box: when the sync tool kept the other's version and put
    // this one's aside (not once for the reload and again for the copy's merge), and when the
    // other computer merged this one's version and the result comes in.
    void deletionMetByAChangeThereIsToldOnce_data()
    {
        QTest::addColumn<bool>("ownAside");
        QTest::newRow("this side's version put aside") << true;
        QTest::newRow("the other computer's merge comes in") << false;
    }
    void deletionMetByAChangeThereIsToldOnce()
    {
        QFETCH(bool, ownAside);
        MainWindow m;
        m.select(m.item(0, 1));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        click(m.ui().btnDelItem);
        RecordTables theirs = tablesOf(scrambledFixture("two-groups.txt"));
        theirs.Items[2].Password = "changed there";
        if (ownAside)
            QVERIFY(QFile::rename(InfoFile, CopyName));
        m.platform.dialogs.expectMessage(
            MergeText::DeletedHereChangedThere().arg("Work mail", "Mail"));
        QVERIFY(writeAsOutsider(InfoFile, serialiseRecordFile(theirs, LineKey()),
                                OutsideWrite::ThenRename));
        const QStringList kept{"Mail", "  Home mail", "  Work mail", "Shops", "  Books"};
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);
        QTRY_COMPARE(QFile::exists(CopyName + ".merged"), ownAside);
        QCOMPARE(shown(m), kept);
        QCOMPARE(onDisk(), kept);
        QCOMPARE(passwordOnDisk("Work mail"), "changed there");
        QTest::qWait(100); // no second box comes
        QCOMPARE(backups(), QStringList());
    }

    // Changed here and deleted on the other computer at once: the change stays as this side has
    // it, said in the copy's quiet line; the box is the deleting side's.
    void changeMetByADeletionThereIsQuiet()
    {
        MainWindow m;
        m.select(m.item(0, 1));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("mine"));
        click(m.ui().btnChg);
        RecordTables theirs = tablesOf(scrambledFixture("two-groups.txt"));
        theirs.Items[2] = theirs.Items[3];
        theirs.Items[3] = TDetail();
        --theirs.ItemCount;
        QVERIFY(QFile::rename(InfoFile, CopyName));
        QVERIFY(writeAsOutsider(InfoFile, serialiseRecordFile(theirs, LineKey()),
                                OutsideWrite::ThenRename));
        const QStringList kept{"Mail", "  Home mail", "  Work mail", "Shops", "  Books"};
        QTRY_COMPARE(onDisk(), kept);
        QTRY_VERIFY(QFile::exists(CopyName + ".merged"));
        QCOMPARE(loginOnDisk("Work mail"), "mine");
        QCOMPARE(m.window->statusBar()->currentMessage(),
                 ConflictText::Merged().arg(CopyName, "\"Work mail\" in \"Mail\" added") + u' ' +
                     MergeText::ChangedHereDeletedThere().arg("Work mail", "Mail"));
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(backups(), QStringList());
    }

    // After a lock and an unlock, a copy that appears is named as it is without the lock.
    void copyAppearingAfterAnUnlockIsNamed()
    {
        MainWindow m;
        m.ui().mnuLock->trigger();
        QVERIFY(m.window->locked());
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.ui().mnuUnlock->trigger();
        QVERIFY(!m.window->locked());

        m.platform.dialogs.expectMessage(
            QStringLiteral("A file-sync program has left copies of Info File beside it, made when "
                           "it was changed on two computers at once:\n\n\"%1\"\n\nTresmora goes "
                           "on with \"Info.trm\" and does not read the copies. The Manual says "
                           "how to look into them.")
                .arg(CopyName));
        QVERIFY(writeAllTo(CopyName, "not a record file"));
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);
    }

    // A copy of unknown descent found at start: merging adds what Info File lacks and changes
    // nothing it has; the one box names what differs; the copy is renamed, not deleted.
    void copyFoundAtStartMerged()
    {
        TestDir dir;
        FakePlatform platform;
        QVERIFY(writeAllTo(InfoFile, scrambledFixture("two-groups.txt")));
        QVERIFY(writeAllTo(CopyName, elsewhere()));
        startWindow(platform, [&] {
            // Books differs in the copy: Info File keeps its own.
            platform.dialogs.expectMessage(
                QStringLiteral("Merged \"%1\": \"Books\" in \"Shops\" changed differently in the "
                               "copy and in Info File. Info File's version is kept; the copy's "
                               "stays in \"%1.merged\".")
                    .arg(CopyName));
        });
        const QStringList lines = onDisk();
        QCOMPARE(lines, (QStringList{"Mail", "  Home mail", "  Work mail", "  New mail", "Shops",
                                     "  Books", "Games"}));
        QCOMPARE(passwordOnDisk("Books"), "pages");
        QVERIFY(QFile::exists(CopyName + ".merged"));
        QCOMPARE(QDir().entryList({"*.trm"}), QStringList{InfoFile});
    }

    // Another computer's copy is that computer's to merge: here it waits, and when the other
    // computer's merge and the copy's new name arrive, nothing is asked, merged or written.
    // Left alone beyond the wait (the other computer is not running Tresmora), it is merged here.
    void anotherComputersCopyWaitsForItsMerge_data()
    {
        QTest::addColumn<bool>("mergedThere");
        QTest::newRow("merged there") << true;
        QTest::newRow("left alone there") << false;
    }
    void anotherComputersCopyWaitsForItsMerge()
    {
        QFETCH(bool, mergedThere);
        ConflictCopyTurns::othersWaitMs = 1500;
        const auto restore = qScopeGuard([] { ConflictCopyTurns::othersWaitMs = 0; });
        MainWindow m;
        // Its save that lost to this computer's: an item added there.
        RecordTables theirs = m.tables();
        theirs.Items[++theirs.ItemCount] = itemOf("Pens", "me", "pw", {}, "Shops", {}, -1);
        QVERIFY(writeAllTo(CopyName, serialiseRecordFile(theirs, LineKey())));
        const QByteArray before = readAllOf(InfoFile);
        QTest::qWait(500);
        QCOMPARE(readAllOf(InfoFile), before);
        QVERIFY(QFile::exists(CopyName));
        if (mergedThere) {
            QVERIFY(QFile::rename(CopyName, CopyName + ".merged"));
            QVERIFY(writeAsOutsider(InfoFile, serialiseRecordFile(theirs, LineKey()),
                                    OutsideWrite::ThenRename));
            QTRY_COMPARE(shown(m).contains("  Pens"), true);
            const QByteArray merged = readAllOf(InfoFile);
            QTest::qWait(1500);
            QCOMPARE(readAllOf(InfoFile), merged);
            QCOMPARE(m.window->statusBar()->currentMessage(), QString());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(CopyName + ".merged"), 5000);
            QVERIFY(onDisk().contains("  Pens"));
            QCOMPARE(m.window->statusBar()->currentMessage(),
                     ConflictText::Merged().arg(CopyName, "\"Pens\" in \"Shops\" added"));
        }
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(backups(), QStringList());
    }

    // A copy the other computer's sync tool renamed or removed meanwhile is handled: no word
    // of offering it again.
    void copyGoneBeforeItsRenameSaysNothing()
    {
        TestDir dir;
        const ConflictCopy gone{QDir::current().filePath(CopyName),
                                QDir::current().filePath(CopyName + ".merged"),
                                {},
                                false,
                                false,
                                {},
                                false};
        QVERIFY(renameMergedCopy(gone));
        QVERIFY(writeAllTo(CopyName, elsewhere()));
        QVERIFY(QDir().mkdir(CopyName + ".merged"));
        QVERIFY(writeAllTo(CopyName + ".merged/x", "in the way"));
        QVERIFY(!renameMergedCopy(gone));
    }

private:
    static inline const QString CopyName =
        QStringLiteral("Info.sync-conflict-20240102-101010-ABCDEFG.trm");

    // Starts a window in the current folder as the program starts, expect() scripting the
    // boxes that come after the entry password's.
    static std::unique_ptr<TfrmMain> startWindow(FakePlatform &platform,
                                                 const std::function<void()> &expect)
    {
        WriteEntryPassword(MainWindow::Password.toUtf8());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                     MainWindow::Password);
        expect();
        auto window = std::make_unique<TfrmMain>(Platform{platform.dialogs, platform.shell,
                                                          platform.clipboard, platform.taskbar,
                                                          platform.settings});
        [&] { QCOMPARE(platform.dialogs.pending(), 0); }();
        return window;
    }

    static QByteArray fieldOnDisk(const QByteArray &title, const QByteArray &tag)
    {
        const QByteArrayList lines = unscrambledLines(readAllOf(InfoFile));
        const qsizetype at = lines.indexOf("<Title=" + title + ">");
        for (qsizetype i = at + 1; at >= 0 && i < lines.size() && i < at + 5; ++i) {
            if (lines[i].startsWith(tag))
                return lines[i].mid(tag.size(), lines[i].size() - tag.size() - 1);
        }
        return {};
    }
    static QByteArray loginOnDisk(const QByteArray &title) { return fieldOnDisk(title, "<Login="); }
    static QByteArray passwordOnDisk(const QByteArray &title)
    {
        return fieldOnDisk(title, "<Password=");
    }
};

QTEST_MAIN(TestSyncMerge)
#include "tst_syncmerge.moc"
