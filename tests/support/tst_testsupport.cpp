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
    dialogs.expectConfirm("Delete this item?", false);

    QCOMPARE(dialogs.inputBox("Tresmora", "Input Entry Password"), QStringLiteral("pw 1"));
    dialogs.beep();
    dialogs.showMessage("Entry Password Incorrect");
    QCOMPARE(dialogs.confirm("Delete this item?"), true);
    QCOMPARE(dialogs.confirm("Delete this item?"), false);

    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.log(),
             QStringList({"input: Tresmora: Input Entry Password", "beep",
                          "message: Entry Password Incorrect", "confirm: Delete this item?",
                          "confirm: Delete this item?"}));
}

void TestTestSupport::unexpectedBoxFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "message";
    QTest::newRow("confirmation") << "confirm";
    QTest::newRow("input box") << "input";
}

void TestTestSupport::unexpectedBoxFails()
{
    QFETCH(QString, kind);

    ScriptedDialogs dialogs;
    QEXPECT_FAIL("", "a box nobody expected", Continue);
    if (kind == "message") {
        dialogs.showMessage("Delete this item?");
    } else if (kind == "confirm") {
        QCOMPARE(dialogs.confirm("Delete this item?"), false);
    } else {
        QCOMPARE(dialogs.inputBox("Tresmora", "Input Entry Password"), QString());
    }
}

namespace
{

// A box described as "message|<text>", "confirm|<text>" or "input|<caption>|<prompt>".
void expectBox(ScriptedDialogs &dialogs, const QString &box)
{
    const QStringList part = box.split('|');
    if (part[0] == "message")
        dialogs.expectMessage(part[1]);
    else if (part[0] == "confirm")
        dialogs.expectConfirm(part[1], true);
    else
        dialogs.expectInput(part[1], part[2], "typed");
}

// A box not as expected gets No or an empty entry, never the scripted answer.
void showBox(ScriptedDialogs &dialogs, const QString &box)
{
    const QStringList part = box.split('|');
    if (part[0] == "message")
        dialogs.showMessage(part[1]);
    else if (part[0] == "confirm")
        QCOMPARE(dialogs.confirm(part[1]), false);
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
    QTest::newRow("prompt without its blank") << "input|Tresmora|Set your Entry Password please. "
                                              << "input|Tresmora|Set your Entry Password please.";
    QTest::newRow("other caption") << "input|Tresmora|Input Entry Password"
                                   << "input|tresmora|Input Entry Password";
    QTest::newRow("confirmation for a message") << "message|Delete this item?"
                                                << "confirm|Delete this item?";
    QTest::newRow("input box for a confirmation") << "confirm|Input Entry Password"
                                                  << "input|Tresmora|Input Entry Password";
}

void TestTestSupport::boxNotAsExpectedFails()
{
    QFETCH(QString, expected);
    QFETCH(QString, shown);

    ScriptedDialogs dialogs;
    expectBox(dialogs, expected);
    QEXPECT_FAIL("", "not the box expected next", Continue);
    showBox(dialogs, shown);
}

void TestTestSupport::boxNeverShownFails()
{
    auto *dialogs = new ScriptedDialogs;
    dialogs->expectMessage("Password cannot be empty.");
    QEXPECT_FAIL("", "a box expected and never shown", Continue);
    delete dialogs;
}

void TestTestSupport::modalDialogIsAnswered()
{
    QDialog dialog;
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
    ModalAnswer answer([](QWidget *) {});
    QEXPECT_FAIL("", "the answer did not close the dialog", Continue);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestTestSupport::dialogNeverOpenedFails()
{
    auto *answer = new ModalAnswer([](QWidget *) {});
    QTest::qWait(20);
    QVERIFY(!answer->answered());
    QEXPECT_FAIL("", "no dialog opened", Continue);
    delete answer;
}

QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
