/*
 * Checks adding and deleting items from the user's input to the stored file. Each test starts a
 * MainWindow on a small sample or a generated file, works its buttons, menu entries and fields,
 * then compares the tables, tree, panel or file. addItem clicks the button while a ModalAnswer
 * built by fillIn completes the dialog; confirmations and refusals are registered on
 * m.platform.dialogs beforehand. Tables count from 1, tree groups and items from 0. An item's
 * NodeKey is its group index times 100 plus its place in the group, so 102 is the third item of
 * the second group.
 */
#include "mainwindow.h"
#include "support/modalanswer.h"
#include "ui_frmAddItem.h"

#include <QTest>

// Adding items through the Add Item dialog and deleting them: the tables, the keys, the tree,
// the panel and the file.
class TestItems : public QObject
{
    Q_OBJECT

    static constexpr auto DeleteItem = "Delete this item?";
    static constexpr auto MaxLimit = "You cannot add items because of the max limit.";
    // Keys run in hundreds per group, so a 101st item in group 0 would get key 100, which belongs
    // to the first item of group 1.
    static constexpr auto GroupFull =
        "You cannot add items to this group: a group holds at most 100 items.";

    struct Input {
        QString title, login, password, url;
        QStringList lines;
    };

    // Fills in the dialog as a user would and presses OK; checks the group it names.
    static ModalAnswer::Action fillIn(const Input &in, const QString &group)
    {
        // Holds copies of both arguments, since it runs later, from inside the modal dialog. The
        // cast result is used unchecked, so this action fits only a TfrmAddItem dialog.
        return [in, group](QWidget *dialog) {
            Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
            QCOMPARE(form->lblGroup->text(), group);
            QTest::keyClicks(form->edtTitle, in.title);
            QTest::keyClicks(form->edtLogin, in.login);
            QTest::keyClicks(form->edtPw, in.password);
            QTest::keyClicks(form->edtURL, in.url);
            for (qsizetype i = 0; i < in.lines.size(); ++i) {
                // Return goes between lines and not after the last: "first", "", "third" takes two
                // of them and leaves no empty line at the end.
                if (i > 0)
                    QTest::keyClick(form->memoDscp, Qt::Key_Return);
                QTest::keyClicks(form->memoDscp, in.lines.at(i));
            }
            QTest::mouseClick(form->btnOK, Qt::LeftButton);
        };
    }

    static void addItem(MainWindow &m, const Input &in, const QString &group)
    {
        // Must exist before the click, which does not return until the dialog is closed; callers
        // can check the result straight afterwards.
        ModalAnswer answer(fillIn(in, group));
        QTest::mouseClick(m.ui().btnAddItem, Qt::LeftButton);
    }

    // The raw bytes on disk, for tests that must show the file unchanged; checks of single lines
    // go through m.fileLines() instead.
    static QByteArray file() { return readAllOf(QStringLiteral("Info.trm")); }

    // The file's lines from a group's start line to its end line.
    static QByteArrayList groupLines(const MainWindow &m, const QByteArray &group)
    {
        const QByteArrayList lines = m.fileLines();
        const qsizetype from = lines.indexOf("<Group=" + group + ">");
        if (from < 0)
            return {};
        // Both marker lines are included: a start at 10 and an end at 16 give 16 - 10 + 1 = 7
        // lines. The search begins at the start line, so the end of an earlier group is not taken.
        return lines.mid(from, lines.indexOf("</Group>", from) - from + 1);
    }

    // A record file of empty-described items, as many in each group as given.
    static MainWindow::Lines generated(const QList<int> &itemsPerGroup)
    {
        QByteArray plain = "Tresmora Info File\n100\n";
        for (qsizetype g = 0; g < itemsPerGroup.size(); ++g) {
            plain += "<Group=G" + QByteArray::number(g) + ">\n";
            // The factor 1000 keeps titles distinct across groups as long as a group has at most
            // 1000 items: the second group begins with T1000.
            for (int i = 0; i < itemsPerGroup.at(g); ++i)
                plain += "<Title=T" + QByteArray::number(g * 1000 + i) +
                         ">\n<Login=l>\n<Password=p>\n<URL=>\n<Dscp>\n</Dscp>\n";
            plain += "</Group>\n";
        }
        return {plain};
    }

    // What items-three.txt holds for each title: login name and description.
    static QByteArray loginOf(const QString &title)
    {
        static const QStringList titles{"One", "Two", "Three", "Four", "Five"};
        // An unknown title has index -1 and yields login0, which lies outside login1 to login5, so
        // a wrong title does not pass as a sample record.
        return "login" + QByteArray::number(titles.indexOf(title) + 1);
    }
    static QByteArrayList dscpOf(const QByteArray &title)
    {
        // An unknown title gets an empty list from value(), the same as Three does; only loginOf
        // tells the two apart.
        static const QHash<QByteArray, QByteArrayList> lines{
            {"One", {"about one"}},
            {"Two", {"about two", "second line of two"}},
            {"Three", {}},
            {"Four", {"about four"}},
            {"Five", {"about five"}}};
        return lines.value(title);
    }

    // Every item node, selected in turn, shows its own record in the panel.
    static void checkEveryNodeFindsItsItem(MainWindow &m)
    {
        // The expected values come from the node's own title and the shown ones from the panel, so
        // a node tied to the wrong record is noticed even when the tables look right.
        for (int g = 0; g < m.tree().topLevelItemCount(); ++g) {
            for (int i = 0; i < m.group(g)->childCount(); ++i) {
                QTreeWidgetItem *node = m.item(g, i);
                m.select(node);
                QCOMPARE(m.ui().lblLogin->text(), loginOf(node->text(0)));
                const QByteArrayList lines = dscpOf(node->text(0).toUtf8());
                QCOMPARE(m.ui().memoDscp->toPlainText().toUtf8(), lines.join('\n'));
            }
        }
    }

private slots:
    void addedItemEndsItsGroup()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        m.select(m.group(1));
        addItem(m,
                {QStringLiteral("Six"),
                 QStringLiteral("login6"),
                 QStringLiteral("pass6"),
                 QStringLiteral("https://six.example"),
                 {"first", "", "third"}},
                QStringLiteral("Second"));

        QCOMPARE(m.tables().ItemCount, 6);
        const TDetail &item = m.tables().Items[6];
        QCOMPARE(item.Title, "Six");
        QCOMPARE(item.Login, "login6");
        QCOMPARE(item.Password, "pass6");
        QCOMPARE(item.URL, "https://six.example");
        QCOMPARE(item.Group, "Second");
        QCOMPARE(item.Dscp, (QByteArrayList{"first", "", "third"}));
        QCOMPARE(item.NodeKey, 102);

        QCOMPARE(m.group(1)->childCount(), 3);
        QCOMPARE(m.item(1, 2)->text(0), "Six");
        QCOMPARE(m.tree().currentItem(), m.item(1, 2));
        QVERIFY(m.group(1)->isExpanded());
        QCOMPARE(m.ui().lblLogin->text(), "login6");
        QCOMPARE(m.ui().memoDscp->toPlainText(), "first\n\nthird");
        QVERIFY(m.ui().btnDelItem->isEnabled());

        // Comparing the whole group shows that its earlier items are written as before, that the
        // new one stands just ahead of the end line, and that the empty description line is kept.
        QCOMPARE(groupLines(m, "Second"), (QByteArrayList{"<Group=Second>",
                                                          "<Title=Four>",
                                                          "<Login=login4>",
                                                          "<Password=pass4>",
                                                          "<URL=https://four.example>",
                                                          "<Dscp>",
                                                          "about four",
                                                          "</Dscp>",
                                                          "<Title=Five>",
                                                          "<Login=login5>",
                                                          "<Password=pass5>",
                                                          "<URL=>",
                                                          "<Dscp>",
                                                          "about five",
                                                          "</Dscp>",
                                                          "<Title=Six>",
                                                          "<Login=login6>",
                                                          "<Password=pass6>",
                                                          "<URL=https://six.example>",
                                                          "<Dscp>",
                                                          "first",
                                                          "",
                                                          "third",
                                                          "</Dscp>",
                                                          "</Group>"}));
    }

    void addedItemTakesItsValuesAsTyped_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("key");

        // Blanks count as filled in, and they are stored untrimmed. Group 0 already has three
        // items, hence key 3.
        QTest::newRow("blanks only, no URL, no description") << 0 << " "
                                                             << "  "
                                                             << " " << 3;
        // Titles need not be unique: One already stands in group 0. Group 2 is empty, hence key 2
        // * 100 + 0.
        QTest::newRow("empty group, a title used elsewhere") << 2 << "One"
                                                             << "x"
                                                             << "y" << 200;
    }

    void addedItemTakesItsValuesAsTyped()
    {
        QFETCH(int, group);
        QFETCH(QString, title);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, key);

        MainWindow m(QStringLiteral("items-three.txt"));
        m.select(m.group(group));
        const QString name = m.group(group)->text(0);
        {
            // Goes in through the menu entry, where addItem uses the button, so both ways are
            // covered.
            ModalAnswer answer(fillIn({title, login, password, {}, {}}, name));
            m.ui().mnuAddItem->trigger();
        }
        // The new record takes the next table slot whatever its group. Added to group 0, it stands
        // behind Four and Five of group 1 in the table, while key 3 makes it the fourth item of
        // its own group.
        const TDetail &item = m.tables().Items[6];
        QCOMPARE(item.Title, title.toUtf8());
        QCOMPARE(item.Login, login.toUtf8());
        QCOMPARE(item.Password, password.toUtf8());
        QCOMPARE(item.URL, "");
        QCOMPARE(item.Dscp, QByteArrayList{});
        QCOMPARE(item.NodeKey, key);
        QCOMPARE(m.tree().currentItem()->text(0), title);
        const QByteArrayList lines = groupLines(m, name.toUtf8());
        // The last seven lines are the new item's six, with nothing between its description
        // markers, and the end line of the group.
        QCOMPARE(lines.mid(lines.size() - 7),
                 (QByteArrayList{"<Title=" + title.toUtf8() + ">", "<Login=" + login.toUtf8() + ">",
                                 "<Password=" + password.toUtf8() + ">", "<URL=>", "<Dscp>",
                                 "</Dscp>", "</Group>"}));
    }

    void cancelledDialogAddsNothing()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        m.select(m.group(0));
        const QByteArray before = file();
        {
            ModalAnswer answer([&](QWidget *dialog) {
                Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
                QTest::keyClicks(form->edtTitle, QStringLiteral("Dropped"));
                // Text has been typed, so Cancel asks before closing; the answer must be
                // registered ahead of the click.
                m.platform.dialogs.expectConfirm(QStringLiteral("Discard all your input?"), true);
                QTest::mouseClick(form->btnCancel, Qt::LeftButton);
            });
            QTest::mouseClick(m.ui().btnAddItem, Qt::LeftButton);
        }
        QCOMPARE(m.tables().ItemCount, 5);
        QCOMPARE(m.group(0)->childCount(), 3);
        QCOMPARE(m.tree().currentItem(), m.group(0));
        QCOMPARE(file(), before);
    }

    void tableLimitIsTestedAfterTheDialog()
    {
        // This leaves one free record, in the fifth group. The item added there becomes record 500
        // with key 4 * 100 + 99 = 499.
        MainWindow m(generated({100, 100, 100, 100, 99}));
        QCOMPARE(m.tables().ItemCount, 499);
        m.select(m.group(4));
        addItem(m, {"Last", "l", "p", {}, {}}, QStringLiteral("G4"));
        QCOMPARE(m.tables().ItemCount, 500);
        QCOMPARE(m.tables().Items[500].NodeKey, 499);
        QCOMPARE(m.tree().currentItem(), m.item(4, 99));

        const QByteArray before = file();
        m.select(m.group(0));
        m.platform.dialogs.clearLog();
        m.platform.dialogs.expectMessage(MaxLimit);
        // The dialog is filled in and accepted before the refusal comes. G0 is full as well, yet
        // MaxLimit is the message expected, so the table limit is tested ahead of the group limit.
        addItem(m, {"Over", "l", "p", {}, {}}, QStringLiteral("G0"));
        QCOMPARE(m.platform.dialogs.log(),
                 (QStringList{QStringLiteral("beep"), QStringLiteral("message: ") + MaxLimit}));
        QCOMPARE(m.tables().ItemCount, 500);
        QCOMPARE(m.group(0)->childCount(), 100);
        QCOMPARE(file(), before);
    }

    void fullGroupTakesNoMoreItems()
    {
        // 101 records are far below the table's 500, so only the group limit can refuse the next
        // one.
        MainWindow m(generated({100, 1}));
        const QByteArray before = file();
        m.select(m.group(0));
        m.platform.dialogs.clearLog();
        m.platform.dialogs.expectMessage(GroupFull);
        addItem(m, {"Over", "l", "p", {}, {}}, QStringLiteral("G0"));
        QCOMPARE(m.platform.dialogs.log(),
                 (QStringList{QStringLiteral("beep"), QStringLiteral("message: ") + GroupFull}));
        QCOMPARE(m.tables().ItemCount, 101);
        QCOMPARE(m.group(0)->childCount(), 100);
        QCOMPARE(file(), before);

        // The group after it still has room; its new key stays clear of the full one's.
        m.select(m.group(1));
        addItem(m, {"Fits", "l", "p", {}, {}}, QStringLiteral("G1"));
        // The refused input is gone from the dialog.
        QCOMPARE(m.tables().Items[102].Title, "Fits");
        QCOMPARE(m.tables().Items[102].NodeKey, 101);
    }

    void deletingRenumbersTheGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        // Title and key of each record left, in table order. Keys behind the gap drop by one
        // within the same group only: without Two, Three goes from 2 to 1 while Four keeps 100.
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<QString>("selectedAfter");

        QTest::newRow("first of three")
            << 0 << 0 << QStringList{"Two 0", "Three 1", "Four 100", "Five 101"} << "Two";
        QTest::newRow("middle of three")
            << 0 << 1 << QStringList{"One 0", "Three 1", "Four 100", "Five 101"} << "Three";
        // With no sibling below the deleted item, the selection moves on to the node of the next
        // group.
        QTest::newRow("last of three")
            << 0 << 2 << QStringList{"One 0", "Two 1", "Four 100", "Five 101"} << "Second";
        QTest::newRow("first of a later group")
            << 1 << 0 << QStringList{"One 0", "Two 1", "Three 2", "Five 100"} << "Five";
        QTest::newRow("last of the table")
            << 1 << 1 << QStringList{"One 0", "Two 1", "Three 2", "Four 100"} << "Third";
    }

    void deletingRenumbersTheGroup()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        QFETCH(QStringList, remaining);
        QFETCH(QString, selectedAfter);

        MainWindow m(QStringLiteral("items-three.txt"));
        m.tree().expandAll();
        m.select(m.item(group, item));
        const QString deleted = m.item(group, item)->text(0);
        m.platform.dialogs.clearLog();
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        QTest::mouseClick(m.ui().btnDelItem, Qt::LeftButton);
        QCOMPARE(m.platform.dialogs.log(), QStringList{QStringLiteral("confirm: ") + DeleteItem});

        QStringList records;
        for (int k = 1; k <= m.tables().ItemCount; ++k) {
            const TDetail &d = m.tables().Items[k];
            records << QString::fromUtf8(d.Title) + u' ' + QString::number(d.NodeKey);
            // Login and description must move together with title and key when later records close
            // the gap.
            QCOMPARE(d.Dscp, dscpOf(d.Title));
            QCOMPARE(d.Login, loginOf(QString::fromUtf8(d.Title)));
        }
        QCOMPARE(records, remaining);
        // The freed slot is reset, so no second copy of the last record stays behind the new
        // count.
        QCOMPARE(m.tables().Items[5], TDetail());

        // The node the tree moved to shows its own record at once.
        QTreeWidgetItem *current = m.tree().currentItem();
        QCOMPARE(current->text(0), selectedAfter);
        // A group node has no parent and shows no login, hence the empty string after the last
        // item of a group is deleted.
        QCOMPARE(m.ui().lblLogin->text(),
                 current->parent() ? QString::fromUtf8(loginOf(current->text(0))) : QString());

        const QByteArrayList lines = m.fileLines();
        QVERIFY(!lines.contains("<Title=" + deleted.toUtf8() + ">"));
        QCOMPARE(lines.count("</Dscp>"), 4);
        checkEveryNodeFindsItsItem(m);
    }

    void deletionAnsweredNoChangesNothing()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        m.select(m.item(0, 1));
        const QByteArray before = file();
        m.platform.dialogs.expectConfirm(DeleteItem, false);
        m.ui().mnuDelItem->trigger();
        QCOMPARE(m.tables().ItemCount, 5);
        QCOMPARE(m.group(0)->childCount(), 3);
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));
        QCOMPARE(file(), before);
    }

    void deletionInEditModeWritesNoPendingEdit()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        m.tree().expandAll();
        m.select(m.item(0, 0));
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        // Ctrl+A selects the old login so that the typing replaces it; the edit is still unsaved
        // when the item is deleted.
        QTest::keyClick(m.ui().edtLogin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(m.ui().edtLogin, QStringLiteral("pending"));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        QTest::mouseClick(m.ui().btnDelItem, Qt::LeftButton);

        // Two has moved into slot 1, where the deleted One stood, so a late save of the field by
        // position would put "pending" into the wrong record.
        QCOMPARE(m.tables().Items[1].Title, "Two");
        QCOMPARE(m.tables().Items[1].Login, "login2");
        QVERIFY(!m.fileLines().contains("<Login=pending>"));
        QCOMPARE(m.ui().edtLogin->text(), "login2");
        QVERIFY(m.ui().cbModify->isChecked());
        // The panel now holds the neighbour as stored: leaving edit mode asks nothing.
        QTest::mouseClick(m.ui().cbModify, Qt::LeftButton);
        QVERIFY(m.ui().edtLogin->isHidden());
        QCOMPARE(m.ui().lblLogin->text(), "login2");
    }

    void deletionClearsTheSearch()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        // Of the five titles just Two and Three contain a T: two hits, with the first selected and
        // one more to go to.
        QTest::keyClicks(m.ui().edtKeyword, QStringLiteral("T"));
        QTest::mouseClick(m.ui().btnSearch, Qt::LeftButton);
        QCOMPARE(m.window->hitCount(), 2);
        QCOMPARE(m.tree().currentItem()->text(0), "Two");
        QVERIFY(m.ui().btnNext->isEnabled());

        m.platform.dialogs.expectConfirm(DeleteItem, true);
        QTest::mouseClick(m.ui().btnDelItem, Qt::LeftButton);
        // Deleting Two shifts the records behind it, so positions remembered from the search could
        // no longer be relied on. The whole search is reset, with -1 as the cursor when there is
        // no hit.
        QCOMPARE(m.window->hitCount(), 0);
        QCOMPARE(m.window->hitCursor(), -1);
        QVERIFY(!m.ui().btnNext->isEnabled());
        QVERIFY(!m.ui().btnPrev->isEnabled());
        QCOMPARE(m.ui().lblResult->text(), "");
    }

    void nothingSelectedDoesNothing()
    {
        MainWindow m(QStringLiteral("items-three.txt"));
        QCOMPARE(m.tree().currentItem(), nullptr);
        const QByteArray before = file();
        // No ModalAnswer and no confirmation is prepared, because neither entry may open a dialog
        // here.
        m.ui().mnuAddItem->trigger();
        m.ui().mnuDelItem->trigger();
        QCOMPARE(m.tables().ItemCount, 5);
        QCOMPARE(file(), before);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it to supply
// the code behind Q_OBJECT.
QTEST_MAIN(TestItems)
#include "tst_items.moc"
