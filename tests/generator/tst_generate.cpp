#include "generator/frmGenerate.h"
#include "platform/clipboard.h"
#include "platform/usersettings.h"
#include "store/generatorentropy.h"
#include "store/passwordgenerator.h"
#include "store/strength.h"
#include "support/recordingclipboard.h"
#include "support/scripteddialogs.h"
#include "support/userinput.h"
#include "testdir.h"
#include "ui_frmGenerate.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// "Generate Password" on its own: what it opens with, a password drawn at each change of the
// choices, the estimate beside it, the refusals, and the choices remembered at OK only.
class TestGenerate : public QObject
{
    Q_OBJECT

    static constexpr auto NoSet = "Tick at least one kind of character.";

    struct Stand {
        TestDir dir;
        ScriptedDialogs dialogs;
        UserSettings settings{QStringLiteral("tresmora.conf")};
    };

    static QList<QCheckBox *> kinds(Ui::TfrmGenerate *form)
    {
        return {form->cbUpperCase, form->cbLowerCase, form->cbDigits, form->cbSymbols};
    }

    static bool anyOf(const QString &text, const char *characters)
    {
        return std::any_of(text.begin(), text.end(), [&](QChar c) {
            return c.unicode() < 128 && std::strchr(characters, char(c.unicode()));
        });
    }

    // A click on the box itself: the box spans the dialog's width, its middle may be empty.
    static void tick(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    // The exact figure for the choices the form shows, once a password is drawn.
    static QString expectedStrength(TfrmGenerate &dialog)
    {
        Ui::TfrmGenerate *form = dialog.form();
        const PasswordRecipe recipe{
            form->spnLength->value(),       form->cbUpperCase->isChecked(),
            form->cbLowerCase->isChecked(), form->cbDigits->isChecked(),
            form->cbSymbols->isChecked(),   form->cbLookAlikes->isChecked()};
        return generatedStrengthText(recipe);
    }

private slots:
    void opensWithTheDefaults()
    {
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        QCOMPARE(dialog.windowTitle(), "Generate Password");
        QCOMPARE(form->spnLength->value(), 20);
        QCOMPARE(form->spnLength->minimum(), 4);
        QCOMPARE(form->spnLength->maximum(), 128);
        for (QCheckBox *box : kinds(form))
            QVERIFY(box->isChecked());
        QVERIFY(!form->cbLookAlikes->isChecked());
        QCOMPARE(form->cbUpperCase->text().remove(u'&'), "Upper-case letters");
        QCOMPARE(form->cbLowerCase->text().remove(u'&'), "Lower-case letters");
        QCOMPARE(form->cbDigits->text().remove(u'&'), "Digits");
        QCOMPARE(form->cbSymbols->text().remove(u'&'), "Symbols");
        QCOMPARE(form->cbLookAlikes->text().remove(u'&'), "Leave out look-alikes");
        QCOMPARE(form->btnGenerate->text().remove(u'&'), "Generate");
        QCOMPARE(form->btnOK->text(), "OK");
        QCOMPARE(form->btnCancel->text(), "Cancel");

        QVERIFY(form->edtPassword->isReadOnly());
        // Every character as wide as any other, so look-alikes stand apart: the desktop's monospace
        // font, which fontconfig may not flag as fixed pitch when it has a few wide glyphs.
        const QFontMetrics metrics(form->edtPassword->font());
        for (const QChar c : QStringLiteral("W0O1lI|"))
            QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u'i'));
        QCOMPARE(dialog.password().size(), 20);
        QCOMPARE(form->lblStrength->text(), expectedStrength(dialog));
        QCOMPARE(s.dialogs.log(), QStringList());
    }

    // The figure shown is the generator's exact entropy for the choices, not an estimate that
    // reads a random password as weaker than it is.
    void showsTheExactFigure_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("untick");
        QTest::addColumn<QString>("text");
        QTest::newRow("the defaults") << 20 << ""
                                      << "Strength: 130.8 bits (strong), exact for these choices";
        QTest::newRow("four digits") << 4 << "Aa!"
                                     << "Strength: 13.2 bits (weak), exact for these choices";
        QTest::newRow("20 lower case") << 20 << "A0!"
                                       << "Strength: 94.0 bits (good), exact for these choices";
    }

    void showsTheExactFigure()
    {
        QFETCH(int, length);
        QFETCH(QString, untick);
        QFETCH(QString, text);
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        form->spnLength->setValue(length);
        const QString marks = QStringLiteral("Aa0!");
        for (int i = 0; i < marks.size(); ++i) {
            if (untick.contains(marks[i]))
                tick(kinds(form)[i]);
        }
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(form->lblStrength->text(), text);
            click(form->btnGenerate);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form->lblStrength)->text(QAccessible::Name),
                 text);
    }

    // The drawn password copied from its field by its keys or its menu goes through the
    // clipboard that forgets, as a secret.
    void copiesGoThroughTheForgetter()
    {
        Stand s;
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        form->edtPassword->selectAll();
        QTest::keyClick(form->edtPassword, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.copies(), QStringList{dialog.password()});
        QVERIFY(clipboard.holdsSecret());
        forgetter.forget();
        QCOMPARE(clipboard.text(), QString());
    }

    void generateDrawsAnother()
    {
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        const QString first = dialog.password();
        click(dialog.form()->btnGenerate);
        QVERIFY(dialog.password() != first);
        QCOMPARE(dialog.password().size(), 20);
        QCOMPARE(dialog.form()->lblStrength->text(), expectedStrength(dialog));
    }

    // Each change of the choices draws a password that fits them, with its estimate.
    void choicesDrawAtOnce()
    {
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        form->spnLength->setValue(64);
        QCOMPARE(dialog.password().size(), 64);
        tick(form->cbUpperCase);
        tick(form->cbSymbols);
        tick(form->cbLookAlikes);
        for (int i = 0; i < 20; ++i) {
            click(form->btnGenerate);
            const QString password = dialog.password();
            QCOMPARE(password.size(), 64);
            QVERIFY(!anyOf(password, CharacterSets::UpperCase));
            QVERIFY(!anyOf(password, CharacterSets::Symbols));
            QVERIFY(!anyOf(password, CharacterSets::LookAlikes));
            QVERIFY(anyOf(password, CharacterSets::LowerCase));
            QVERIFY(anyOf(password, CharacterSets::Digits));
        }
        QCOMPARE(form->lblStrength->text(), expectedStrength(dialog));
    }

    // With no kind ticked the field empties; Generate and OK say why and the dialog stays open.
    void noKindIsRefused()
    {
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        for (QCheckBox *box : kinds(form))
            tick(box);
        QCOMPARE(dialog.password(), QString());
        QCOMPARE(form->lblStrength->text(), QString());
        QCOMPARE(s.dialogs.log(), QStringList());

        s.dialogs.expectMessage(NoSet);
        click(form->btnGenerate);
        s.dialogs.expectMessage(NoSet);
        click(form->btnOK);
        QCOMPARE(s.dialogs.log(), QStringList({QStringLiteral("message: ") + NoSet,
                                               QStringLiteral("message: ") + NoSet}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), QDialog::Rejected);
        // Nothing remembered from a refused OK.
        QCOMPARE(UserSettings(s.settings.path()).generator(), GeneratorSettings{});

        tick(form->cbDigits);
        QCOMPARE(dialog.password().size(), 20);
        QVERIFY(!anyOf(dialog.password(), CharacterSets::LowerCase));
        click(form->btnOK);
        QCOMPARE(dialog.result(), QDialog::Accepted);
    }

    // OK keeps the choices in the options file, for this run and the next.
    void okRemembersTheChoices()
    {
        Stand s;
        {
            TfrmGenerate dialog(s.dialogs, s.settings);
            dialog.show();
            Ui::TfrmGenerate *form = dialog.form();
            form->spnLength->setValue(33);
            tick(form->cbSymbols);
            tick(form->cbLookAlikes);
            click(form->btnOK);
            QCOMPARE(dialog.result(), QDialog::Accepted);
        }
        GeneratorSettings expected;
        expected.Length = 33;
        expected.Symbols = false;
        expected.LeaveOutLookAlikes = true;
        QCOMPARE(s.settings.generator(), expected);
        QCOMPARE(UserSettings(s.settings.path()).generator(), expected);

        UserSettings nextRun(s.settings.path());
        TfrmGenerate again(s.dialogs, nextRun);
        Ui::TfrmGenerate *form = again.form();
        QCOMPARE(form->spnLength->value(), 33);
        QVERIFY(form->cbUpperCase->isChecked());
        QVERIFY(!form->cbSymbols->isChecked());
        QVERIFY(form->cbLookAlikes->isChecked());
        QCOMPARE(again.password().size(), 33);
        QVERIFY(!anyOf(again.password(), CharacterSets::Symbols));
    }

    void cancelForgetsTheChoices_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
    }
    void cancelForgetsTheChoices()
    {
        QFETCH(QString, way);
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        dialog.form()->spnLength->setValue(99);
        if (way == "cancel")
            click(dialog.form()->btnCancel);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), QDialog::Rejected);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(s.settings.generator(), GeneratorSettings{});
        QVERIFY(!QFile::exists(s.settings.path()));
    }

    // A damaged options file opens the dialog with the defaults where it makes no sense, and
    // a length out of range at the nearest end.
    void opensWithWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("ticked"); // A a 0 ! and L for look-alikes
        QTest::newRow("none") << QByteArray() << 20 << "Aa0!";
        QTest::newRow("remembered") << QByteArray("[Generator]\nLength=12\nUpperCase=false\n"
                                                  "Symbols=false\nLeaveOutLookAlikes=true\n")
                                    << 12 << "a0L";
        QTest::newRow("nonsense") << QByteArray("[Generator]\nLength=many\nDigits=perhaps\n") << 20
                                  << "Aa0!";
        QTest::newRow("too long") << QByteArray("[Generator]\nLength=4000\n") << 128 << "Aa0!";
        QTest::newRow("too short") << QByteArray("[Generator]\nLength=1\n") << 4 << "Aa0!";
        QTest::newRow("not an options file")
            << QByteArray("\x00\xff\xfe garbage", 12) << 20 << "Aa0!";
    }
    void opensWithWhatTheFileHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, length);
        QFETCH(QString, ticked);
        TestDir dir;
        if (!file.isEmpty())
            writeAllTo(QStringLiteral("tresmora.conf"), file);
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmGenerate dialog(dialogs, settings);
        Ui::TfrmGenerate *form = dialog.form();
        QCOMPARE(form->spnLength->value(), length);
        QCOMPARE(form->cbUpperCase->isChecked(), ticked.contains(u'A'));
        QCOMPARE(form->cbLowerCase->isChecked(), ticked.contains(u'a'));
        QCOMPARE(form->cbDigits->isChecked(), ticked.contains(u'0'));
        QCOMPARE(form->cbSymbols->isChecked(), ticked.contains(u'!'));
        QCOMPARE(form->cbLookAlikes->isChecked(), ticked.contains(u'L'));
        QCOMPARE(dialog.password().size(), length);
    }

    // Choices remembered with no kind ticked (only a hand-edited file holds them) open with an
    // empty field, and OK says why.
    void opensWithNoKindFromTheFile()
    {
        TestDir dir;
        writeAllTo(QStringLiteral("tresmora.conf"),
                   "[Generator]\nUpperCase=false\nLowerCase=false\nDigits=false\nSymbols=false\n");
        ScriptedDialogs dialogs;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        TfrmGenerate dialog(dialogs, settings);
        dialog.show();
        QCOMPARE(dialog.password(), QString());
        QCOMPARE(dialog.form()->lblStrength->text(), QString());
        dialogs.expectMessage(NoSet);
        click(dialog.form()->btnOK);
        QVERIFY(dialog.isVisible());
    }

    // Every control has a name a screen reader says, and the labels lead to their fields.
    void controlsAreNamed()
    {
        Stand s;
        TfrmGenerate dialog(s.dialogs, s.settings);
        dialog.show();
        Ui::TfrmGenerate *form = dialog.form();
        QCOMPARE(form->lblLength->buddy(), form->spnLength);
        QCOMPARE(form->lblPassword->buddy(), form->edtPassword);
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel *>(w) == form->lblLength ||
                qobject_cast<QLabel *>(w) == form->lblPassword || !w->objectName().size() ||
                w->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(face, qPrintable(w->objectName()));
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form->lblStrength)->text(QAccessible::Name),
                 form->lblStrength->text());
        // Alt and the underlined letter reach each choice.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!form->cbSymbols->isChecked());
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(dialog.focusWidget(), form->spnLength);
    }

    void strengthToolTipOfNothingIsEmpty()
    {
        QCOMPARE(strengthToolTip(QString()), QString());
        QCOMPARE(strengthToolTip(QStringLiteral("Tr0ub4dor&3")), "Strength: 46 bits (fair)");
    }
};

QTEST_MAIN(TestGenerate)
#include "tst_generate.moc"
