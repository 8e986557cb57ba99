#include "AddItem/frmAddItem.h"
#include "platform/clipboard.h"
#include "platform/usersettings.h"
#include "support/modalanswer.h"
#include "support/recordingclipboard.h"
#include "support/scripteddialogs.h"
#include "support/userinput.h"
#include "testdir.h"
#include "ui_frmAddItem.h"

#include <QTest>

// The Add Item dialog on its own: opening, OK and its checks, Clear All, and the close check.
class TestAddItem : public QObject
{
    Q_OBJECT

    static constexpr auto EmptyValue = "Title and Login Name and Password should not be empty!";
    static constexpr auto Discard = "Discard all your input?";
    static constexpr auto UnstorableLine =
        "A description line cannot read \"</Dscp>\". Change that line, please.";

    static Ui::TfrmAddItem *formOf(QWidget *dialog)
    {
        return qobject_cast<TfrmAddItem *>(dialog)->form();
    }

    static void type(Ui::TfrmAddItem *form, const QString &field, const QString &text)
    {
        if (field == "title")
            QTest::keyClicks(form->edtTitle, text);
        else if (field == "login")
            QTest::keyClicks(form->edtLogin, text);
        else if (field == "password")
            QTest::keyClicks(form->edtPw, text);
        else if (field == "url")
            QTest::keyClicks(form->edtURL, text);
        else if (field == "memo")
            QTest::keyClicks(form->memoDscp, text);
        else
            QFAIL(qPrintable("no field " + field));
    }

    // Asks the dialog to close as the user would: its Cancel button, its close box or Esc.
    static void requestClose(QWidget *dialog, const QString &way)
    {
        if (way == "cancel")
            click(formOf(dialog)->btnCancel);
        else if (way == "close box")
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    }

    static QString fields(Ui::TfrmAddItem *form)
    {
        return QStringList{form->edtTitle->text(), form->edtLogin->text(), form->edtPw->text(),
                           form->edtURL->text(), form->memoDscp->toPlainText()}
            .join(u'|');
    }

private slots:
    void opensEmptyForTheGroup()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        int result = -1;
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                QCOMPARE(shown->windowTitle(), "Add Item");
                QCOMPARE(form->lblGroup->text(), "Mail");
                QCOMPARE(shown->focusWidget(), form->edtTitle);
                QCOMPARE(form->edtPw->echoMode(), QLineEdit::Normal);
                for (const char *field : {"title", "login", "password", "url", "memo"})
                    type(form, field, QStringLiteral("x"));
                dialogs.expectConfirm(Discard, true);
                click(form->btnCancel);
            });
            result = dialog.execFor(QStringLiteral("Mail"));
        }
        QCOMPARE(result, QDialog::Rejected);
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                QCOMPARE(form->lblGroup->text(), "Shops & more");
                QCOMPARE(fields(form), "||||");
                QCOMPARE(shown->focusWidget(), form->edtTitle);
                click(form->btnCancel);
            });
            result = dialog.execFor(QStringLiteral("Shops & more"));
        }
        QCOMPARE(result, QDialog::Rejected);
    }

    // The password copied by its keys goes through the clipboard that forgets, as a secret;
    // the title is no secret and is copied as the edit does.
    void passwordCopiesGoThroughTheForgetter()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        TfrmAddItem dialog(dialogs, settings);
        ModalAnswer answer([&](QWidget *shown) {
            Ui::TfrmAddItem *form = formOf(shown);
            type(form, "password", QStringLiteral("N3w-s3cret"));
            form->edtPw->selectAll();
            QTest::keyClick(form->edtPw, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(clipboard.copies(), QStringList{"N3w-s3cret"});
            QVERIFY(clipboard.holdsSecret());
            dialogs.expectConfirm(Discard, true);
            click(form->btnCancel);
        });
        dialog.execFor(QStringLiteral("Mail"));
        forgetter.forget();
        QCOMPARE(clipboard.text(), QString());
    }

    void minimisedAndRestoredKeepsTheInput()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        ModalAnswer answer([&](QWidget *shown) {
            Ui::TfrmAddItem *form = formOf(shown);
            for (const char *field : {"title", "login", "password", "url", "memo"})
                type(form, field, QStringLiteral("kept"));
            // The desktop's "show desktop" minimises every window, dialogs included.
            shown->setWindowState(Qt::WindowMinimized);
            shown->setWindowState(Qt::WindowNoState);
            QCOMPARE(fields(form), "kept|kept|kept|kept|kept");
            dialogs.expectConfirm(Discard, true);
            click(form->btnCancel);
        });
        QCOMPARE(dialog.execFor(QStringLiteral("Mail")), QDialog::Rejected);
    }

    void okNeedsTitleLoginAndPassword_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("no title") << "title";
        QTest::newRow("no login name") << "login";
        QTest::newRow("no password") << "password";
    }

    void okNeedsTitleLoginAndPassword()
    {
        QFETCH(QString, missing);
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        int result = -1;
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                for (const char *field : {"title", "login", "password"}) {
                    if (missing != field)
                        type(form, field, QStringLiteral("v"));
                }
                type(form, QStringLiteral("url"), QStringLiteral("u"));
                const QString before = fields(form);
                dialogs.clearLog();
                dialogs.expectMessage(EmptyValue);
                click(form->btnOK);
                QCOMPARE(dialogs.log(), (QStringList{QStringLiteral("beep"),
                                                     QStringLiteral("message: ") + EmptyValue}));
                QVERIFY(shown->isVisible());
                QCOMPARE(fields(form), before);

                // A blank is enough; OK then closes without a question.
                type(form, missing, QStringLiteral(" "));
                click(form->btnOK);
            });
            result = dialog.execFor(QStringLiteral("Mail"));
        }
        QCOMPARE(result, QDialog::Accepted);
        QCOMPARE(dialog.url(), "u");
        QCOMPARE((QByteArrayList{dialog.title(), dialog.login(), dialog.password()})
                     .count(QByteArray(" ")),
                 1);
    }

    void okGivesTheInputAsTyped()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        int result = -1;
        const QString nbsp = QString(QChar::Nbsp);
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                type(form, QStringLiteral("title"), QStringLiteral(" Title "));
                type(form, QStringLiteral("login"), QStringLiteral("me"));
                type(form, QStringLiteral("password"), QStringLiteral("p<w>"));
                QTest::keyClicks(form->memoDscp, QStringLiteral("no") + nbsp + "break");
                QTest::keyClick(form->memoDscp, Qt::Key_Return);
                QTest::keyClick(form->memoDscp, Qt::Key_Return);
                QTest::keyClicks(form->memoDscp, QStringLiteral("last "));
                // Enter is bound to no button.
                QTest::keyClick(form->edtTitle, Qt::Key_Return);
                QVERIFY(shown->isVisible());
                click(form->btnOK);
            });
            result = dialog.execFor(QStringLiteral("Mail"));
        }
        QCOMPARE(result, QDialog::Accepted);
        QCOMPARE(dialog.title(), " Title ");
        QCOMPARE(dialog.login(), "me");
        QCOMPARE(dialog.password(), "p<w>");
        QCOMPARE(dialog.url(), "");
        QCOMPARE(dialog.dscp(), (QByteArrayList{"no\xc2\xa0"
                                                "break",
                                                "", "last "}));
    }

    void closeCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("asks");

        for (const char *way : {"cancel", "close box", "esc"}) {
            QTest::addRow("fresh, %s", way) << "" << way << false;
            QTest::addRow("title, %s", way) << "title" << way << true;
        }
        QTest::newRow("URL only") << "url"
                                  << "cancel" << false;
        QTest::newRow("description only") << "memo"
                                          << "cancel" << false;
        QTest::newRow("login name") << "login"
                                    << "cancel" << true;
        QTest::newRow("password") << "password"
                                  << "cancel" << true;
        QTest::newRow("after Clear All") << "cleared"
                                         << "cancel" << false;
    }

    void closeCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, way);
        QFETCH(bool, asks);

        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        int result = -1;
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                if (typed == "cleared") {
                    for (const char *field : {"title", "login", "password", "url", "memo"})
                        type(form, field, QStringLiteral("x"));
                    click(form->btnClear);
                    QCOMPARE(fields(form), "||||");
                    QCOMPARE(form->lblGroup->text(), "Mail");
                    QVERIFY(shown->isVisible());
                } else if (!typed.isEmpty()) {
                    type(form, typed, QStringLiteral("typed"));
                }
                const QString before = fields(form);
                dialogs.clearLog();
                if (asks) {
                    dialogs.expectConfirm(Discard, false);
                    requestClose(shown, way);
                    QCOMPARE(dialogs.log(), (QStringList{QStringLiteral("beep"),
                                                         QStringLiteral("confirm: ") + Discard}));
                    QVERIFY(shown->isVisible());
                    QCOMPARE(fields(form), before);
                    dialogs.expectConfirm(Discard, true);
                }
                requestClose(shown, way);
                if (!asks)
                    QCOMPARE(dialogs.log(), QStringList{});
            });
            result = dialog.execFor(QStringLiteral("Mail"));
        }
        QCOMPARE(result, QDialog::Rejected);
        QVERIFY(!dialog.isVisible());
    }

    void descriptionEndTagIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("as written") << "</Dscp>";
        QTest::newRow("mixed case") << "</dSCP>";
    }

    void descriptionEndTagIsRefused()
    {
        QFETCH(QString, line);
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmAddItem dialog(dialogs, settings);
        int result = -1;
        {
            ModalAnswer answer([&](QWidget *shown) {
                Ui::TfrmAddItem *form = formOf(shown);
                for (const char *field : {"title", "login", "password"})
                    type(form, field, QStringLiteral("v"));
                QTest::keyClicks(form->memoDscp, QStringLiteral("fine"));
                QTest::keyClick(form->memoDscp, Qt::Key_Return);
                QTest::keyClicks(form->memoDscp, line);
                dialogs.clearLog();
                dialogs.expectMessage(UnstorableLine);
                click(form->btnOK);
                QCOMPARE(dialogs.log(), QStringList{QStringLiteral("message: ") + UnstorableLine});
                QVERIFY(shown->isVisible());

                QTest::keyClick(form->memoDscp, Qt::Key_Backspace);
                click(form->btnOK);
            });
            result = dialog.execFor(QStringLiteral("Mail"));
        }
        QCOMPARE(result, QDialog::Accepted);
        QCOMPARE(dialog.dscp(), (QByteArrayList{"fine", line.chopped(1).toUtf8()}));
    }
};

QTEST_MAIN(TestAddItem)
#include "tst_additem.moc"
