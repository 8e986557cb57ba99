/*
 * Drives the main window through its locks and unlocks and checks what is shown, what is on disk
 * and what comes back. A lock comes from the Lock command, from lockWhenFree or from the idle
 * count; an unlock comes from the Unlock command, the locked page or a request to show the window.
 * The boxes the window will raise are queued on m.platform.dialogs before the action that raises
 * them, since they are answered while that action runs. Real modal dialogs are handled by a
 * ModalAnswer set up beforehand. Tests that call lockWhenFree or wait for the idle count call
 * settle first.
 */
#include "mainwindow.h"

#include "entry/protection.h"
#include "entry/strengthnotice.h"
#include "options/frmOptions.h"
#include "platform/desktopsignals.h"
#include "platform/dialogs.h"
#include "store/protectedfile.h"
#include "support/modalanswer.h"
#include "ui_frmAddItem.h"
#include "ui_frmOptions.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace
{

// Has to be given to setNewKeyCost before mnuProtect is triggered, because turning protection on
// is what makes the new key.
const KeyCost Cheap{1, 8 * 1024};

// Gives object names in menu order. QWidget::actions() also returns disabled and hidden entries,
// so the short list expected while locked means the others were taken out of the menu, not merely
// greyed.
QStringList trayEntries(const MainWindow &m)
{
    QStringList names;
    for (QAction *action : m.window->trayMenu()->actions())
        names << action->objectName();
    return names;
}

// The window's start-up finished: the idle count and the desktop's signals are set up, here
// with no bus at all.
void settle(MainWindow &m)
{
    m.window->setDesktopBuses(DesktopBuses{});
    // Runs what the start-up left queued on the event loop, so that a test goes on from a window
    // at rest.
    QCoreApplication::processEvents();
}

// The same path as the user's Lock command, which can be refused when a pending edit cannot be
// stored. It returns nothing, so a test has to look at locked() to know the outcome.
void lock(MainWindow &m)
{
    m.ui().mnuLock->trigger();
}

// message: the box that follows the entry, if any.
void unlockWith(MainWindow &m, const QString &typed, const QString &message = {})
{
    // Both answers are queued before the trigger, in the order the boxes appear: first the
    // password box, then the message. An empty typed text plays the part of a cancelled box.
    m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
    if (!message.isEmpty())
        m.platform.dialogs.expectMessage(message);
    m.ui().mnuUnlock->trigger();
}

// Leaves the first item of the first group in edit mode with a changed login that is not stored
// yet. An empty login gives an edit that the commit refuses, which several tests rely on.
void startEditing(MainWindow &m, const QString &login)
{
    m.select(m.item(0, 0));
    QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
    m.ui().edtLogin->setText(login);
}

// Keeps whole lines in file order, so first() is the login of item(0, 0), for example
// "<Login=me@home>" before any change. It reads the file and not the window, so it also works
// while the window is locked and shows nothing.
QByteArrayList loginsOnDisk(const MainWindow &m)
{
    QByteArrayList logins;
    for (const QByteArray &line : m.fileLines()) {
        if (line.startsWith("<Login="))
            logins << line;
    }
    return logins;
}

} // namespace

// Locking closes the records and unlocking opens them again from the disk; what holds an
// automatic lock back; the clipboard at a lock; the Options dialog.
class TestLock : public QObject
{
    Q_OBJECT

private slots:
    // The password, a description panel, a keyword and search hits are all on show before the
    // lock; otherwise the checks for emptiness below would pass on a window that never held
    // anything.
    void lockDropsEverythingShown()
    {
        MainWindow m;
        m.window->show();
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbShowPw, Qt::LeftButton);
        m.ui().edtKeyword->setText(QStringLiteral("mail"));
        QTest::mouseClick(m.ui().btnSearch, Qt::LeftButton);
        // edtHide holds the selected item's password, so it has to be emptied by the lock as well
        // as the fields the user sees.
        QCOMPARE(m.ui().edtHide->text(), "s3cret");
        QCOMPARE(m.window->hitCount(), 2);

        // Created just before the lock, so the count of 1 belongs to this lock alone and shows
        // that the change is signalled once.
        QSignalSpy changed(m.window.get(), &TfrmMain::lockChanged);
        lock(m);
        QVERIFY(m.window->locked());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m.tree().topLevelItemCount(), 0);
        for (QLineEdit *edit :
             {m.ui().edtLogin, m.ui().edtPw, m.ui().edtURL, m.ui().edtHide, m.ui().edtKeyword})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (QLabel *label : {m.ui().lblLogin, m.ui().lblPw, m.ui().lblURL, m.ui().lblResult})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(m.ui().memoDscp->toPlainText().isEmpty());
        QCOMPARE(m.window->hitCount(), 0);
        // Hidden to the tray, or, where no tray could bring it back, showing its locked state.
        QVERIFY(m.showsOnlyLocked());
        // Without a tray the window has to stay visible, since nothing else could bring it back.
        // Two forms of the locked state are accepted: the tree not shown within the window, or the
        // whole central widget disabled.
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            QVERIFY(m.window->isVisible());
            QVERIFY(!m.ui().treCntn->isVisibleTo(m.window.get()) ||
                    !m.ui().centralwidget->isEnabled());
        }
    }

    // Where the window stays on screen while locked, its own entry box unlocks it.
    void lockedPageUnlocks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("right password") << MainWindow::Password << true;
        QTest::newRow("wrong password") << "Secret" << false;
    }

    // Uses the entry box on the locked page, so no password box is queued. The item selected first
    // is in the second group, so that finding it again after the unlock cannot be mistaken for a
    // selection that starts at the top.
    void lockedPageUnlocks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        MainWindow m;
        m.window->show();
        m.select(m.item(1, 0));
        lock(m);
        auto *entry = m.lockedPage()->findChild<QLineEdit *>("edtUnlockEntry");
        auto *button = m.lockedPage()->findChild<QPushButton *>("btnUnlock");
        QVERIFY(entry && button);
        QCOMPARE(button->text(), "Unlock");
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        QTest::keyClicks(entry, typed);
        if (!unlocks) {
            // Queued before Return is pressed because the message is raised while the key is
            // handled. A refused password must also be wiped from the box, and the window stays
            // locked.
            m.platform.dialogs.expectMessage(StartupText::Incorrect());
            QTest::keyClick(entry, Qt::Key_Return);
            QVERIFY(m.window->locked());
            QVERIFY(entry->text().isEmpty());
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!m.window->locked());
        QVERIFY(entry->text().isEmpty());
        QVERIFY(!m.lockedPage()->isVisible());
        // The tree was emptied by the lock and filled again by the unlock, so the item is looked
        // up anew; a node pointer kept from before the lock would not do.
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }

    // user.dat gone while locked: no password can be checked, and the unlock says why once,
    // rather than "cannot read" at every try; the user may stay locked or end.
    void unlockWithoutTheEntryFile_data()
    {
        // The number does two jobs: it is the index of the chosen button, and the count of closed
        // signals expected. Index 0 stays locked with 0 signals, index 1 exits with 1.
        QTest::addColumn<int>("answer");
        QTest::newRow("stay locked") << 0;
        QTest::newRow("exit") << 1;
    }

    void unlockWithoutTheEntryFile()
    {
        QFETCH(int, answer);
        MainWindow m;
        lock(m);
        // Removed only after the lock, because the window's own start needs the password to have
        // been checked already.
        QVERIFY(QFile::remove(QStringLiteral("user.dat")));
        m.platform.dialogs.clearLog();
        m.platform.dialogs.expectChoice(
            StartupText::NoEntryFile(), {StartupText::StayLocked(), StartupText::ExitTresmora()}, answer);
        QSignalSpy closed(m.window.get(), &TfrmMain::closed);
        m.ui().mnuUnlock->trigger();
        // A single entry in the log means that only the choice was shown: no password box came
        // before it and no message after it.
        QCOMPARE(m.platform.dialogs.log().size(), 1);
        QVERIFY(m.window->locked());
        QCOMPARE(closed.size(), answer);
    }

    void whileLockedOnlyUnlockAndExitAreOffered()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        lock(m);
        // Three entries are left, against eight after the unlock. The order counts too, as the
        // lists are compared element by element.
        QCOMPARE(trayEntries(m), (QStringList{"mnuUnlock", "N4", "mnuExitApp"}));
        QCOMPARE(m.ui().mnuUnlock->text(), "Unlock");
        QVERIFY(m.ui().mnuUnlock->isEnabled());
        QVERIFY(m.ui().mnuExitApp->isEnabled());
        // Disabled and not only absent from the tray menu: these actions also sit in the menu bar
        // or have shortcuts, and would otherwise still work on records that are closed.
        for (QAction *a : {m.ui().mnuLock, m.ui().mnuCopyPw, m.ui().mnuCopyLogin, m.ui().mnuGoURL,
                           m.ui().mnuShowApp, m.ui().mnuChgPw, m.ui().mnuProtect, m.ui().mnuImport,
                           m.ui().mnuImportPreview, m.ui().mnuExport, m.ui().mnuOptions,
                           m.ui().mnuAddGrp, m.ui().mnuPwCopy})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!m.ui().centralwidget->isEnabled());
        QCOMPARE(m.window->trayIcon()->toolTip(), "Tresmora (locked)");

        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.window->locked());
        QCOMPARE(trayEntries(m), (QStringList{"mnuShowApp", "N2", "mnuCopyLogin", "mnuCopyPw",
                                              "mnuGoURL", "N3", "mnuLock", "mnuExitApp"}));
        QCOMPARE(m.window->trayIcon()->toolTip(), "Tresmora");
        QVERIFY(m.ui().centralwidget->isEnabled());
        for (QAction *a : {m.ui().mnuLock, m.ui().mnuCopyPw, m.ui().mnuChgPw, m.ui().mnuOptions})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!m.ui().mnuUnlock->isEnabled());
    }

    // The second column is the full dialog log in order. A wrong password gives the box, a beep
    // and the message; a cancelled box gives the box alone, so an empty answer is not treated as a
    // wrong password.
    void unlockRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("wrong password") << "Secret"
                                        << QStringList{"input: Tresmora: Input Entry Password",
                                                       "beep", "message: Entry Password Incorrect"};
        QTest::newRow("cancelled") << "" << QStringList{"input: Tresmora: Input Entry Password"};
    }

    void unlockRefused()
    {
        QFETCH(QString, typed);
        MainWindow m;
        lock(m);
        m.platform.dialogs.clearLog();
        unlockWith(m, typed, typed.isEmpty() ? QString() : StartupText::Incorrect());
        QTEST(m.platform.dialogs.log(), "shown");
        QVERIFY(m.window->locked());
        // A refused unlock must not end the program: the window stays locked, with an empty tree,
        // ready for another try.
        QVERIFY(!m.window->closing());
        QCOMPARE(m.tree().topLevelItemCount(), 0);
        // Asking again works as the first time.
        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.window->locked());
        QCOMPARE(m.tree().topLevelItemCount(), 2);
    }

    // The two groups are put in opposite states, one collapsed and one expanded with an item
    // selected, so that an unlock which expanded or collapsed both would fail.
    void unlockShowsWhereTheUserWas()
    {
        MainWindow m;
        m.group(1)->setExpanded(true);
        m.select(m.item(1, 0));
        m.group(0)->setExpanded(false);
        lock(m);
        unlockWith(m, MainWindow::Password);
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
        QCOMPARE(m.ui().lblLogin->text(), "reader");
        QCOMPARE(m.ui().edtHide->text(), "pages");
        QVERIFY(!m.group(0)->isExpanded());
        QVERIFY(m.group(1)->isExpanded());
        QVERIFY(m.window->isVisible());
        QVERIFY(!m.window->isMinimized());
    }

    // A version synced in while locked is what the unlock shows.
    void unlockReadsTheFileAgain()
    {
        MainWindow m;
        m.select(m.item(0, 1));
        lock(m);
        QVERIFY(writeAllTo(QStringLiteral("Info.trm"),
                           scrambledLines("Tresmora Info File\n100\n<Group=Mail>\n"
                                          "<Title=Work mail>\n<Login=new@work>\n"
                                          "<Password=changed>\n<URL=>\n<Dscp>\n</Dscp>\n"
                                          "</Group>\n")));
        unlockWith(m, MainWindow::Password);
        // The second item of the first group was selected before the lock. The new file holds one
        // item, so the selection now lands on item(0, 0), and the login and password shown are the
        // file's, not those read earlier.
        QCOMPARE(m.tree().topLevelItemCount(), 1);
        QCOMPARE(m.tables().ItemCount, 1);
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QCOMPARE(m.ui().lblLogin->text(), "new@work");
        QCOMPARE(m.ui().edtHide->text(), "changed");
    }

    void protectedFileUnlocksWithItsKey()
    {
        MainWindow m;
        m.window->setNewKeyCost(Cheap);
        // Turning protection on asks twice, first to confirm and then for the entry password, so
        // both answers are queued before the trigger.
        m.platform.dialogs.expectConfirm(strengthNoticeFor() + ProtectionText::ExplainOn(), true);
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.ui().mnuProtect->trigger();
        QVERIFY(m.ui().mnuProtect->isChecked());
        lock(m);

        unlockWith(m, QStringLiteral("wrong"), StartupText::Incorrect());
        QVERIFY(m.window->locked());
        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.window->locked());
        QVERIFY(m.ui().mnuProtect->isChecked());
        // All three items of the fixture are back, so the file was opened with the key and read
        // whole.
        QCOMPARE(m.tables().ItemCount, 3);
        // Saves go on sealed under the key made again.
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        m.ui().edtLogin->setText(QStringLiteral("after@unlock"));
        QTest::mouseClick(m.ui().btnChg, Qt::LeftButton);
        // Reads the raw bytes instead of fileLines, since the point is the form on disk: the save
        // must still be sealed, and the new login must not be readable in it.
        const QByteArray onDisk = readAllOf(QStringLiteral("Info.trm"));
        QVERIFY(isProtectedFile(onDisk));
        QVERIFY(!onDisk.contains("after@unlock"));
    }

    // A protected folder found plain at the unlock was replaced while locked: the unlock says so
    // before it asks, as a new start does.
    void unlockNamesAFolderNoLongerProtected()
    {
        MainWindow m;
        m.window->setNewKeyCost(Cheap);
        m.platform.dialogs.expectConfirm(strengthNoticeFor() + ProtectionText::ExplainOn(), true);
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.ui().mnuProtect->trigger();
        lock(m);
        QVERIFY(writeAllTo(QStringLiteral("Info.trm"), scrambledFixture("two-groups.txt")));
        // The entry file is replaced together with Info.trm, so the folder is a consistent plain
        // one and the same password opens it. What remains to be seen is the notice and the
        // unticked Protect entry.
        WriteEntryPassword(MainWindow::Password.toUtf8());

        m.platform.dialogs.expectMessage(ProtectionText::NoLongerProtected());
        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.window->locked());
        QVERIFY(!m.ui().mnuProtect->isChecked());
    }

    // Another start while locked asks for the password, as a left press on the icon does.
    void showingTheLockedWindowAsksToUnlock()
    {
        MainWindow m;
        lock(m);
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.window->mnuShowAppClick();
        // Waits with QTRY because the unlock need not be finished when the call returns. Nothing
        // pending afterwards shows that the password box was really asked for.
        QTRY_VERIFY(!m.window->locked());
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }

    // The edit has to be stored before the records are closed. The file is checked while still
    // locked, so the unlock cannot be what wrote it, and edit mode is off afterwards because
    // nothing is left to commit.
    void lockCommandCommitsThePendingEdit()
    {
        MainWindow m;
        startEditing(m, QStringLiteral("me@lock"));
        lock(m);
        QVERIFY(m.window->locked());
        QCOMPARE(loginsOnDisk(m).first(), "<Login=me@lock>");
        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.ui().cbModify->isChecked());
        QCOMPARE(m.ui().lblLogin->text(), "me@lock");
    }

    // An empty login cannot be committed. On the user's own command the lock gives way: the
    // message is shown, the item stays in edit mode and the file keeps the old login. An automatic
    // lock treats the same edit differently, as tested below.
    void refusedCommitRefusesTheLockCommand()
    {
        MainWindow m;
        startEditing(m, QString());
        m.platform.dialogs.expectMessage(
            QStringLiteral("Title and Login Name and Password should not be empty!"));
        lock(m);
        QVERIFY(!m.window->locked());
        QVERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QCOMPARE(loginsOnDisk(m).first(), "<Login=me@home>");
    }

    void automaticLockCommitsACleanEditFirst()
    {
        MainWindow m;
        settle(m);
        startEditing(m, QStringLiteral("me@idle"));
        m.window->lockWhenFree();
        QVERIFY(m.window->locked());
        QCOMPARE(loginsOnDisk(m).first(), "<Login=me@idle>");
        // The log was not cleared, so its one entry is the password box from the window's start.
        // The automatic lock itself raised nothing, as nobody may be there to answer.
        QCOMPARE(m.platform.dialogs.log(), QStringList{"input: Tresmora: Input Entry Password"});
    }

    // What the user typed is never lost to an automatic lock, nor stored half-typed, nor does it
    // hold the lock back: an edit that would be refused is kept (sealed while the files are
    // protected) and comes back into the panel after the unlock.
    void automaticLockKeepsARefusedEdit_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::newRow("plain") << false;
        QTest::newRow("protected") << true;
    }

    void automaticLockKeepsARefusedEdit()
    {
        QFETCH(bool, protect);
        MainWindow m;
        settle(m);
        if (protect) {
            m.window->setNewKeyCost(Cheap);
            m.platform.dialogs.expectConfirm(strengthNoticeFor() + ProtectionText::ExplainOn(), true);
            m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                           MainWindow::Password);
            m.ui().mnuProtect->trigger();
        }
        // The empty login makes the edit one that would be refused, and the typed address below
        // gives it something worth keeping.
        startEditing(m, QString());
        m.ui().edtURL->setText(QStringLiteral("https://typed.example/"));
        // Drops the boxes of the start and of turning protection on, so that an empty log after
        // the lock speaks for the lock alone.
        m.platform.dialogs.clearLog();
        m.window->lockWhenFree();
        QVERIFY(m.window->locked());
        QVERIFY(m.platform.dialogs.log().isEmpty());
        QVERIFY(m.ui().edtURL->text().isEmpty());

        unlockWith(m, MainWindow::Password);
        // The edit may come back only after the unlock has returned, hence the wait. The login has
        // to come back empty, just as it was left, and not filled in from the stored item.
        QTRY_VERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QCOMPARE(m.ui().edtLogin->text(), "");
        QCOMPARE(m.ui().edtURL->text(), "https://typed.example/");
        m.ui().edtLogin->setText(QStringLiteral("me@later"));
        QTest::mouseClick(m.ui().btnChg, Qt::LeftButton);
        // Items is counted from 1, so Items[1] is the node item(0, 0).
        QCOMPARE(m.tables().Items[1].Login, "me@later");
        QCOMPARE(m.tables().Items[1].URL, "https://typed.example/");
    }

    // A name being typed into the tree does not hold the lock back: it is dropped, as Esc drops
    // it.
    void automaticLockDropsANameBeingTyped_data()
    {
        QTest::addColumn<bool>("newGroup");
        QTest::newRow("renaming a group") << false;
        QTest::newRow("naming a new group") << true;
    }

    // Covers a name for an existing group and one for a group not stored yet. The fixture has two
    // groups, so the new one is the third top-level node, group(2).
    void automaticLockDropsANameBeingTyped()
    {
        QFETCH(bool, newGroup);
        MainWindow m;
        m.window->show();
        settle(m);
        QTreeWidgetItem *node = nullptr;
        if (newGroup) {
            QTest::mouseClick(m.ui().btnAddGrp, Qt::LeftButton);
            node = m.group(2);
        } else {
            node = m.group(0);
            m.select(node);
            m.tree().editItem(node);
        }
        // QPointer becomes null when the editor is deleted, which closing it at the lock can do.
        QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(m.tree().itemWidget(node, 0));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Ba"));
        m.window->lockWhenFree();
        QTRY_VERIFY(m.window->locked());
        unlockWith(m, MainWindow::Password);
        // Two groups mean that the half-named new one is gone, and "Mail" means that the typed
        // "Ba" did not become the name of the first.
        QCOMPARE(m.tree().topLevelItemCount(), 2);
        QCOMPARE(m.tree().topLevelItem(0)->text(0), "Mail");
    }

    // Add Item closes at once; what was typed in it comes back in it after the unlock.
    void addItemDialog_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("empty") << false;
        QTest::newRow("typed values: offered again") << true;
    }

    void addItemDialog()
    {
        QFETCH(bool, typed);
        MainWindow m;
        settle(m);
        m.select(m.group(1));
        {
            // The dialog is modal and trigger() returns only once it is closed, so the function
            // that acts on it has to be in place beforehand.
            ModalAnswer answer([&](QWidget *dialog) {
                auto *form = qobject_cast<TfrmAddItem *>(dialog);
                if (typed) {
                    QTest::keyClicks(form->form()->edtTitle, QStringLiteral("Draft"));
                    QTest::keyClicks(form->form()->edtPw, QStringLiteral("half"));
                }
                m.window->lockWhenFree();
                // The dialog must be hidden by the time lockWhenFree returns. The lock itself may
                // be completed later, after the modal call has unwound, which is why it is waited
                // for outside this block.
                QVERIFY(!dialog->isVisible());
            });
            m.ui().mnuAddItem->trigger();
        }
        QTRY_VERIFY(m.window->locked());
        QCOMPARE(m.addItem->form()->edtTitle->text(), "");
        QCOMPARE(m.addItem->form()->edtPw->text(), "");

        if (!typed) {
            unlockWith(m, MainWindow::Password);
            // Gives a dialog that is wrongly offered again time to appear; checked at once, the
            // test could pass too early.
            QTest::qWait(50);
            QVERIFY(!m.addItem->isVisible());
            return;
        }
        // Copied out of the dialog and compared later, because a failing QCOMPARE inside the
        // lambda would only leave the lambda and not the test.
        QString title, password, group;
        {
            ModalAnswer answer([&](QWidget *dialog) {
                auto *form = qobject_cast<TfrmAddItem *>(dialog);
                title = form->form()->edtTitle->text();
                password = form->form()->edtPw->text();
                group = form->form()->lblGroup->text();
                // The draft had a title and a password but no login, so this completes it and OK
                // can add the item.
                QTest::keyClicks(form->form()->edtLogin, QStringLiteral("me@draft"));
                QTest::mouseClick(form->form()->btnOK, Qt::LeftButton);
            });
            unlockWith(m, MainWindow::Password);
            QTRY_VERIFY(answer.answered());
        }
        QCOMPARE(title, "Draft");
        QCOMPARE(password, "half");
        QCOMPARE(group, m.group(1)->text(0));
        // With items counted from 1, Items[ItemCount] is the last one, here the item just added.
        QCOMPARE(m.tables().Items[m.tables().ItemCount].Title, "Draft");
        QCOMPARE(m.tables().Items[m.tables().ItemCount].Password, "half");
    }

    // Every box goes at once: a question is answered as closing it answers, which changes
    // nothing; a message not yet read is shown again after the unlock.
    void boxesAtALock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("message") << "message" << true;
        QTest::newRow("question") << "confirm" << false;
        QTest::newRow("choice") << "choose" << false;
        QTest::newRow("password box") << "input" << false;
        QTest::newRow("file chooser") << "open" << false;
    }

    // The box under test is raised by a real QtDialogs, since it is the closing of a real box that
    // matters. The window's own boxes still go to m.platform.dialogs, so the unlock can be
    // answered from the queue.
    void boxesAtALock()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shownAgain);
        MainWindow m;
        m.window->show();
        settle(m);
        QtDialogs real(m.window.get());
        const QString text = QStringLiteral("Your change stays in the window.");
        QVariant answered;
        {
            // The function only locks and leaves the box alone. It is the lock that must close it;
            // otherwise the call below would not return.
            ModalAnswer answer([&](QWidget *) { m.window->lockWhenFree(); });
            if (kind == u"message")
                real.showMessage(text);
            else if (kind == u"confirm")
                answered = real.confirm(text);
            else if (kind == u"choose")
                answered = real.choose(text, {QStringLiteral("Merge"), QStringLiteral("Keep")});
            else if (kind == u"input")
                answered = real.inputBox(StartupText::Caption(), StartupText::InputEntry());
            else
                answered = real.openFileName(QStringLiteral("Import"), QStringLiteral("*.csv"));
        }
        QTRY_VERIFY(m.window->locked());
        QVERIFY(m.showsOnlyLocked());
        // Closing gives false for a question, -1 for a choice and an empty text for the password
        // box and file chooser. The message row has no answer to compare.
        if (kind == u"confirm")
            QCOMPARE(answered, QVariant(false));
        else if (kind == u"choose")
            QCOMPARE(answered, QVariant(-1));
        else if (kind != u"message")
            QCOMPARE(answered.toString(), QString());

        unlockWith(m, MainWindow::Password, shownAgain ? text : QString());
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);
        QVERIFY(!m.window->locked());
    }

    void idleTimeLocks()
    {
        MainWindow m;
        SecuritySettings security;
        // One second, so the test is quick, against a limit of five seconds for a slow machine.
        // The setting is stored before settle, where the idle count is set up.
        security.LockAfterIdleSeconds = 1;
        QVERIFY(m.platform.settings.setSecurity(security));
        settle(m);
        QTRY_VERIFY_WITH_TIMEOUT(m.window->locked(), 5000);
        // No count runs while locked, and it starts afresh at the unlock.
        unlockWith(m, MainWindow::Password);
        QVERIFY(!m.window->locked());
        QTRY_VERIFY_WITH_TIMEOUT(m.window->locked(), 5000);
    }

    void clipboardAtLockAndExit_data()
    {
        QTest::addColumn<bool>("copiedElsewhere");
        QTest::addColumn<bool>("atExit");
        QTest::newRow("ours, lock") << false << false;
        QTest::newRow("ours, exit") << false << true;
        QTest::newRow("the user's own, lock") << true << false;
        QTest::newRow("the user's own, exit") << true << true;
    }

    // The clipboard is cleared only while it still holds what the window put there. With "s3cret"
    // in it, lock and exit both leave it empty after one clear; with "mine" copied over it, the
    // text stays and the clear count is 0.
    void clipboardAtLockAndExit()
    {
        QFETCH(bool, copiedElsewhere);
        QFETCH(bool, atExit);
        MainWindow m;
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().btnPwCpy, Qt::LeftButton);
        QCOMPARE(m.platform.clipboard.text(), "s3cret");
        if (copiedElsewhere)
            m.platform.clipboard.copyFromElsewhere(QStringLiteral("mine"));
        if (atExit)
            m.window->close();
        else
            lock(m);
        QCOMPARE(m.platform.clipboard.text(), copiedElsewhere ? "mine" : "");
        QCOMPARE(m.platform.clipboard.clears(), copiedElsewhere ? 0 : 1);
    }

    void optionsDialogShowsAndKeeps()
    {
        MainWindow m;
        settle(m);
        const QList<QAction *> menu = m.ui().mnuFile->actions();
        QCOMPARE(m.ui().mnuOptions->text(), "Options...");
        // Options stands directly below the Health entry.
        QCOMPARE(menu.indexOf(m.ui().mnuOptions), menu.indexOf(m.ui().mnuHealth) + 1);
        QCOMPARE(m.ui().mnuLock->text(), "Lock");
        QCOMPARE(m.ui().mnuLock->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));

        SecuritySettings shown;
        {
            ModalAnswer answer([&](QWidget *dialog) {
                auto *form = qobject_cast<TfrmOptions *>(dialog);
                Ui::TfrmOptions *ui = form->form();
                QCOMPARE(dialog->windowTitle(), "Options");
                // These are the values of a fresh settings store: clearing after 10 seconds, no
                // idle lock, and a lock when the screen locks.
                QVERIFY(ui->cbClearClipboard->isChecked());
                QCOMPARE(ui->seClearClipboard->value(), 10);
                QCOMPARE(ui->seClearClipboard->minimum(), 5);
                QCOMPARE(ui->seClearClipboard->maximum(), 600);
                QVERIFY(!ui->cbLockIdle->isChecked());
                QVERIFY(!ui->seLockIdle->isEnabled());
                QCOMPARE(ui->seLockIdle->minimum(), 1);
                QCOMPARE(ui->seLockIdle->maximum(), 1440);
                QVERIFY(ui->cbLockOnScreenLock->isChecked());
                // No bus in this test: the dialog says the option does nothing.
                QVERIFY(!ui->lblNoBus->isHidden());
                QVERIFY(!ui->cbLockOnHide->isChecked());
                QCOMPARE(ui->lblSeconds->buddy(), ui->seClearClipboard);
                QCOMPARE(ui->lblMinutes->buddy(), ui->seLockIdle);

                // Ticked first, since the spin box beside it is disabled until then.
                QTest::mouseClick(ui->cbLockIdle, Qt::LeftButton);
                ui->seLockIdle->setValue(15);
                QTest::mouseClick(ui->cbClearClipboard, Qt::LeftButton);
                QTest::mouseClick(ui->cbLockOnHide, Qt::LeftButton);
                QTest::mouseClick(ui->btnBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            m.ui().mnuOptions->trigger();
        }
        QSettings file(m.platform.settings.path(), QSettings::IniFormat);
        // The dialog counts in minutes and the file in seconds, so 15 is stored as 900. An
        // unticked box is stored as 0 seconds, as the next check shows for the clipboard.
        QCOMPARE(file.value("Security/LockAfterIdleSeconds").toInt(), 15 * 60);
        QCOMPARE(file.value("Security/ClearClipboardSeconds").toInt(), 0);
        QCOMPARE(file.value("Security/LockOnHide").toBool(), true);
        QCOMPARE(m.platform.settings.security().LockAfterIdleSeconds, 15 * 60);

        // Cancel keeps them.
        {
            ModalAnswer answer([&](QWidget *dialog) {
                Ui::TfrmOptions *ui = qobject_cast<TfrmOptions *>(dialog)->form();
                // Unticks the idle lock and then cancels; had the change been applied at the
                // click, the 900 seconds would be gone.
                QTest::mouseClick(ui->cbLockIdle, Qt::LeftButton);
                QTest::mouseClick(ui->btnBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            });
            m.ui().mnuOptions->trigger();
        }
        QCOMPARE(m.platform.settings.security().LockAfterIdleSeconds, 15 * 60);
    }

    // An idle time written in seconds by hand stays as it is unless its minutes are changed.
    void idleSecondsWrittenByHandStay()
    {
        TfrmOptions form;
        SecuritySettings values;
        values.LockAfterIdleSeconds = 90;
        // The true stands for a bus being there, which hides the note that the screen lock option
        // does nothing.
        form.setValues(values, true);
        QVERIFY(form.form()->lblNoBus->isHidden());
        // 90 seconds are a minute and a half and show as 2. While the box is left alone, values()
        // gives back 90 and not 2 * 60 = 120; once it is set to 3, it gives 180.
        QCOMPARE(form.form()->seLockIdle->value(), 2);
        QCOMPARE(form.values().LockAfterIdleSeconds, 90);
        form.form()->seLockIdle->setValue(3);
        QCOMPARE(form.values().LockAfterIdleSeconds, 180);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestLock)
#include "tst_lock.moc"
