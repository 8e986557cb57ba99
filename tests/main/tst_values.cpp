/*
 * Checks that stored values survive the way from the data file through tree, panel, dialogs and
 * clipboard and back to the file without a changed byte. A test builds record tables, serialises
 * them with recordFile, starts a window on the result, works its controls, and then parses the
 * file on disk again with reread. Expected values are therefore raw bytes on the stored side and
 * QString on the shown side. Edits reach the disk through the change button, or by selecting
 * another item while Modify is on, so that step has to come before reread.
 */
#include "mainwindow.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "ui_frmAddItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>

// Values reach the user and come back byte for byte: a byte-order mark, single-byte text, any
// length, one stored description line as one memo line, one-line fields holding one line.
class TestValues : public QObject
{
    Q_OBJECT

    static constexpr auto Bom = "\xEF\xBB\xBF";

    // One group of the given name with one item per entry of logins, titled "T1", "T2", ...
    static MainWindow::File recordFile(const QByteArray &group, const QList<TDetail> &items)
    {
        // Both tables count from 1: the increment comes first, so the first group goes to
        // Groups[1] and the first item to Items[1]. The tests index the re-read tables the same
        // way.
        RecordTables tables;
        tables.Groups[++tables.GroupCount] = group;
        // Items are taken by copy because their Group is filled in here; an item belongs to its
        // group by carrying the group's exact name bytes.
        for (TDetail item : items) {
            item.Group = group;
            tables.Items[++tables.ItemCount] = item;
        }
        return {serialiseRecordFile(tables, LineKey())};
    }

    // Group stays unset, as recordFile fills it in. The arguments are stored bytes, not text, and
    // need not be valid UTF-8.
    static TDetail item(const QByteArray &title, const QByteArray &login,
                        const QByteArray &password, const QByteArray &url = {},
                        const QList<QByteArray> &dscp = {})
    {
        TDetail detail;
        detail.Title = title;
        detail.Login = login;
        detail.Password = password;
        detail.URL = url;
        detail.Dscp = dscp;
        return detail;
    }

    // The tables as the next start reads them from the file on disk.
    static RecordTables reread()
    {
        // Parses with the same key that recordFile serialises with. The node tree is needed for
        // the call only; the tests look at the tables.
        RecordTables tables;
        MemoryNodeTree tree;
        // A message from the parser means the file is damaged or unreadable, so it is recorded as
        // a test failure.
        parseRecordFile(readAllOf(QStringLiteral("Info.trm")), LineKey(), tables, tree,
                        [](const QString &text) { QFAIL(qPrintable(text)); });
        return tables;
    }

    static void addItemThroughTheDialog(MainWindow &m, const QString &title, const QString &pw)
    {
        // The answer must be set up before the click: a modal dialog holds the click until it is
        // closed, so nothing after it could fill in the form.
        ModalAnswer answer([&](QWidget *dialog) {
            Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
            QTest::keyClicks(form->edtTitle, title);
            QTest::keyClicks(form->edtLogin, QStringLiteral("someone"));
            // Set in one step, not typed: one caller passes 50000 characters, and keyClicks would
            // send events for each of them.
            form->edtPw->setText(pw);
            QTest::mouseClick(form->btnOK, Qt::LeftButton);
        });
        click(m.ui().btnAddItem);
    }

private slots:
    void byteOrderMarkStaysInGroupNames()
    {
        const QByteArray group = QByteArray(Bom) + "Mail";
        MainWindow m(recordFile(group, {item("T1", "me", "pw")}));
        // The dialog adds to the selected group, so the mark must survive the way from the stored
        // name to the tree node and into the new item's Group.
        m.select(m.group(0));
        addItemThroughTheDialog(m, QStringLiteral("T2"), QStringLiteral("pw2"));

        RecordTables stored = reread();
        // Had the mark been lost on the way, the new item would carry a different group name than
        // the first, and the two would no longer share one group.
        QCOMPARE(stored.GroupCount, 1);
        QCOMPARE(stored.Groups[1], group);
        QCOMPARE(stored.ItemCount, 2);
        QCOMPARE(stored.Items[2].Title, "T2");
        QCOMPARE(stored.Items[2].Group, group);

        // Renamed, the one entry takes the new name: no second group appears.
        m.select(m.group(0));
        const QByteArray renamed = QByteArray(Bom) + "Post";
        // Hands the new name straight to the window as bytes, without the in-place editor. Each
        // item repeats the group name, so the rename has to reach both of them.
        QVERIFY(m.window->treCntnEdited(m.group(0), renamed));
        stored = reread();
        QCOMPARE(stored.GroupCount, 1);
        QCOMPARE(stored.Groups[1], renamed);
        QCOMPARE(stored.Items[1].Group, renamed);
        QCOMPARE(stored.Items[2].Group, renamed);
    }

    void byteOrderMarkStaysInValues()
    {
        const QByteArray login = QByteArray(Bom) + "me";
        const QByteArray password = QByteArray(Bom) + "pw";
        const QByteArray url = QByteArray(Bom) + "x";
        // The second item is there only to be selected later, which makes the window commit the
        // edit of the first.
        MainWindow m(recordFile("G", {item("T1", login, password, url), item("T2", "a", "b")}));
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        // Only the description is touched. The save writes the whole item, so login, password and
        // URL must come through it with their marks although nobody edited them.
        QTest::keyClicks(m.ui().memoDscp, QStringLiteral("new line"));
        m.select(m.item(0, 1));

        const RecordTables stored = reread();
        QCOMPARE(stored.Items[1].Login, login);
        QCOMPARE(stored.Items[1].Password, password);
        QCOMPARE(stored.Items[1].URL, url);
        QCOMPARE(stored.Items[1].Dscp, QList<QByteArray>{"new line"});
    }

    // Single-byte text is shown, copied and opened as its Windows-1252 characters, and stays
    // the same bytes while the user does not change it.
    void singleByteTextIsCopiedAsShown_data()
    {
        // The same value is copied by several routes, panel button, field menu and tray menu, and
        // each must give the same characters.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("copied");
        QTest::newRow("login, panel") << "btnLgnCpy" << QString::fromUtf16(u"caf\u00E9");
        QTest::newRow("login, tray") << "mnuCopyLogin" << QString::fromUtf16(u"caf\u00E9");
        QTest::newRow("password, panel") << "btnPwCpy" << QString::fromUtf16(u"p\u00E4ss");
        QTest::newRow("password, field menu") << "mnuPwCopy" << QString::fromUtf16(u"p\u00E4ss");
        QTest::newRow("password, tray") << "mnuCopyPw" << QString::fromUtf16(u"p\u00E4ss");
        QTest::newRow("URL, field menu")
            << "mnuURLCopy" << QString::fromUtf16(u"http://x/caf\u00E9");
    }

    void singleByteTextIsCopiedAsShown()
    {
        QFETCH(QString, way);
        QFETCH(QString, copied);
        // The byte E9 at the end of "caf" and the E4 before "ss" do not form valid UTF-8, so the
        // values are read as Windows-1252: é and ä.
        MainWindow m(recordFile("G", {item("T1", "caf\xE9", "p\xE4ss", "http://x/caf\xE9")}));
        m.select(m.item(0, 0));
        // The way may name a button or an action; the button is looked up first, and a null result
        // means that it is an action.
        if (auto *button = m.window->findChild<QAbstractButton *>(way))
            click(button);
        else
            m.window->findChild<QAction *>(way)->trigger();
        QCOMPARE(m.platform.clipboard.text(), copied);
    }

    void singleByteTextIsOpenedAsShownAndKept()
    {
        // The serialised bytes are kept so that the file can later be compared as a whole.
        const QByteArray file =
            recordFile("G", {item("T1", "caf\xE9", "p\xE4ss", "http://x/caf\xE9")}).bytes;
        MainWindow m(MainWindow::File{file});
        m.select(m.item(0, 0));
        click(m.ui().btnLch);
        QCOMPARE(m.platform.shell.opened(), QStringList{QString::fromUtf16(u"http://x/caf\u00E9")});
        QCOMPARE(m.ui().lblLogin->text(), QString::fromUtf16(u"caf\u00E9"));

        // Committed untouched, nothing changes; a changed value is stored as typed.
        click(m.ui().cbModify);
        click(m.ui().btnChg);
        // Compares the complete file, so even a value converted to UTF-8 that looks the same on
        // screen would be noticed.
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
        m.ui().edtLogin->setText(QString::fromUtf16(u"caf\u00E9!"));
        click(m.ui().btnChg);
        const RecordTables stored = reread();
        // The edited login is now stored as UTF-8: the one byte E9 has become C3 A9, followed by
        // the typed mark. Password and URL were not changed and keep their single bytes.
        QCOMPARE(stored.Items[1].Login, "caf\xC3\xA9!");
        QCOMPARE(stored.Items[1].Password, "p\xE4ss");
        QCOMPARE(stored.Items[1].URL, "http://x/caf\xE9");
    }

    // The tree names groups and items as the panel shows values; the nodes still stand for the
    // stored bytes, which selection and lookups go by.
    void singleByteNamesShowInTheTreeAsInThePanel()
    {
        MainWindow m(recordFile("Caf\xE9", {item("jos\xE9", "jos\xE9", "pw")}));
        QCOMPARE(m.group(0)->text(0), QString::fromUtf16(u"Caf\u00E9"));
        QCOMPARE(m.item(0, 0)->text(0), QString::fromUtf16(u"jos\u00E9"));
        m.select(m.item(0, 0));
        QCOMPARE(m.ui().lblLogin->text(), m.item(0, 0)->text(0));
        // The held text is the stored byte form, not the converted caption; comparing by caption
        // would fail to find such a record.
        QCOMPARE(m.tables().HeldNodeText, "jos\xE9");
    }

    // A name confirmed in the in-place editor as it was shown keeps its bytes; a changed one is
    // stored as typed.
    void renamingKeepsSingleByteNamesUnlessChanged_data()
    {
        // The last column is the expected name in the file. Appending one character turns the
        // whole name into UTF-8, so E9 becomes C3 A9 in the changed rows, while the untouched rows
        // keep E9.
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("appended");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("group, untouched") << true << "" << QByteArray("Caf\xE9");
        QTest::newRow("group, changed") << true << "!" << QByteArray("Caf\xC3\xA9!");
        QTest::newRow("item, untouched") << false << "" << QByteArray("jos\xE9");
        QTest::newRow("item, changed") << false << "!" << QByteArray("jos\xC3\xA9!");
    }

    void renamingKeepsSingleByteNamesUnlessChanged()
    {
        QFETCH(bool, group);
        QFETCH(QString, appended);
        QFETCH(QByteArray, stored);
        MainWindow m(recordFile("Caf\xE9", {item("jos\xE9", "me", "pw")}));
        QTreeWidgetItem *node = group ? m.group(0) : m.item(0, 0);
        const QString shown = node->text(0);
        m.select(node);
        QTest::keyClick(&m.tree(), Qt::Key_F2);
        // The QPointer turns null when the editor is deleted, which is how the end of the edit is
        // recognised below.
        QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(m.tree().itemWidget(node, 0));
        QVERIFY(editor);
        QCOMPARE(editor->text(), shown);
        // Moves to the end and drops any selection; otherwise the typed character could replace
        // the name. For an untouched row nothing is typed and Return confirms the name as shown.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, appended);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(editor.isNull());

        QCOMPARE(node->text(0), shown + appended);
        const RecordTables onDisk = reread();
        QCOMPARE(group ? onDisk.Groups[1] : onDisk.Items[1].Title, stored);
        // Renaming the group must change the name inside the item as well; renaming the item must
        // leave its group's bytes alone.
        QCOMPARE(onDisk.Items[1].Group, group ? stored : QByteArray("Caf\xE9"));
    }

    void longValuesAreKeptWhole()
    {
        // Both lengths, 40000 here and 50000 in the dialog, are above 32767, the default maxLength
        // of a QLineEdit, so a field left at that limit would cut them. The password ends in a
        // different character, so a lost tail shows in the comparison.
        const QByteArray login(40000, 'l');
        const QByteArray password = QByteArray(39999, 'p') + "!";
        MainWindow m(recordFile("G", {item("T1", login, password), item("T2", "a", "b")}));
        m.select(m.item(0, 0));
        click(m.ui().btnPwCpy);
        QCOMPARE(m.platform.clipboard.text().size(), password.size());
        click(m.ui().cbModify);
        // Changing another field forces the item to be saved, with the long values passing through
        // the panel untouched.
        retype(m.ui().edtURL, QStringLiteral("https://changed.example"));
        m.select(m.item(0, 1));
        RecordTables stored = reread();
        QCOMPARE(stored.Items[1].Login, login);
        QCOMPARE(stored.Items[1].Password, password);

        m.select(m.group(0));
        addItemThroughTheDialog(m, QStringLiteral("T3"), QString(50000, u'q'));
        stored = reread();
        // The third item, appended after the two from the start, has to hold the full length set
        // in the dialog.
        QCOMPARE(stored.Items[3].Password, QByteArray(50000, 'q'));
    }

    // Each line contains characters that a text document may take as the end of a block or frame,
    // and which would split one stored line into several.
    void descriptionLineStaysOneLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("CR") << QByteArray("a\rb");
        QTest::newRow("LF") << QByteArray("a\nb");
        QTest::newRow("CR LF") << QByteArray("a\r\nb");
        // The literal is in two parts because a hex escape takes all hex digits that follow:
        // written together, the b would become part of the last escape. The next row does the
        // same.
        QTest::newRow("paragraph separator") << QByteArray("a\xE2\x80\xA9"
                                                           "b");
        QTest::newRow("frame marks") << QByteArray("a\xEF\xB7\x90"
                                                   "b\xEF\xB7\x91");
    }

    void descriptionLineStaysOneLine()
    {
        QFETCH(QByteArray, line);
        const QList<QByteArray> dscp{"first", line, "last"};
        MainWindow m(recordFile("G", {item("T1", "me", "pw", {}, dscp), item("T2", "a", "b")}));
        m.select(m.item(0, 0));
        // Three entries give three blocks; an odd line that broke up would give more.
        QCOMPARE(m.ui().memoDscp->document()->blockCount(), 3);

        // Another line edited: the odd one keeps its bytes and stays one entry.
        click(m.ui().cbModify);
        QTextCursor cursor(m.ui().memoDscp->document()->lastBlock());
        // The character goes to the end of the last block, so the expected list has "last!" while
        // the odd line in the middle must come back byte for byte.
        cursor.movePosition(QTextCursor::EndOfBlock);
        m.ui().memoDscp->setTextCursor(cursor);
        QTest::keyClicks(m.ui().memoDscp, QStringLiteral("!"));
        m.select(m.item(0, 1));
        const QList<QByteArray> expected{"first", line, "last!"};
        QCOMPARE(reread().Items[1].Dscp, expected);
    }

    void pasteIntoAOneLineFieldGivesOneLine_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("trailing line break") << "s3cret\n"
                                             << "s3cret";
        QTest::newRow("trailing CR LF") << "s3cret\r\n"
                                        << "s3cret";
        QTest::newRow("address over two lines") << "http://a/\r\nb\r\n"
                                                << "http://a/ b";
        QTest::newRow("one line") << "plain"
                                  << "plain";
    }

    void pasteIntoAOneLineFieldGivesOneLine()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);

        // The field menu's Paste.
        m.ui().edtPw->clear();
        // The menu action reads the clipboard of the platform object, whereas Ctrl+V in a field
        // uses the application's clipboard, so each has to be filled for its own path.
        m.platform.clipboard.copyText(clipboard);
        m.ui().mnuPwPaste->trigger();
        QCOMPARE(m.ui().edtPw->text(), pasted);

        // The keys, in the panel and in the Add Item dialog.
        QGuiApplication::clipboard()->setText(clipboard);
        // Emptied first, so that the comparison sees the pasted text alone.
        m.ui().edtURL->clear();
        QTest::keyClick(m.ui().edtURL, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m.ui().edtURL->text(), pasted);

        // The dialog's form is used directly, without opening the dialog; the key event is
        // delivered to the field itself.
        Ui::TfrmAddItem *form = m.addItem->form();
        form->edtPw->clear();
        QTest::keyClick(form->edtPw, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->edtPw->text(), pasted);
    }
};

QTEST_MAIN(TestValues)
#include "tst_values.moc"
