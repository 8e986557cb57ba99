/*
 * Drives a main window over an Info.trm in the current folder, rewrites that file from outside
 * with writeAsOutsider(), and compares tree, tables, panel, backups and dialogs with what should
 * follow. The cases move from an idle window through open edits and dialogs to saves that meet a
 * newer file, half-written files, and files found beside Info.trm at start. A dialog's answer is
 * scripted in platform.dialogs before the action that opens it. The window notices a rewrite only
 * while events run, so effects are awaited with the QTRY_ macros, and things that must not happen
 * get a fixed qWait() first.
 */
#include "store/leftovers.h"
#include "store/merge.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "syncwindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Two writers of one data folder: the window and another program (a sync tool bringing another
// computer's version). Changes from elsewhere are shown when nothing is pending, never
// overwritten unseen, and a version that cannot be read yet is left alone.

Q_DECLARE_METATYPE(OutsideWrite)
Q_DECLARE_METATYPE(OutsideChanges::State)

namespace
{
const QString InfoFile = QStringLiteral("Info.trm");
const QString ChangeAnyway = QStringLiteral("Change the info anyway?");
const QString DeleteItem = QStringLiteral("Delete this item?");

// Captions in the form shown() gives them: a group's name as it is, its items below it with two
// leading spaces. Against ShownHere this version has New mail at the top of Mail and the group
// Games at the end. Books looks the same in both lists, so its changed password has to be checked
// separately.
const QStringList ShownElsewhere{"Mail",  "  New mail", "  Home mail", "  Work mail",
                                 "Shops", "  Books",    "Games"};
const QStringList ShownHere{"Mail", "  Home mail", "  Work mail", "Shops", "  Books"};

// The field of the item of that title in the file on disk, by its tag ("<Login=").
QByteArray onDisk(const QByteArray &title, const QByteArray &tag)
{
    // Reads the file afresh on each call, so a result tells what was saved, not what the window
    // holds.
    const QByteArrayList lines = unscrambledLines(readAllOf(InfoFile));
    // The first item with this title wins, whatever its group, so the fixtures need distinct
    // titles for the fields asked for here.
    const qsizetype at = lines.indexOf("<Title=" + title + ">");
    if (at < 0)
        return {};
    // Looks at the four lines after the title at most, which hold login, password, URL and the
    // opening of the description. The limit keeps a missing field from being answered with the
    // next item's.
    for (qsizetype i = at + 1; i < lines.size() && i < at + 5; ++i) {
        // The value lies between the tag and the closing bracket: "<Login=mine>" has 12 characters
        // and the tag 7, so mid(7, 4) gives "mine".
        if (lines[i].startsWith(tag))
            return lines[i].mid(tag.size(), lines[i].size() - tag.size() - 1);
    }
    // A missing title, a missing tag and an empty value all come back empty. A test for emptiness
    // alone cannot tell them apart.
    return {};
}

QStringList backups()
{
    // Sorted by name, so that the tests can compare with an exact list. An unexpected backup then
    // fails a test just as a missing one does.
    return QDir().entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

void search(const MainWindow &m, const QString &keyword)
{
    m.ui().cbSchTitle->setChecked(true);
    m.ui().edtKeyword->setText(keyword);
    click(m.ui().btnSearch);
}

// Keys the panel's login name into an item in edit mode.
void typeLogin(const MainWindow &m, QTreeWidgetItem *item, const QString &login)
{
    // The item must be selected before edit mode is entered. The text is left uncommitted in the
    // edit box; the caller decides how the edit ends.
    m.select(item);
    click(m.ui().cbModify);
    retype(m.ui().edtLogin, login);
}

// The one message of a save that met Books changed differently on the other computer.
void expectBooksCollided(MainWindow &m, const QString &backup)
{
    // Call this before the click that saves, since the message comes up during the save. The
    // backup's name is part of the text, so the caller must know which number is the next free
    // one.
    m.platform.dialogs.expectMessage(backupNotice(collisionsNotice({{"Shops", "Books"}}), backup));
}

using Action = std::function<void(MainWindow &)>;
} // namespace

// Lets QTest keep an Action in a data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestSync : public QObject
{
    Q_OBJECT

private slots:
    // --- idle: shown at once ---

    void rewriteWhileIdleIsShown_data()
    {
        // Both ways of writing are tried because they look different to a file watcher: a rename
        // puts another file under the name, while a rewrite in place changes the same file.
        QTest::addColumn<OutsideWrite>("how");
        QTest::newRow("new file renamed over it") << OutsideWrite::ThenRename;
        QTest::newRow("rewritten in place") << OutsideWrite::InPlace;
    }
    void rewriteWhileIdleIsShown()
    {
        QFETCH(OutsideWrite, how);
        MainWindow m;
        // Created before the write, so that the count covers each check the write sets off.
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        m.select(m.item(0, 0));
        search(m, "mail");
        QCOMPARE(m.window->hitCount(), 2);

        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), how));
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked[0][0].value<OutsideChanges::State>(), OutsideChanges::State::Newer);

        // The tables count from 1 and follow the file's order: New mail, Home mail, Work mail,
        // Books. Books has therefore moved from 3 to 4.
        QCOMPARE(m.tables().ItemCount, 4);
        QCOMPARE(m.tables().GroupCount, 3);
        QCOMPARE(m.tables().Items[4].Password, "changed elsewhere");
        QCOMPARE(m.tables().Items[4].NodeKey, 100);
        // The selected item is kept by its title, at its new place.
        QCOMPARE(selected(m), m.item(0, 1));
        QCOMPARE(m.ui().lblLogin->text(), "me@home");
        // The search's hits named items of the old tables.
        QCOMPARE(m.window->hitCount(), 0);
        QCOMPARE(m.window->hitCursor(), -1);
        QVERIFY(m.ui().lblResult->text().isEmpty());
        QVERIFY(!m.ui().btnNext->isEnabled());
        // Nothing is saved.
        QCOMPARE(readAllOf(InfoFile), elsewhere());
        QCOMPARE(backups(), QStringList());

        // And the next outside change is seen too.
        QVERIFY(writeAsOutsider(InfoFile, scrambledFixture("two-groups.txt"), how));
        // Goes back to the first version, where New mail is gone and Home mail is the first item
        // of its group again. This would fail if the window stopped watching after one reload.
        QTRY_COMPARE(shown(m), ShownHere);
        QCOMPARE(selected(m), m.item(0, 0));
    }

    void selectionAfterAReload_data()
    {
        // Group and item are positions in the tree before the reload. The rows show the order of
        // preference afterwards: the same title in the same group, then the group itself, then
        // nothing.
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item"); // -1: the group node
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QString>("expected"); // the caption selected after, empty for none
        const QByteArray head = "Tresmora Info File\n100\n";
        const QByteArray books = "<Title=Books>\n<Login=reader>\n<Password=pages>\n<URL=>\n"
                                 "<Dscp>\n</Dscp>\n";
        const QByteArray work = "<Title=Work mail>\n<Login=me@work>\n<Password=pw>\n<URL=>\n"
                                "<Dscp>\n</Dscp>\n";
        QTest::newRow("item moved within its group")
            << 0 << 1 << fixture("two-groups-elsewhere.txt") << "Work mail";
        QTest::newRow("item gone: its group")
            << 0 << 1 << head + "<Group=Mail>\n</Group>\n<Group=Shops>\n" + books + "</Group>\n"
            << "Mail";
        // Work mail still exists here, but under Shops. The selection does not follow it there and
        // falls back to Mail, so a title counts only within its group.
        QTest::newRow("item now in another group: its group")
            << 0 << 1 << head + "<Group=Mail>\n</Group>\n<Group=Shops>\n" + work + "</Group>\n"
            << "Mail";
        QTest::newRow("group gone: nothing")
            << 0 << 0 << head + "<Group=Shops>\n" + books + "</Group>\n"
            << "";
        QTest::newRow("group kept") << 1 << -1 << fixture("two-groups-elsewhere.txt") << "Shops";
    }
    void selectionAfterAReload()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        QFETCH(QByteArray, theirs);
        QFETCH(QString, expected);
        MainWindow m;
        m.select(item < 0 ? m.group(group) : m.item(group, item));
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        QVERIFY(writeAsOutsider(InfoFile, scrambledLines(theirs), OutsideWrite::ThenRename));
        // Waits for the signal rather than for the tree, as the rows end in different trees. The
        // selection is compared right after it, so the reload has to be done by the time the
        // signal has been handled.
        QTRY_COMPARE(checked.size(), 1);
        // Returns here because the checks below dereference the selected node.
        if (expected.isEmpty()) {
            QCOMPARE(selected(m), nullptr);
            QVERIFY(m.ui().lblLogin->text().isEmpty());
            return;
        }
        QVERIFY(selected(m));
        QCOMPARE(selected(m)->text(0), expected);
        // The panel shows what is selected now, and the commands fit it.
        const bool isItem = selected(m)->parent() != nullptr;
        QCOMPARE(m.ui().btnDelItem->isEnabled(), isItem);
        QCOMPARE(m.ui().btnAddItem->isEnabled(), !isItem);
        if (!isItem)
            QVERIFY(m.ui().lblLogin->text().isEmpty());
    }

    void openGroupsStayOpen()
    {
        MainWindow m;
        // The two groups get opposite states, so a reload that opened or closed all of them would
        // be noticed. Games, which the window has not seen before, comes in closed.
        m.group(1)->setExpanded(true);
        m.group(0)->setExpanded(false);
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QVERIFY(!m.group(0)->isExpanded());
        QVERIFY(m.group(1)->isExpanded());
        QVERIFY(!m.group(2)->isExpanded());
    }

    // Our own saves are not taken for another writer's.
    void ownSaveIsNotReloaded()
    {
        MainWindow m;
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        QTreeWidgetItem *books = m.item(1, 0);
        typeLogin(m, books, "mine");
        click(m.ui().btnChg);
        QCOMPARE(onDisk("Books", "<Login="), "mine");
        // Something that must not happen cannot be polled for, so the window gets a second of
        // running events in which to take its own save for a foreign one.
        QTest::qWait(1000);
        QCOMPARE(checked.size(), 0);
        // The same node pointer as before the save: the tree was not rebuilt.
        QCOMPARE(m.item(1, 0), books);
        QCOMPARE(m.ui().edtLogin->text(), "mine");
    }

    // --- something pending: shown when it ends ---

    void editModeHoldsTheReloadBack_data()
    {
        // Each row ends the edit its own way and scripts the question first where one comes. The
        // edit is to Home mail and the other computer's to Books, so they do not collide and both
        // survive, except in the row where the user takes the edit back.
        QTest::addColumn<Action>("end");
        QTest::addColumn<QByteArray>("homeLogin"); // in the file after
        QTest::addColumn<QString>("selectedAfter");
        QTest::newRow("commit with the button")
            << Action([](MainWindow &m) { click(m.ui().btnChg); }) << QByteArray("typed")
            << "Home mail";
        QTest::newRow("commit by selecting another item")
            << Action([](MainWindow &m) { m.select(m.item(1, 0)); }) << QByteArray("typed")
            << "Books";
        QTest::newRow("commit on leaving edit mode") << Action([](MainWindow &m) {
            m.platform.dialogs.expectConfirm(ChangeAnyway, true);
            click(m.ui().cbModify);
        }) << QByteArray("typed") << "Home mail";
        QTest::newRow("revert on leaving edit mode") << Action([](MainWindow &m) {
            m.platform.dialogs.expectConfirm(ChangeAnyway, false);
            click(m.ui().cbModify);
        }) << QByteArray("me@home") << "Home mail";
    }
    void editModeHoldsTheReloadBack()
    {
        QFETCH(Action, end);
        QFETCH(QByteArray, homeLogin);
        QFETCH(QString, selectedAfter);
        MainWindow m;
        typeLogin(m, m.item(0, 0), "typed");

        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        // The window must have noticed the rewrite before the edit ends. Without this wait the row
        // could test a save that meets an unnoticed change, which is rewriteJustBeforeASave()'s
        // case.
        QTRY_VERIFY(m.window->reloadWaiting());
        QCOMPARE(shown(m), ShownHere);
        QCOMPARE(m.ui().edtLogin->text(), "typed");
        // The typed login is only in the edit box so far; the tables keep the old value until the
        // edit is committed.
        QCOMPARE(m.tables().Items[1].Login, "me@home");

        end(m);
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QVERIFY(!m.window->reloadWaiting());
        QCOMPARE(selected(m)->text(0), selectedAfter);
        // Both changes are in the file and in the window; nothing needed keeping aside.
        QCOMPARE(onDisk("Home mail", "<Login="), homeLogin);
        QCOMPARE(onDisk("Books", "<Password="), "changed elsewhere");
        // New mail now holds place 1, so Home mail is looked up at 2, not at 1 as before the
        // reload.
        QCOMPARE(m.tables().Items[2].Title, "Home mail");
        QCOMPARE(m.tables().Items[2].Login, homeLogin);
        QCOMPARE(backups(), QStringList());
    }

    void editModeWithoutAChangeHoldsNothingBack()
    {
        MainWindow m;
        m.select(m.item(1, 0));
        click(m.ui().cbModify);
        // setChecked() emits no clicked(), so cbShowPwClick() is called directly. The password has
        // to be visible for the comparison of edtPw below.
        m.ui().cbShowPw->setChecked(true);
        m.window->cbShowPwClick();
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QVERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.ui().edtPw->text(), "changed elsewhere");
        QCOMPARE(readAllOf(InfoFile), elsewhere());
    }

    // The same item changed on both sides: ours is saved, theirs kept, and the user told; the
    // rest of the other computer's changes are merged.
    void editOfAnItemChangedElsewhere()
    {
        MainWindow m;
        typeLogin(m, m.item(1, 0), "typed");
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        QTRY_VERIFY(m.window->reloadWaiting());
        // Scripted only now, after the reload is known to be waiting: the collision is reported by
        // the save, not by the arrival of the file.
        expectBooksCollided(m, QStringLiteral("Info.trm.1.bak"));
        click(m.ui().btnChg);
        QCOMPARE(readAllOf("Info.trm.1.bak"), elsewhere());
        QCOMPARE(onDisk("Books", "<Login="), "typed");
        // Items are merged whole, not field by field. Here only the login was changed and there
        // only the password, yet the file gets this side's old password "pages" along with
        // "typed"; "changed elsewhere" remains in the backup alone.
        QCOMPARE(onDisk("Books", "<Password="), "pages");
        QTRY_VERIFY(!m.window->reloadWaiting());
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QCOMPARE(selected(m)->text(0), "Books");
        QCOMPARE(m.ui().edtLogin->text(), "typed");
    }

    void inPlaceEditHoldsTheReloadBack()
    {
        MainWindow m;
        QTreeWidgetItem *books = m.item(1, 0);
        m.select(books);
        QTest::keyClick(&m.tree(), Qt::Key_F2);
        // Itself shows that F2 opened an editor: itemWidget() gives null when the node has none.
        QPointer<QWidget> editor = m.tree().itemWidget(books, 0);
        QVERIFY(editor);
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        QTRY_VERIFY(m.window->reloadWaiting());
        QCOMPARE(shown(m), ShownHere);
        // Escape ends the edit without a new name, so there is nothing to save or merge and the
        // waiting reload can go ahead.
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QCOMPARE(selected(m)->text(0), "Books");
    }

    void addItemDialogHoldsTheReloadBack()
    {
        MainWindow m;
        m.select(m.group(1));
        {
            // Has to be in place before the click, which does not return while the modal dialog is
            // open. The lambda runs inside that time, and its reject() closes the dialog and lets
            // the click finish.
            ModalAnswer answer([&m](QWidget *dialog) {
                QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
                QTRY_VERIFY(m.window->reloadWaiting());
                QCOMPARE(shown(m), ShownHere);
                qobject_cast<QDialog *>(dialog)->reject();
            });
            click(m.ui().btnAddItem);
        }
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QCOMPARE(selected(m)->text(0), "Shops");
    }

    // --- a save that meets another writer's version ---

    void rewriteJustBeforeASave_data()
    {
        QTest::addColumn<Action>("save");
        // The captions expected after the save: the other computer's tree with this row's one
        // change applied to it.
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<bool>("collided");
        QTest::newRow("deleting an item") << Action([](MainWindow &m) {
            m.select(m.item(0, 1));
            m.platform.dialogs.expectConfirm(DeleteItem, true);
            click(m.ui().btnDelItem);
        }) << QStringList{"Mail", "  New mail", "  Home mail", "Shops", "  Books", "Games"}
                                          << false;
        QTest::newRow("naming a new group") << Action([](MainWindow &m) {
            click(m.ui().btnAddGrp);
            // The window still shows its two old groups, so the new node is at position 2. After
            // the merge Travel stands behind Games, at 3.
            QTreeWidgetItem *node = m.group(2);
            QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(m.tree().itemWidget(node, 0));
            QVERIFY(editor);
            QTest::keyClicks(editor, "Travel");
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor goes away once the name is taken; the QPointer turns null at that moment.
            QTRY_VERIFY(editor.isNull());
        }) << ShownElsewhere + QStringList{"Travel"}
                                            << false;
        QTest::newRow("editing an item changed there too") << Action([](MainWindow &m) {
            typeLogin(m, m.item(1, 0), "typed");
            // Number 2, because the test puts a file under number 1 before it runs the row's
            // action.
            expectBooksCollided(m, QStringLiteral("Info.trm.2.bak"));
            click(m.ui().btnChg);
        }) << ShownElsewhere << true;
    }
    void rewriteJustBeforeASave()
    {
        QFETCH(Action, save);
        QFETCH(QStringList, merged);
        QFETCH(bool, collided);
        MainWindow m;
        // Takes the first backup name, to show that a collision uses the next free number and does
        // not overwrite an older backup.
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::ThenRename));
        // Before the window has had a chance to notice.
        save(m);
        // A failed QVERIFY inside the row's lambda returns from the lambda only, so the test has
        // to stop itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(readAllOf("Info.trm.1.bak"), QByteArray("an earlier backup"));
        // The window shows the merged version, and goes on with it: nothing more is kept.
        QTRY_COMPARE(shown(m), merged);
        QVERIFY(!m.window->reloadWaiting());
        // Time for a second, unwanted reload or merge, which could change the tree or add a
        // backup.
        QTest::qWait(800);
        QCOMPARE(shown(m), merged);
        if (collided)
            QCOMPARE(readAllOf("Info.trm.2.bak"), elsewhere());
        // Only a collision leaves a new backup. Changes that merge cleanly leave just the one that
        // was there before.
        const QStringList kept = collided ? QStringList{"Info.trm.1.bak", "Info.trm.2.bak"}
                                          : QStringList{"Info.trm.1.bak"};
        QCOMPARE(backups(), kept);
        QCOMPARE(onDisk("New mail", "<Login="), "me@new");
    }

    // --- a version that cannot be read yet ---

    void halfWrittenFileIsLeftAlone()
    {
        MainWindow m;
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        m.select(m.item(0, 1));
        // Cut in the middle of the scrambled bytes, as a reader would find the file while a slow
        // writer is still at work.
        const QByteArray half = elsewhere().left(elsewhere().size() / 2);
        QVERIFY(writeAsOutsider(InfoFile, half, OutsideWrite::InPlace));
        QTRY_COMPARE(checked.size(), 1);
        QCOMPARE(checked[0][0].value<OutsideChanges::State>(), OutsideChanges::State::NotReadable);
        QCOMPARE(shown(m), ShownHere);
        QCOMPARE(selected(m), m.item(0, 1));
        // The window must not write its own tables over the unreadable file, since the other
        // writer has yet to finish it.
        QCOMPARE(readAllOf(InfoFile), half);

        // The rest arrives: that change is shown.
        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::InPlace));
        QTRY_COMPARE(shown(m), ShownElsewhere);
        QCOMPARE(selected(m)->text(0), "Work mail");
        QCOMPARE(backups(), QStringList());
    }

    // A change made meanwhile waits in the window and is put into the file once it is complete.
    void changeMadeWhileTheFileIsHalfWritten()
    {
        MainWindow m;
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        const QByteArray half = elsewhere().left(elsewhere().size() / 2);
        QVERIFY(writeAsOutsider(InfoFile, half, OutsideWrite::InPlace));
        QTRY_COMPARE(checked.size(), 1);

        m.select(m.item(0, 1));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        // The question comes first, then the notice that the deletion could not be saved. Both
        // have to be scripted before the click.
        m.platform.dialogs.expectMessage(RecordText::NotSavedChangedUnreadable());
        click(m.ui().btnDelItem);
        // The window applies the deletion at once, though the file does not have it yet.
        const QStringList ours{"Mail", "  Home mail", "Shops", "  Books"};
        QCOMPARE(shown(m), ours);
        QCOMPARE(readAllOf(InfoFile), half);

        QVERIFY(writeAsOutsider(InfoFile, elsewhere(), OutsideWrite::InPlace));
        // The deletion is replayed on the completed version: Work mail goes, while New mail, Games
        // and the new password of Books come in. No backup is needed, as the other computer did
        // not touch Work mail.
        const QStringList merged{"Mail", "  New mail", "  Home mail", "Shops", "  Books", "Games"};
        QTRY_COMPARE(shown(m), merged);
        QVERIFY(onDisk("Work mail", "<Login=").isEmpty());
        QCOMPARE(onDisk("Home mail", "<Login="), "me@home");
        QCOMPARE(onDisk("New mail", "<Login="), "me@new");
        QCOMPARE(onDisk("Books", "<Password="), "changed elsewhere");
        QCOMPARE(backups(), QStringList());
    }

    void changeStillUnsavedIsKeptOnClosing()
    {
        MainWindow m;
        QSignalSpy checked(m.window.get(), &TfrmMain::recordFileChecked);
        const QByteArray half = elsewhere().left(elsewhere().size() / 2);
        QVERIFY(writeAsOutsider(InfoFile, half, OutsideWrite::InPlace));
        QTRY_COMPARE(checked.size(), 1);
        m.select(m.item(0, 1));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        m.platform.dialogs.expectMessage(RecordText::NotSavedChangedUnreadable());
        click(m.ui().btnDelItem);

        // With no backup in the folder yet the number is 1. The message has to be expected before
        // close(), which brings it up.
        m.platform.dialogs.expectMessage(RecordText::UnsavedKept().arg("Info.trm.1.bak"));
        m.window->close();
        QCOMPARE(readAllOf(InfoFile), half);
        // The backup holds the window's tables, not the file's half: Home mail is there, and Work
        // mail is missing because it was deleted in the window.
        const QByteArrayList kept = unscrambledLines(readAllOf("Info.trm.1.bak"));
        QVERIFY(kept.contains("<Title=Home mail>"));
        QVERIFY(!kept.contains("<Title=Work mail>"));
    }

    // --- conflict copies ---

    // Copies that cannot be read are named, in one box; a readable one is offered for merging
    // (tst_syncmerge).
    void conflictCopiesAreNamedAtStart_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("none") << QStringList{"Info.trm.1.bak", "Manual.htm"} << QStringList();
        QTest::newRow("one") << QStringList{"Info.sync-conflict-20240102-101010-ABCDEFG.trm"}
                             << QStringList{"Info.sync-conflict-20240102-101010-ABCDEFG.trm"};
        // Only copies of Info.trm count: the backup and the copy of user.dat are passed over. The
        // two that remain are listed in name order, where the space after "Info" sorts before the
        // dot.
        QTest::newRow("two among others")
            << QStringList{"Info.trm.1.bak", "Info (conflicted copy 2024-01-02 101010).trm",
                           "user.sync-conflict-20240102-101010-ABCDEFG.dat",
                           "Info.sync-conflict-20240102-101010-ABCDEFG.trm"}
            << QStringList{"Info (conflicted copy 2024-01-02 101010).trm",
                           "Info.sync-conflict-20240102-101010-ABCDEFG.trm"};
    }
    void conflictCopiesAreNamedAtStart()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, named);
        TestDir dir;
        FakePlatform platform;
        QVERIFY(writeAllTo(InfoFile, scrambledFixture("two-groups.txt")));
        // The contents are no record file on purpose, as a readable copy would be offered for
        // merging and bring other boxes.
        for (const QString &name : files)
            QVERIFY(writeAllTo(name, "not a record file"));
        WriteEntryPassword(MainWindow::Password.toUtf8());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                     MainWindow::Password);
        if (!named.isEmpty()) {
            QStringList quoted;
            for (const QString &name : named)
                quoted << u'"' + name + u'"';
            platform.dialogs.expectMessage(
                QStringLiteral("A file-sync program has left copies of Info File beside it, made "
                               "when it was changed on two computers at once:\n\n%1\n\nTresmora "
                               "goes on with \"Info.trm\" and does not read the copies. The "
                               "Manual says how to look into them.")
                    .arg(quoted.join(u'\n')));
        }
        // The constructor asks for the entry password and names the copies, so the files and both
        // expectations must be ready before it. Nothing may be left pending right after it.
        TfrmMain window(Platform{platform.dialogs, platform.shell, platform.clipboard,
                                 platform.taskbar, platform.settings});
        QCOMPARE(platform.dialogs.pending(), 0);
        QCOMPARE(window.tables().ItemCount, 3);
        // Each is named once a run; one arriving later is named as soon as it is there.
        platform.dialogs.expectMessage(
            QStringLiteral("A file-sync program has left copies of Info File beside it, made when "
                           "it was changed on two computers at once:\n\n"
                           "\"Info.sync-conflict-20240303-101010-ABCDEFG.trm\"\n\nTresmora goes "
                           "on with \"Info.trm\" and does not read the copies. The Manual says "
                           "how to look into them."));
        QVERIFY(writeAllTo("Info.sync-conflict-20240303-101010-ABCDEFG.trm", "damaged"));
        QTRY_COMPARE(platform.dialogs.pending(), 0);
        // Leaves time for a repeated box, which would come without an expectation.
        QTest::qWait(600);
    }

    // Another computer's version left at start by a save cut short is kept as a backup, and the
    // user is told once the window stands where it is and why.
    void keptLeftoversAreNamedOnce_data()
    {
        QTest::addColumn<QStringList>("leftovers");
        QTest::addColumn<QString>("told"); // empty: nothing
        // The placeholder stays open in the row's text, because the folder is known only once the
        // test has made it. The test fills it in with arg().
        const QString folder = QStringLiteral("\"%1\"");
        // A leftover of user.dat alone is no reason for a message; only those of Info.trm are kept
        // and named.
        QTest::newRow("none") << QStringList{"user.dat.Zz0000"} << QString();
        QTest::newRow("one")
            << QStringList{"Info.trm.Ab12Cd", "user.dat.Zz0000"}
            << QStringLiteral("A save of Info File was cut short here (Tresmora or the computer "
                              "stopped) just after another computer's version of it had arrived. "
                              "That version may hold changes Info File lacks: it is kept as "
                              "\"Info.trm.2.bak\" in ") +
                   folder + QStringLiteral(". Rename it Info.trm to open it.");
        // The numbers start at 2 because the test writes Info.trm.1.bak first. Two leftovers take
        // 2 and 3.
        QTest::newRow("two")
            << QStringList{"Info.trm.Ab12Cd", "Info.trm.Xy34Zw"}
            << QStringLiteral("Saves of Info File were cut short here (Tresmora or the computer "
                              "stopped) just after another computer's versions of it had "
                              "arrived. Those versions may hold changes Info File lacks: they are "
                              "kept as \"Info.trm.2.bak\", \"Info.trm.3.bak\" in ") +
                   folder + QStringLiteral(". Rename one Info.trm to open it.");
    }
    void keptLeftoversAreNamedOnce()
    {
        QFETCH(QStringList, leftovers);
        QFETCH(QString, told);
        TestDir dir;
        FakePlatform platform;
        QVERIFY(writeAllTo(InfoFile, scrambledFixture("two-groups.txt")));
        QVERIFY(writeAllTo("Info.trm.1.bak", "an earlier backup"));
        for (const QString &name : leftovers)
            QVERIFY(writeAllTo(name, scrambledFixture("items-three.txt")));
        // As the program's start does, before the window.
        QStringList kept;
        // Receives in "kept" the leftovers that became backups, to be handed to
        // nameKeptLeftovers() once the window is shown.
        removeAtomicWriteLeftovers(QDir::currentPath(), {"Info.trm", "user.dat"}, &kept);
        WriteEntryPassword(MainWindow::Password.toUtf8());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                     MainWindow::Password);
        TfrmMain window(Platform{platform.dialogs, platform.shell, platform.clipboard,
                                 platform.taskbar, platform.settings});
        window.show();
        QCOMPARE(platform.dialogs.pending(), 0);
        if (!told.isEmpty())
            platform.dialogs.expectMessage(told.arg(QDir::toNativeSeparators(QDir::currentPath())));
        window.nameKeptLeftovers(kept, QDir::currentPath());
        QTRY_COMPARE(platform.dialogs.pending(), 0);
        // Told once: nothing more comes of it.
        QTest::qWait(300);
        // Both wordings, for one and for several leftovers, contain "cut short", so the log is
        // searched for that.
        QCOMPARE(platform.dialogs.log().filter(QStringLiteral("cut short")).size(),
                 told.isEmpty() ? 0 : 1);
        // Each kept leftover must be in its backup byte for byte. One leftover checks number 2,
        // two check 2 and 3, and with none the loop does not run, since 2 is above 1.
        for (int n = 2; n <= 1 + int(leftovers.filter("Info.trm.").size()); ++n)
            QCOMPARE(readAllOf(QStringLiteral("Info.trm.%1.bak").arg(n)),
                     scrambledFixture("items-three.txt"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included after it; without that
// the test would not link.
QTEST_MAIN(TestSync)
#include "tst_sync.moc"
