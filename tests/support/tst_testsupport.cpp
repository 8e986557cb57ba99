/*
 * Tests two helpers that stand in for a user facing dialogs: a script of expected message boxes
 * with their answers, and a callback that handles a modal dialog while exec() blocks. The first
 * test for each shows normal use, and the others misuse it on purpose. A misuse is reported as a
 * Qt Test failure raised inside the helper, sometimes only in its destructor, so QEXPECT_FAIL is
 * placed just before the call that should raise it. If that failure does not come, the test itself
 * fails.
 */
#include "support/modalanswer.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

// The stand-ins must catch what a test did not expect; each failure here is an expected one.
class TestTestSupport : public QObject
{
    Q_OBJECT

private slots:
    void scriptedBoxesGetTheirAnswersInOrder();
    // Qt Test calls a slot ending in _data first, then runs the test of the same name once for
    // each row it added.
    void unexpectedBoxFails_data();
    void unexpectedBoxFails();
    void boxNotAsExpectedFails_data();
    void boxNotAsExpectedFails();
    void boxNeverShownFails();
    void modalDialogIsAnswered();
    void dialogLeftOpenFailsAndIsClosed();
    void dialogNeverOpenedFails();
};

void TestTestSupport::scriptedBoxesGetTheirAnswersInOrder()
{
    ScriptedDialogs dialogs;
    dialogs.expectInput("Tresmora", "Input Entry Password", "pw 1");
    dialogs.expectMessage("Entry Password Incorrect");
    dialogs.expectConfirm("Delete this item?", true);
    // The same question is scripted twice with opposite answers, so the replies below can only be
    // right if they are taken by position and not looked up by text.
    dialogs.expectConfirm("Delete this item?", false);
    dialogs.expectChoice("Keep which?", {"Mine", "Theirs"}, 1);
    dialogs.expectOpenFile("Import", "CSV files (*.csv)", "/tmp/in.csv");
    dialogs.expectSaveFile("Export", "/home/a/out.csv", "CSV files (*.csv)", "/tmp/out.csv");

    QCOMPARE(dialogs.inputBox("Tresmora", "Input Entry Password"), QStringLiteral("pw 1"));
    // Nothing was scripted for the beep: it needs no expectation, yet it shows up in the log.
    dialogs.beep();
    dialogs.showMessage("Entry Password Incorrect");
    QCOMPARE(dialogs.confirm("Delete this item?"), true);
    QCOMPARE(dialogs.confirm("Delete this item?"), false);
    QCOMPARE(dialogs.choose("Keep which?", {"Mine", "Theirs"}), 1);
    QCOMPARE(dialogs.openFileName("Import", "CSV files (*.csv)"), QStringLiteral("/tmp/in.csv"));
    QCOMPARE(dialogs.saveFileName("Export", "/home/a/out.csv", "CSV files (*.csv)"),
             QStringLiteral("/tmp/out.csv"));

    QCOMPARE(dialogs.pending(), 0);
    // The log holds calls in the order made, without the answers given. Choice buttons are joined
    // by "|", and the file filters are left out.
    QCOMPARE(dialogs.log(),
             QStringList({"input: Tresmora: Input Entry Password", "beep",
                          "message: Entry Password Incorrect", "confirm: Delete this item?",
                          "confirm: Delete this item?", "choose: Keep which?: Mine|Theirs",
                          "open: Import", "save: Export: /home/a/out.csv"}));
}

void TestTestSupport::unexpectedBoxFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "message";
    QTest::newRow("confirmation") << "confirm";
    QTest::newRow("input box") << "input";
    QTest::newRow("open-file chooser") << "open";
    QTest::newRow("save-file chooser") << "save";
}

void TestTestSupport::unexpectedBoxFails()
{
    QFETCH(QString, kind);

    ScriptedDialogs dialogs;
    // This absorbs one failure, the first check made after it, which has to come from inside the
    // dialog call. The QCOMPARE around that call runs later and must pass: an unexpected box still
    // returns a harmless answer, false or an empty string, so the code under test can carry on.
    QEXPECT_FAIL("", "a box nobody expected", Continue);
    if (kind == "message") {
        dialogs.showMessage("Delete this item?");
    } else if (kind == "confirm") {
        QCOMPARE(dialogs.confirm("Delete this item?"), false);
    } else if (kind == "open") {
        QCOMPARE(dialogs.openFileName("Import", "CSV files (*.csv)"), QString());
    } else if (kind == "save") {
        QCOMPARE(dialogs.saveFileName("Export", "out.csv", "CSV files (*.csv)"), QString());
    } else {
        QCOMPARE(dialogs.inputBox("Tresmora", "Input Entry Password"), QString());
    }
}

namespace
{

// A box described as "message|<text>", "confirm|<text>", "input|<caption>|<prompt>",
// "open|<caption>|<filter>" or "save|<caption>|<suggested>|<filter>".
void expectBox(ScriptedDialogs &dialogs, const QString &box)
{
    // The fields are read by position with no length check, so a row must supply all its kind
    // needs, four for "save", and no text may contain "|". A choice lists its buttons with "/":
    // "choose|Keep it?|Keep/Take" scripts the buttons Keep and Take with answer 1. The scripted
    // answers differ from the fallbacks showBox() checks for: true against false, 1 against -1,
    // "chosen.csv" against an empty string.
    const QStringList part = box.split('|');
    if (part[0] == "message")
        dialogs.expectMessage(part[1]);
    else if (part[0] == "confirm")
        dialogs.expectConfirm(part[1], true);
    else if (part[0] == "choose")
        dialogs.expectChoice(part[1], part[2].split('/'), 1);
    else if (part[0] == "open")
        dialogs.expectOpenFile(part[1], part[2], "chosen.csv");
    else if (part[0] == "save")
        dialogs.expectSaveFile(part[1], part[2], part[3], "chosen.csv");
    else
        dialogs.expectInput(part[1], part[2], "typed");
}

// A box not as expected gets No or an empty entry, never the scripted answer.
void showBox(ScriptedDialogs &dialogs, const QString &box)
{
    // The dialog call is evaluated before QCOMPARE compares its result, so the mismatch it reports
    // uses up the caller's QEXPECT_FAIL and the comparison itself has to succeed.
    const QStringList part = box.split('|');
    if (part[0] == "message")
        dialogs.showMessage(part[1]);
    else if (part[0] == "confirm")
        QCOMPARE(dialogs.confirm(part[1]), false);
    else if (part[0] == "choose")
        QCOMPARE(dialogs.choose(part[1], part[2].split('/')), -1);
    else if (part[0] == "open")
        QCOMPARE(dialogs.openFileName(part[1], part[2]), QString());
    else if (part[0] == "save")
        QCOMPARE(dialogs.saveFileName(part[1], part[2], part[3]), QString());
    else
        QCOMPARE(dialogs.inputBox(part[1], part[2]), QString());
}

} // namespace

void TestTestSupport::boxNotAsExpectedFails_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");

    QTest::newRow("other text") << "message|Passwords are different. Re-input please."
                                << "message|Passwords are different.";
    // The two prompts differ only in the blank at the end, so matching must not trim.
    QTest::newRow("prompt without its blank") << "input|Tresmora|Set your Entry Password please. "
                                              << "input|Tresmora|Set your Entry Password please.";
    QTest::newRow("other caption") << "input|Tresmora|Input Entry Password"
                                   << "input|tresmora|Input Entry Password";
    // Here the text is the same and only the kind of box differs.
    QTest::newRow("confirmation for a message") << "message|Delete this item?"
                                                << "confirm|Delete this item?";
    QTest::newRow("input box for a confirmation") << "confirm|Input Entry Password"
                                                  << "input|Tresmora|Input Entry Password";
    // The same buttons in another order count as a mismatch, since the answer is a position among
    // them.
    QTest::newRow("choice with other buttons") << "choose|Keep it?|Keep/Take"
                                               << "choose|Keep it?|Take/Keep";
    QTest::newRow("confirmation for a choice") << "choose|Keep it?|Yes/No"
                                               << "confirm|Keep it?";
    QTest::newRow("chooser with another filter") << "open|Import|CSV files (*.csv)"
                                                 << "open|Import|All files (*)";
    QTest::newRow("save chooser at another path") << "save|Export|/home/a/x.csv|CSV (*.csv)"
                                                  << "save|Export|/home/b/x.csv|CSV (*.csv)";
    QTest::newRow("open chooser for a save chooser") << "save|Export|x.csv|CSV (*.csv)"
                                                     << "open|Export|CSV (*.csv)";
}

void TestTestSupport::boxNotAsExpectedFails()
{
    QFETCH(QString, expected);
    QFETCH(QString, shown);

    ScriptedDialogs dialogs;
    expectBox(dialogs, expected);
    // Only one failure is excused. If the destructor of dialogs also complained about the scripted
    // box, that second failure would fail the test.
    QEXPECT_FAIL("", "not the box expected next", Continue);
    showBox(dialogs, shown);
}

void TestTestSupport::boxNeverShownFails()
{
    auto *dialogs = new ScriptedDialogs;
    dialogs->expectMessage("Password cannot be empty.");
    QEXPECT_FAIL("", "a box expected and never shown", Continue);
    // The destructor reports boxes still waiting, so the expected failure is raised by this delete
    // and must be announced before it.
    delete dialogs;
}

void TestTestSupport::modalDialogIsAnswered()
{
    QDialog dialog;
    // The answer is set up before exec(), which does not return until the dialog closes. The
    // callback runs inside that call, and a failed QCOMPARE there leaves only the lambda, so
    // accept() would be skipped.
    ModalAnswer answer([&](QWidget *shown) {
        QCOMPARE(shown, &dialog);
        dialog.accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.answered());
}

void TestTestSupport::dialogLeftOpenFailsAndIsClosed()
{
    QDialog dialog;
    // An empty callback leaves the dialog open. The helper must then record the failure and close
    // the dialog, or exec() would never return; the Rejected result below is an ordinary check
    // that has to pass.
    ModalAnswer answer([](QWidget *) {});
    QEXPECT_FAIL("", "the answer did not close the dialog", Continue);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestTestSupport::dialogNeverOpenedFails()
{
    auto *answer = new ModalAnswer([](QWidget *) {});
    // Runs the event loop for 20 ms, giving the helper a chance to act although no dialog exists.
    QTest::qWait(20);
    // This check stands before QEXPECT_FAIL, because otherwise it would be taken as the one
    // expected to fail, and its passing would count as an error.
    QVERIFY(!answer->answered());
    QEXPECT_FAIL("", "no dialog opened", Continue);
    delete answer;
}

// Supplies main() with a QApplication, which the QDialog tests need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
