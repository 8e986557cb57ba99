/*
 * Types keywords into the main window's search box, clicks its buttons and checks which items are
 * found, selected and shown. Each test builds its own window on the same fixture, searches through
 * the free helper functions, then compares the hit list with the result label, the tree's current
 * node and the Previous and Next buttons. Hits are numbered from 1 and hold indexes into the item
 * table, so tests name expected items by table index and find their nodes by group and row in the
 * tree. The fixture's contents are therefore built into the expected numbers, and a change to it
 * means going through them again.
 */
#include "mainwindow.h"

#include "support/modalanswer.h"
#include "ui_frmAddItem.h"

#include <QCheckBox>
#include <QTest>

namespace
{

const QString NoCondition = QStringLiteral("You must choose one search condiction.");
const QString NoKeyword = QStringLiteral("Please input some Keyword.");
const QString Fixture = QStringLiteral("search-items.txt");

// Ticks or unticks a box as the space bar does.
void setTicked(QCheckBox *box, bool ticked)
{
    // Space toggles the box, so the key is sent only when the state is wrong; an unconditional
    // press would untick a box that is already as wanted.
    if (box->isChecked() != ticked)
        QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->isChecked(), ticked);
}

// Types text key by key; a letter beyond ASCII comes as its key with its text, as a keyboard
// layout that has it sends it.
void typeText(QWidget *widget, const QString &text)
{
    // ASCII letters go as plain characters. For é the key code is that of its capital, U+00C9,
    // while the text sent along stays é, so the case typed is kept.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Ticks exactly the fields named by their first letters (Title, Login, URL, Description), types
// the keyword over whatever the edit held and clicks "Search".
void search(const MainWindow &m, const QString &fields, const QString &keyword)
{
    setTicked(m.ui().cbSchTitle, fields.contains(u'T'));
    setTicked(m.ui().cbSchLogin, fields.contains(u'L'));
    setTicked(m.ui().cbSchURL, fields.contains(u'U'));
    setTicked(m.ui().cbSchDscp, fields.contains(u'D'));
    // Select all and delete, or a second search in the same window would append to the earlier
    // keyword. With an empty keyword nothing is typed afterwards and the edit stays empty.
    QTest::keyClick(m.ui().edtKeyword, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m.ui().edtKeyword, Qt::Key_Backspace);
    typeText(m.ui().edtKeyword, keyword);
    QCOMPARE(m.ui().edtKeyword->text(), keyword);
    QTest::mouseClick(m.ui().btnSearch, Qt::LeftButton);
}

QList<int> hits(const TfrmMain &window)
{
    QList<int> list;
    // Hits count from 1 up to and including hitCount(), so the loop starts at 1 and leaves
    // position 0 unread.
    for (int h = 1; h <= window.hitCount(); ++h)
        list << window.searchHits().at(h);
    return list;
}

} // namespace

// Finding items by keyword and stepping through the hits.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void beforeTheFirstSearch()
    {
        MainWindow m(Fixture);
        QVERIFY(m.ui().cbSchTitle->isChecked());
        QVERIFY(!m.ui().cbSchLogin->isChecked());
        QVERIFY(!m.ui().cbSchURL->isChecked());
        QVERIFY(!m.ui().cbSchDscp->isChecked());
        QCOMPARE(m.ui().lblResult->text(), QString());
        QVERIFY(!m.ui().btnPrev->isEnabled());
        QVERIFY(!m.ui().btnNext->isEnabled());
        QCOMPARE(m.window->hitCount(), 0);
        // The cursor is -1 until a search has run. After a search it is 1 even when nothing was
        // found, so the two states can be told apart.
        QCOMPARE(m.window->hitCursor(), -1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("title: at start, in middle, at end") << "T"
                                                            << "mail" << QList<int>{1, 2, 4};
        QTest::newRow("title: letter case counts") << "T"
                                                   << "Mail" << QList<int>{3};
        QTest::newRow("login alone") << "L"
                                     << "mail" << QList<int>{2, 3};
        QTest::newRow("URL alone") << "U"
                                   << "mail" << QList<int>{2, 4};
        // Ticked fields narrow the result: an item must hold the keyword in every one of them.
        // Title alone gives 1, 2 and 4, login alone 2 and 3, so both together leave only 2.
        QTest::newRow("title and login both hold it") << "TL"
                                                      << "mail" << QList<int>{2};
        QTest::newRow("three fields all hold it") << "TLU"
                                                  << "a" << QList<int>{2, 5};
        QTest::newRow("description: third line") << "D"
                                                 << "token" << QList<int>{1};
        QTest::newRow("description and URL") << "DU"
                                             << "e" << QList<int>{1, 5};
        QTest::newRow("keyword only in passwords") << "L"
                                                   << "pw" << QList<int>{};
        // The keyword is used untrimmed: one space finds two titles, two spaces in a row find
        // none.
        QTest::newRow("a space, as typed") << "T"
                                           << " " << QList<int>{1, 3};
        QTest::newRow("two spaces") << "T"
                                    << "  " << QList<int>{};
        QTest::newRow("longer than any field") << "L"
                                               << "bobby" << QList<int>{};
        // Accented letters match exactly, in case and in accent: é finds item 6, while its capital
        // and the plain e of the next two rows find nothing.
        QTest::newRow("accented letter") << "T"
                                         << "é" << QList<int>{6};
        QTest::newRow("accented capital") << "T"
                                          << "É" << QList<int>{};
        QTest::newRow("plain letter for accented one") << "T"
                                                       << "fe" << QList<int>{};
        QTest::newRow("no hit") << "TLUD"
                                << "zzz" << QList<int>{};
    }

    // Runs once for each row of search_data(). The slot hides the free function of the same name,
    // so calls to the helper need the leading ::.
    void search()
    {
        QFETCH(QString, fields);
        QFETCH(QString, keyword);
        QFETCH(QList<int>, expected);

        MainWindow m(Fixture);
        // The file must exist once the window is built. Removing it here means that any save
        // during the search would bring it back and be noticed below.
        QVERIFY(QFile::remove(QStringLiteral("Info.trm")));
        // Gives the tree a known current node, which a search without hits must leave alone.
        m.select(m.group(1));
        ::search(m, fields, keyword);

        QCOMPARE(hits(*m.window), expected);
        QCOMPARE(m.ui().lblResult->text(), QString::number(expected.size()) + " Item(s) found.");
        QCOMPARE(m.window->hitCursor(), 1);
        QVERIFY(!m.ui().btnPrev->isEnabled());
        // The cursor stands on the first hit, so there is a next one only from two hits up.
        QCOMPARE(m.ui().btnNext->isEnabled(), expected.size() > 1);
        // A search changes no record and writes nothing.
        QVERIFY(!QFile::exists(QStringLiteral("Info.trm")));
        if (expected.isEmpty()) {
            QCOMPARE(m.tree().currentItem(), m.group(1));
            return;
        }
        // The first hit is selected and shown, its group opened if it was closed.
        const TDetail &first = m.tables().Items[expected.first()];
        QTreeWidgetItem *current = m.tree().currentItem();
        // A node with a parent is an item, not a group. The check also guards the lines below,
        // which use both pointers.
        QVERIFY(current && current->parent());
        QCOMPARE(current->text(0).toUtf8(), first.Title);
        QCOMPARE(current->parent()->text(0).toUtf8(), first.Group);
        QVERIFY(current->parent()->isExpanded());
        QCOMPARE(m.ui().lblLogin->text().toUtf8(), first.Login);
    }

    void steppingThroughThreeHits()
    {
        MainWindow m(Fixture);
        ::search(m, QStringLiteral("T"), QStringLiteral("mail"));
        QCOMPARE(m.ui().lblResult->text(), "3 Item(s) found.");
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QVERIFY(!m.ui().btnPrev->isEnabled());
        QVERIFY(m.ui().btnNext->isEnabled());

        QTest::mouseClick(m.ui().btnNext, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));
        QVERIFY(m.ui().btnPrev->isEnabled());
        QVERIFY(m.ui().btnNext->isEnabled());

        // Still closed after two hits in the first group, so the expansion checked below comes
        // from the step to the third hit.
        QVERIFY(!m.group(1)->isExpanded());
        QTest::mouseClick(m.ui().btnNext, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
        QVERIFY(m.group(1)->isExpanded());
        QCOMPARE(m.ui().lblLogin->text(), "x");
        QCOMPARE(m.window->hitCursor(), 3);
        QVERIFY(m.ui().btnPrev->isEnabled());
        QVERIFY(!m.ui().btnNext->isEnabled());

        QTest::mouseClick(m.ui().btnPrev, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));
        QCOMPARE(m.ui().lblLogin->text(), "mail-admin");
        QVERIFY(m.ui().btnPrev->isEnabled());
        QVERIFY(m.ui().btnNext->isEnabled());

        QTest::mouseClick(m.ui().btnPrev, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QCOMPARE(m.window->hitCursor(), 1);
        QVERIFY(!m.ui().btnPrev->isEnabled());
        QVERIFY(m.ui().btnNext->isEnabled());
    }

    void refusedSearchKeepsEarlierResults_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("message");

        QTest::newRow("no field ticked") << ""
                                         << "Bank" << NoCondition;
        QTest::newRow("empty keyword") << "LU"
                                       << "" << NoKeyword;
        // With both faults present the missing field is reported, not the empty keyword.
        QTest::newRow("neither") << ""
                                 << "" << NoCondition;
    }

    void refusedSearchKeepsEarlierResults()
    {
        QFETCH(QString, fields);
        QFETCH(QString, keyword);
        QFETCH(QString, message);

        MainWindow m(Fixture);
        ::search(m, QStringLiteral("T"), QStringLiteral("mail"));
        // Moves off the first hit, so that a refused search that reset the cursor would show.
        QTest::mouseClick(m.ui().btnNext, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));

        // Announced before the search, because the message comes up while the button click is
        // being handled.
        m.platform.dialogs.expectMessage(message);
        ::search(m, fields, keyword);
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(m.ui().lblResult->text(), "3 Item(s) found.");
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(hits(*m.window), (QList<int>{1, 2, 4}));
        QCOMPARE(m.tree().currentItem(), m.item(0, 1));
        QVERIFY(m.ui().btnPrev->isEnabled());
        QVERIFY(m.ui().btnNext->isEnabled());

        // The cursor must have survived too: from hit 2, Next reaches hit 3 and two steps back
        // reach hit 1.
        QTest::mouseClick(m.ui().btnNext, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
        QTest::mouseClick(m.ui().btnPrev, Qt::LeftButton);
        QTest::mouseClick(m.ui().btnPrev, Qt::LeftButton);
        QCOMPARE(m.tree().currentItem(), m.item(0, 0));
        QVERIFY(!m.ui().btnPrev->isEnabled());
    }

    // An item added to the first group after the second group's items comes after them.
    void hitsFollowTheItemTable()
    {
        MainWindow m(Fixture);
        m.select(m.group(0));
        // Set up before the click that opens the dialog, since the form is filled in and confirmed
        // while that click is still being handled.
        ModalAnswer answer([&m](QWidget *) {
            Ui::TfrmAddItem &form = *m.addItem->form();
            QTest::keyClicks(form.edtTitle, QStringLiteral("mail new"));
            QTest::keyClicks(form.edtLogin, QStringLiteral("newbie"));
            QTest::keyClicks(form.edtPw, QStringLiteral("pw7"));
            QTest::mouseClick(form.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(m.ui().btnAddItem, Qt::LeftButton);
        QVERIFY(answer.answered());
        QCOMPARE(m.item(0, 3)->text(0), "mail new");

        ::search(m, QStringLiteral("T"), QStringLiteral("mail"));
        // The new item is the fourth child of the first group but has table index 7, so it is
        // visited last, after the second group's item 4. Tree order would have put it third.
        QCOMPARE(hits(*m.window), (QList<int>{1, 2, 4, 7}));
        QCOMPARE(m.ui().lblResult->text(), "4 Item(s) found.");
        const QList<QTreeWidgetItem *> order{m.item(0, 0), m.item(0, 1), m.item(1, 0),
                                             m.item(0, 3)};
        QCOMPARE(m.tree().currentItem(), order.at(0));
        for (int step = 1; step < order.size(); ++step) {
            QTest::mouseClick(m.ui().btnNext, Qt::LeftButton);
            QCOMPARE(m.tree().currentItem(), order.at(step));
        }
        QCOMPARE(m.ui().lblLogin->text(), "newbie");
        QVERIFY(!m.ui().btnNext->isEnabled());
    }

    void hitInACollapsedGroupIsRevealed()
    {
        MainWindow m(Fixture);
        // Opened and closed again, so the group is one that has already been expanded once, unlike
        // the untouched group in the stepping test.
        m.tree().expandItem(m.group(1));
        m.tree().collapseItem(m.group(1));
        // Starts from an item in the other group, so that both the selection and the panel have to
        // move.
        m.select(m.item(0, 2));
        ::search(m, QStringLiteral("T"), QStringLiteral("Bank"));

        QCOMPARE(m.ui().lblResult->text(), "1 Item(s) found.");
        QVERIFY(m.group(1)->isExpanded());
        QCOMPARE(m.tree().currentItem(), m.item(1, 1));
        QCOMPARE(m.tree().selectedItems(), QList<QTreeWidgetItem *>{m.item(1, 1)});
        QCOMPARE(m.ui().lblLogin->text(), "banker");
        QCOMPARE(m.ui().lblURL->text(), "https://bank.example");
        QVERIFY(!m.ui().btnNext->isEnabled());
        QVERIFY(!m.ui().btnPrev->isEnabled());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
