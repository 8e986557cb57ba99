/*
 * Drives a main window through simulated clicks, key presses and menu triggers, then checks the
 * same edit in three places: the widgets, the tables in memory and the lines of Info.trm. Each
 * test builds its own MainWindow, selects a tree item, and ticks cbModify to enter edit mode.
 * Edits are stored through btnChg, by moving the selection, or by answering Yes when cbModify is
 * unticked. A dialog's answer or text must be queued before the action that raises it. The helpers
 * at the top locate a record in the file and decide which mode the widgets are in.
 */
#include "mainwindow.h"
#include "support/userinput.h"

#include <QFile>
#include <QTest>

// Edit mode: entering and leaving it, the commit, the commit on a change of selection, the
// masked password, refused values, and the field menus' Paste and Clear.
class TestEditing : public QObject
{
    Q_OBJECT

    static constexpr auto ChangeAnyway = "Change the info anyway?";
    // The message texts are matched word for word, both as queued expectations and in the dialog
    // log, so a change of wording in the program has to be repeated here.
    static constexpr auto EmptyValue = "Title and Login Name and Password should not be empty!";
    static constexpr auto UnstorableLine =
        "A description line cannot read \"</Dscp>\". Change that line, please.";

    // Adds a line at the end of the memo.
    static void appendLine(QPlainTextEdit *memo, const QString &text)
    {
        // Ctrl+End goes to the end of the whole text, not just the line. Return then opens a new
        // line, so a memo that ends in an empty line keeps that line above the added one.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, text);
    }

    // Returns the raw bytes, so comparing two calls shows whether anything at all in the file
    // changed. The relative name ties the tests to the current directory.
    static QByteArray file() { return readAllOf(QStringLiteral("Info.trm")); }

    // The lines of one item's record in the file, from its title line to its "</Dscp>".
    static QByteArrayList recordLines(const MainWindow &m, const QByteArray &title)
    {
        // The result is indexed by position throughout the tests: 0 title, 1 login, 2 password, 3
        // URL, 4 "<Dscp>", and from 5 the description lines up to "</Dscp>".
        const QByteArrayList lines = m.fileLines();
        const qsizetype from = lines.indexOf("<Title=" + title + ">");
        // An unknown title gives an empty list, so callers that use at() on the result need the
        // record to exist.
        if (from < 0)
            return {};
        // The search starts at the title line, so the end tag of an earlier record is not picked
        // up. The +1 in the next line keeps the end tag itself in the result.
        const qsizetype to = lines.indexOf("</Dscp>", from);
        return lines.mid(from, to - from + 1);
    }

    static bool inEditMode(const MainWindow &m)
    {
        // isHidden() reads the widget's own hidden state, so this works even if the window has not
        // been shown; isVisible() would be false for every child then. Two of the six Paste and
        // Clear entries stand for the rest here.
        return m.ui().cbModify->isChecked() && !m.ui().edtLogin->isHidden() &&
               !m.ui().edtPw->isHidden() && !m.ui().edtURL->isHidden() &&
               m.ui().lblLogin->isHidden() && m.ui().lblPw->isHidden() &&
               m.ui().lblURL->isHidden() && m.ui().memoDscp->isEnabled() &&
               m.ui().btnChg->isEnabled() && m.ui().mnuEditItem->isEnabled() &&
               m.ui().mnuPwPaste->isEnabled() && m.ui().mnuURLClear->isEnabled();
    }

    static bool inViewMode(const MainWindow &m)
    {
        // Checks all six Paste and Clear entries, since each one left enabled would let a field be
        // altered outside edit mode.
        return !m.ui().cbModify->isChecked() && m.ui().edtLogin->isHidden() &&
               m.ui().edtPw->isHidden() && m.ui().edtURL->isHidden() &&
               !m.ui().lblLogin->isHidden() && !m.ui().lblPw->isHidden() &&
               !m.ui().lblURL->isHidden() && !m.ui().memoDscp->isEnabled() &&
               !m.ui().btnChg->isEnabled() && !m.ui().mnuEditItem->isEnabled() &&
               !m.ui().mnuLoginPaste->isEnabled() && !m.ui().mnuLoginClear->isEnabled() &&
               !m.ui().mnuPwPaste->isEnabled() && !m.ui().mnuPwClear->isEnabled() &&
               !m.ui().mnuURLPaste->isEnabled() && !m.ui().mnuURLClear->isEnabled();
    }

private slots:
    void tickingAndUntickingAsksNothing()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        // Snapshot taken before the click, so the later comparison covers both entering and
        // leaving edit mode.
        const QByteArray before = file();
        click(m.ui().cbModify);
        QVERIFY(inEditMode(m));
        QCOMPARE(m.ui().edtLogin->text(), "me@home");
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
        QCOMPARE(file(), before);
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }

    void leavingWithChanges_data()
    {
        // Qt Test runs the slot of the same name without "_data" once per row, and QFETCH there
        // reads the columns by name and type.
        QTest::addColumn<bool>("yes");
        QTest::newRow("No reverts") << false;
        QTest::newRow("Yes commits") << true;
    }

    void leavingWithChanges()
    {
        QFETCH(bool, yes);
        MainWindow m;
        m.select(m.item(0, 0));
        const QByteArray before = file();
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("new login"));
        retype(m.ui().edtPw, QStringLiteral("new pw"));
        retype(m.ui().edtURL, QStringLiteral("https://new.example"));
        // The question comes up inside the click that follows, so its answer has to be waiting
        // already.
        m.platform.dialogs.expectConfirm(ChangeAnyway, yes);
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));

        // Index 1 belongs to item(0, 0), 2 to item(0, 1) and 3 to item(1, 0); the other tests rely
        // on the same mapping.
        const TDetail &item = m.tables().Items[1];
        if (yes) {
            QCOMPARE(item.Login, "new login");
            QCOMPARE(item.Password, "new pw");
            QCOMPARE(item.URL, "https://new.example");
            QCOMPARE(m.ui().lblLogin->text(), "new login");
            QCOMPARE(m.ui().lblPw->text(), "new pw");
            QCOMPARE(m.ui().lblURL->text(), "https://new.example");
            // edtHide carries the real password even while edtPw and lblPw show the mask, so it
            // has to follow each commit.
            QCOMPARE(m.ui().edtHide->text(), "new pw");
            // mid(1, 3) takes the login, password and URL lines.
            QCOMPARE(recordLines(m, "Home mail").mid(1, 3),
                     (QByteArrayList{"<Login=new login>", "<Password=new pw>",
                                     "<URL=https://new.example>"}));
        } else {
            QCOMPARE(item.Login, "me@home");
            QCOMPARE(item.Password, "s3cret");
            // After No the edits themselves must be back at the stored values, otherwise the next
            // entry into edit mode would start from the rejected text.
            QCOMPARE(m.ui().edtLogin->text(), "me@home");
            QCOMPARE(m.ui().edtPw->text(), "s3cret");
            QCOMPARE(m.ui().edtURL->text(), "https://mail.example");
            QCOMPARE(m.ui().lblLogin->text(), "me@home");
            QCOMPARE(file(), before);
        }
    }

    // Leaving edit mode with nothing but the description altered raises no question and stores
    // nothing. Keeping a description takes a commit through btnChg or a change of selection.
    void descriptionAloneIsNoChange()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        const QByteArray before = file();
        click(m.ui().cbModify);
        appendLine(m.ui().memoDscp, QStringLiteral("added"));
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
        QCOMPARE(file(), before);
        QCOMPARE(m.tables().Items[1].Dscp,
                 (QByteArrayList{"  leading blanks", "", "trailing blanks  "}));
        // The unsaved line stays on screen although it was not stored. It goes once the item is
        // loaded again, which the two selections below bring about.
        QCOMPARE(m.ui().memoDscp->toPlainText(), "  leading blanks\n\ntrailing blanks  \nadded");

        m.select(m.item(0, 1));
        m.select(m.item(0, 0));
        QCOMPARE(m.ui().memoDscp->toPlainText(), "  leading blanks\n\ntrailing blanks  ");
    }

    // Values must reach the tables and the file untrimmed and unescaped: the blanks around the
    // login, a URL of two blanks and the "<ss>" in the password all come through as they are.
    void commitStoresTheValuesAsTyped()
    {
        MainWindow m;
        m.select(m.item(0, 1));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral(" padded "));
        retype(m.ui().edtURL, QStringLiteral("  "));
        QTest::keyClicks(m.ui().memoDscp, QStringLiteral("top"));
        // This Return leaves an empty second line and appendLine() adds another Return, which
        // gives the three lines "top", "" and "bottom ".
        QTest::keyClick(m.ui().memoDscp, Qt::Key_Return);
        appendLine(m.ui().memoDscp, QStringLiteral("bottom "));
        click(m.ui().btnChg);

        const TDetail &item = m.tables().Items[2];
        QCOMPARE(item.Login, " padded ");
        QCOMPARE(item.Password, "pa<ss>word");
        QCOMPARE(item.URL, "  ");
        QCOMPARE(item.Dscp, (QByteArrayList{"top", "", "bottom "}));
        QCOMPARE(item.Title, "Work mail");
        QCOMPARE(item.NodeKey, 1);
        QCOMPARE(recordLines(m, "Work mail"),
                 (QByteArrayList{"<Title=Work mail>", "<Login= padded >", "<Password=pa<ss>word>",
                                 "<URL=  >", "<Dscp>", "top", "", "bottom ", "</Dscp>"}));
        // The commit stays in edit mode and leaves the edits alone.
        QVERIFY(inEditMode(m));
        QCOMPARE(m.ui().lblLogin->text(), " padded ");
        QCOMPARE(m.ui().edtURL->text(), "  ");

        // Edit Item again writes the file again, with the same contents.
        const QByteArray first = file();
        // With the file gone, a matching file afterwards proves that a write took place. Comparing
        // contents alone could not tell a rewrite from no write.
        QVERIFY(QFile::remove(QStringLiteral("Info.trm")));
        m.ui().mnuEditItem->trigger();
        QCOMPARE(file(), first);
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
    }

    // An emptied memo must become a list of no lines, not a list holding one empty string. In the
    // file "</Dscp>" then directly follows "<Dscp>".
    void emptiedMemoLeavesNoDescription()
    {
        MainWindow m;
        m.select(m.item(1, 0));
        click(m.ui().cbModify);
        QTest::keyClick(m.ui().memoDscp, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m.ui().memoDscp, Qt::Key_Delete);
        click(m.ui().btnChg);
        QCOMPARE(m.tables().Items[3].Dscp, QByteArrayList{});
        QCOMPARE(recordLines(m, "Books").mid(4), (QByteArrayList{"<Dscp>", "</Dscp>"}));
    }

    // The three rows reach the same item by different routes, since the commit must not depend on
    // how the selection was moved.
    void selectionChangeCommitsTheItemShownBefore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("by code") << "code";
        QTest::newRow("by key") << "key";
        QTest::newRow("by mouse") << "mouse";
    }

    void selectionChangeCommitsTheItemShownBefore()
    {
        QFETCH(QString, how);
        MainWindow m;
        // The items must be visible for the key and mouse rows: Down steps to the next visible
        // row, and visualItemRect() gives no usable rectangle for an item in a collapsed group.
        m.tree().expandAll();
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("typed for home"));
        appendLine(m.ui().memoDscp, QStringLiteral("note"));

        QTreeWidgetItem *next = m.item(0, 1);
        if (how == "key") {
            QTest::keyClick(&m.tree(), Qt::Key_Down);
        } else if (how == "mouse") {
            // visualItemRect() is in viewport coordinates, so the click has to go to the viewport
            // and not to the tree widget.
            const QRect at = m.tree().visualItemRect(next);
            QTest::mouseClick(m.tree().viewport(), Qt::LeftButton, {}, at.center());
        } else {
            m.select(next);
        }
        // Confirms that the gesture landed on the intended item, so the checks below do not pass
        // or fail for the wrong reason.
        QCOMPARE(m.tree().currentItem(), next);

        // The typed values belong to the item being left. Storing them under the newly selected
        // one would overwrite Work mail, hence the checks on both items.
        QCOMPARE(m.tables().Items[1].Login, "typed for home");
        QCOMPARE(m.tables().Items[1].Dscp.last(), "note");
        QCOMPARE(m.tables().Items[2].Login, "me@work");
        QCOMPARE(recordLines(m, "Home mail").at(1), "<Login=typed for home>");
        QCOMPARE(recordLines(m, "Work mail").at(1), "<Login=me@work>");
        // The edits now show the item selected, still in edit mode.
        QVERIFY(inEditMode(m));
        QCOMPARE(m.ui().edtLogin->text(), "me@work");
        QCOMPARE(m.ui().edtHide->text(), "pa<ss>word");
        QCOMPARE(m.tables().HeldNodeText, "Work mail");
    }

    // Moving the selection in edit mode writes the file even when nothing was typed, and asks
    // nothing. Removing the file first makes that write observable.
    void selectionChangeCommitsUnchangedItemToo()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        QVERIFY(QFile::remove(QStringLiteral("Info.trm")));
        m.select(m.item(1, 0));
        QCOMPARE(recordLines(m, "Home mail").at(1), "<Login=me@home>");
        QCOMPARE(m.platform.dialogs.pending(), 0);
    }

    void groupInEditModeCommitsNothing()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        m.select(m.group(1));
        // Taken after the move to the group, because that move itself commits the item shown
        // before. From here on neither btnChg nor the next move may write.
        const QByteArray before = file();
        QTest::keyClicks(m.ui().edtLogin, QStringLiteral("stray"));
        click(m.ui().btnChg);
        m.select(m.item(1, 0));
        QCOMPARE(file(), before);
        // The text typed while the group was selected must not spill into the item selected next.
        QCOMPARE(m.tables().Items[3].Login, "reader");
        QCOMPARE(m.ui().edtLogin->text(), "reader");
    }

    void maskedPasswordIsKept()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        // Passwords start out in the clear, so this first click on cbShowPw turns the mask on and
        // a second one turns it off.
        click(m.ui().cbShowPw);
        click(m.ui().cbModify);
        QCOMPARE(m.ui().edtPw->text(), "******");
        retype(m.ui().edtLogin, QStringLiteral("other"));
        click(m.ui().btnChg);
        // edtPw holds six asterisks at the commit. They must be taken as "unchanged", or the mask
        // itself would replace the stored password.
        QCOMPARE(m.tables().Items[1].Password, "s3cret");
        QCOMPARE(recordLines(m, "Home mail").at(2), "<Password=s3cret>");
        QCOMPARE(m.ui().edtHide->text(), "s3cret");

        // An untouched mask is no change when leaving edit mode either.
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
        QCOMPARE(m.ui().lblPw->text(), "******");
        click(m.ui().cbShowPw);
        QCOMPARE(m.ui().lblPw->text(), "s3cret");
    }

    void maskedPasswordTypedOverIsStored()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbShowPw);
        click(m.ui().cbModify);
        // Text that differs from the mask counts as a new password, and the change of selection
        // below stores it.
        retype(m.ui().edtPw, QStringLiteral("fresh"));
        m.select(m.item(0, 1));
        QCOMPARE(m.tables().Items[1].Password, "fresh");
        QCOMPARE(recordLines(m, "Home mail").at(2), "<Password=fresh>");
        m.select(m.item(0, 0));
        // The mask does not follow the password's length: "fresh" has five characters and still
        // shows as six asterisks.
        QCOMPARE(m.ui().edtPw->text(), "******");
        QCOMPARE(m.ui().edtHide->text(), "fresh");
    }

    // A password typed over the mask goes back behind it once committed: not shown in the clear.
    void committedPasswordIsMaskedAgain()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbShowPw);
        click(m.ui().cbModify);
        retype(m.ui().edtPw, QStringLiteral("fresh"));
        click(m.ui().btnChg);
        QCOMPARE(m.tables().Items[1].Password, "fresh");
        QCOMPARE(m.ui().edtPw->text(), "******");
        QCOMPARE(m.ui().lblPw->text(), "******");
        click(m.ui().btnChg); // the untouched mask keeps the new password
        // The second commit sees the mask in edtPw again, so it must fall back on "fresh" and not
        // on the "s3cret" loaded at first.
        QCOMPARE(m.tables().Items[1].Password, "fresh");
        click(m.ui().cbModify); // nothing left to ask about
        // A child widget is not visible while its window is not, so the second half lets the check
        // hold when the window has not been shown.
        QVERIFY(m.ui().lblPw->isVisible() || !m.window->isVisible());
        QCOMPARE(m.ui().lblPw->text(), "******");
    }

    void showPasswordInEditModeDropsTheTypedPassword()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtPw, QStringLiteral("typed"));
        // Switching the mask reloads edtPw from the stored password, so "typed" is gone and the
        // later unticking of cbModify finds no change to ask about.
        click(m.ui().cbShowPw);
        QCOMPARE(m.ui().edtPw->text(), "******");
        click(m.ui().cbShowPw);
        QCOMPARE(m.ui().edtPw->text(), "s3cret");
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
    }

    void emptyValueIsRefused_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byLeaving");

        // Three cases for each of the two ways to commit, six rows in all; the way is part of the
        // row name so that a failure can be told apart.
        for (const bool leaving : {false, true}) {
            const char *way = leaving ? "leaving with Yes" : "Edit Item";
            QTest::addRow("login, %s", way) << false << "login" << leaving;
            QTest::addRow("password, %s", way) << false << "password" << leaving;
            QTest::addRow("masked password, %s", way) << true << "password" << leaving;
        }
    }

    void emptyValueIsRefused()
    {
        QFETCH(bool, masked);
        QFETCH(QString, field);
        QFETCH(bool, byLeaving);

        MainWindow m;
        m.select(m.item(0, 0));
        // With the mask on, an emptied edtPw must be refused as empty and not be mistaken for an
        // untouched mask.
        if (masked)
            click(m.ui().cbShowPw);
        const QByteArray before = file();
        // A copy, not a reference: it has to keep the old values for the comparison after the
        // refused commit.
        const TDetail stored = m.tables().Items[1];
        click(m.ui().cbModify);
        // A valid change beside the empty one shows that a refusal is all or nothing: the URL is
        // not stored either, yet it stays in its edit.
        retype(m.ui().edtURL, QStringLiteral("https://changed.example"));
        if (field == "login")
            m.ui().mnuLoginClear->trigger();
        else
            m.ui().mnuPwClear->trigger();
        // Drops earlier entries, so the log compared below holds just what the click produces.
        m.platform.dialogs.clearLog();
        if (byLeaving)
            m.platform.dialogs.expectConfirm(ChangeAnyway, true);
        m.platform.dialogs.expectMessage(EmptyValue);
        // The two buttons have different pointer types, so one is cast to the common base class to
        // let the conditional operator pick between them.
        click(byLeaving ? static_cast<QAbstractButton *>(m.ui().cbModify) : m.ui().btnChg);

        // The order counts: first the question when leaving, then the beep, then the message.
        QStringList shown{QStringLiteral("beep"), QStringLiteral("message: ") + EmptyValue};
        if (byLeaving)
            shown.prepend(QStringLiteral("confirm: ") + ChangeAnyway);
        QCOMPARE(m.platform.dialogs.log(), shown);
        QCOMPARE(m.tables().Items[1], stored);
        QCOMPARE(file(), before);
        QVERIFY(inEditMode(m));
        QCOMPARE(m.ui().edtURL->text(), "https://changed.example");
        QCOMPARE(m.ui().lblURL->text(), "https://mail.example");
    }

    // "</Dscp>" ends a record in the file, so a description line equal to it would cut the record
    // short. The match ignores case but needs the whole line: one trailing blank or any text
    // before the tag makes it storable.
    void descriptionEndTagIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::newRow("as written") << "</Dscp>" << true;
        QTest::newRow("lower case") << "</dscp>" << true;
        QTest::newRow("upper case") << "</DSCP>" << true;
        QTest::newRow("with a blank") << "</Dscp> " << false;
        QTest::newRow("inside a line") << "see </Dscp>" << false;
    }

    void descriptionEndTagIsRefused()
    {
        QFETCH(QString, line);
        QFETCH(bool, refused);

        MainWindow m;
        m.select(m.item(0, 0));
        const QByteArray before = file();
        click(m.ui().cbModify);
        appendLine(m.ui().memoDscp, line);
        m.platform.dialogs.clearLog();
        if (refused)
            m.platform.dialogs.expectMessage(UnstorableLine);
        click(m.ui().btnChg);
        if (refused) {
            // Unlike the refusal of an empty value, this one logs no beep.
            QCOMPARE(m.platform.dialogs.log(),
                     QStringList{QStringLiteral("message: ") + UnstorableLine});
            QCOMPARE(file(), before);
            // Three is the number of lines stored before the edit, so the refused line was not
            // added in memory.
            QCOMPARE(m.tables().Items[1].Dscp.size(), 3);
        } else {
            QCOMPARE(m.platform.dialogs.log(), QStringList{});
            // mid(5) skips the title, login, password, URL and "<Dscp>" lines.
            QCOMPARE(recordLines(m, "Home mail").mid(5),
                     (QByteArrayList{"  leading blanks", "", "trailing blanks  ", line.toUtf8(),
                                     "</Dscp>"}));
        }
    }

    void pasteReplacesTheSelectionAndClearEmpties()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        const QByteArray before = file();
        m.platform.clipboard.copyText(QStringLiteral("pasted"));

        // In view mode the entries do nothing.
        m.ui().mnuURLPaste->trigger();
        m.ui().mnuLoginClear->trigger();
        QCOMPARE(m.ui().edtURL->text(), "https://mail.example");
        QCOMPARE(m.ui().edtLogin->text(), "me@home");

        click(m.ui().cbModify);
        // Select "example" at the end of the URL and paste over it.
        QTest::keyClick(m.ui().edtURL, Qt::Key_End);
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(m.ui().edtURL, Qt::Key_Left, Qt::ShiftModifier);
        m.ui().mnuURLPaste->trigger();
        QCOMPARE(m.ui().edtURL->text(), "https://mail.pasted");

        // Nothing selected: the text goes in at the caret.
        QTest::keyClick(m.ui().edtLogin, Qt::Key_Home);
        m.ui().mnuLoginPaste->trigger();
        QCOMPARE(m.ui().edtLogin->text(), "pastedme@home");

        m.ui().mnuPwClear->trigger();
        QCOMPARE(m.ui().edtPw->text(), "");
        m.ui().mnuPwPaste->trigger();
        QCOMPARE(m.ui().edtPw->text(), "pasted");
        m.ui().mnuURLClear->trigger();
        QCOMPARE(m.ui().edtURL->text(), "");

        // Paste and Clear change the edits alone; without a commit the tables and the file keep
        // the old values.
        QCOMPARE(m.tables().Items[1].Login, "me@home");
        QCOMPARE(m.tables().Items[1].URL, "https://mail.example");
        QCOMPARE(file(), before);
    }

    // Edit mode can be entered with no current item. Neither btnChg nor the first selection may
    // then write anything, as there is no earlier item to store the edits in.
    void editModeBeforeTheFirstSelection()
    {
        MainWindow m;
        QCOMPARE(m.tree().currentItem(), nullptr);
        const QByteArray before = file();
        click(m.ui().cbModify);
        QVERIFY(inEditMode(m));
        click(m.ui().btnChg);
        m.select(m.item(0, 0));
        QCOMPARE(file(), before);
        QCOMPARE(m.ui().edtLogin->text(), "me@home");
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
    }

    // The move is refused: the item stays selected in edit mode with every pending value, so the
    // user can correct the one refused.
    void refusedCommitOnSelectionChangeKeepsTheSelectionAndTheEdit()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        const QByteArray before = file();
        click(m.ui().cbModify);
        // The empty login is what gets refused; the URL typed next is valid and must survive the
        // refusal.
        m.ui().mnuLoginClear->trigger();
        retype(m.ui().edtURL, QStringLiteral("https://changed.example"));
        m.platform.dialogs.expectMessage(EmptyValue);
        m.select(m.item(0, 1));
        QCOMPARE(m.tables().Items[1].Login, "me@home");
        QCOMPARE(file(), before);
        // The selection has to be back on the first item. Otherwise the tree would point at one
        // item while the edits still held the values of another.
        QCOMPARE(m.tree().selectedItems(), QList<QTreeWidgetItem *>{m.item(0, 0)});
        QCOMPARE(m.ui().edtLogin->text(), "");
        QCOMPARE(m.ui().edtURL->text(), "https://changed.example");
        QVERIFY(inEditMode(m));

        // Corrected, the move goes through and the whole pending edit is stored.
        retype(m.ui().edtLogin, QStringLiteral("me@new"));
        QCoreApplication::processEvents(); // the user's typing passes through the event loop
        m.select(m.item(0, 1));
        QCOMPARE(m.tree().selectedItems(), QList<QTreeWidgetItem *>{m.item(0, 1)});
        QCOMPARE(m.tables().Items[1].Login, "me@new");
        QCOMPARE(m.tables().Items[1].URL, "https://changed.example");
    }

    void untouchedValuesSurviveACommit_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("title");
        // The first row guards against a commit that passes stored bytes through text and back,
        // which would alter bytes that are not valid UTF-8.
        QTest::newRow("no-break space, bytes that are not UTF-8")
            << "panel-odd-bytes.txt" << 0 << QByteArray("Bytes");
        // One empty line must not collapse into no lines, the opposite case to the emptied memo
        // above.
        QTest::newRow("description of one empty line")
            << "panel-values.txt" << 2 << QByteArray("Blank");
    }

    void untouchedValuesSurviveACommit()
    {
        QFETCH(QString, fixture);
        QFETCH(int, item);
        QFETCH(QByteArray, title);

        MainWindow m(fixture);
        m.select(m.item(0, item));
        const QByteArrayList loaded = recordLines(m, title);
        // Without this a wrong title would compare two empty lists below and pass.
        QVERIFY(!loaded.isEmpty());
        click(m.ui().cbModify);
        click(m.ui().btnChg);
        QCOMPARE(recordLines(m, title), loaded);
        click(m.ui().cbModify);
        QVERIFY(inViewMode(m));
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
