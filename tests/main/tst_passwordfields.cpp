#include "generator/frmGenerate.h"
#include "mainwindow.h"
#include "store/strength.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "ui_frmAddItem.h"
#include "ui_frmGenerate.h"

#include <QHelpEvent>
#include <QMenu>
#include <QTest>

namespace
{

// Picks an entry of the next popup menu as a user does: moves onto it and presses Return. It
// records whether the entry was there and enabled; a menu without it is closed.
class PopupPick : public QObject
{
public:
    explicit PopupPick(QString caption) : m_caption(std::move(caption))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &PopupPick::poll);
        m_timer.start();
    }

    bool done = false;
    bool found = false;
    bool enabled = false;
    QKeySequence shortcut;
    // Whether a separator stands right before the entry.
    bool separated = false;

private:
    void poll()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        m_timer.stop();
        done = true;
        const QList<QAction *> actions = menu->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QAction *action = actions.at(i);
            if (action->text() != m_caption)
                continue;
            found = true;
            enabled = action->isEnabled();
            shortcut = action->shortcut();
            separated = i > 0 && actions.at(i - 1)->isSeparator();
            if (!enabled)
                break;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        menu->close();
    }

    QString m_caption;
    QTimer m_timer;
};

// The tool tip the edit shows when the mouse rests on it.
QString hoverTip(QLineEdit *edit)
{
    const QPoint at = edit->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    return edit->toolTip();
}

void openContextMenu(QLineEdit *edit)
{
    const QPoint at = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
}

// Answers "Generate Password": a length of 24, then OK or Cancel; keeps the password shown.
struct GenerateAnswer {
    QString password;
    ModalAnswer answer;

    explicit GenerateAnswer(bool ok = true)
        : answer([this, ok](QWidget *dialog) {
              auto *generate = qobject_cast<TfrmGenerate *>(dialog);
              QVERIFY(generate);
              Ui::TfrmGenerate *form = generate->form();
              form->spnLength->setValue(24);
              password = generate->password();
              click(ok ? form->btnOK : form->btnCancel);
          })
    {
    }
};

} // namespace

// "Generate Password..." from the password field's menu and with Ctrl+G, in the Add Item dialog
// and in the panel's edit mode, and the strength estimate as that field's tool tip. Driven on
// the shown window, so it also runs on a desktop's platform, where shortcuts need the focus.
class TestPasswordFields : public QObject
{
    Q_OBJECT

    static constexpr auto Generate = "Generate Password...";

    static void show(MainWindow &m)
    {
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        m.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
    }

    // Opens the generator from edit by way ("menu" or "key") and waits until it has closed.
    static void generateBy(const QString &way, QLineEdit *edit)
    {
        if (way == "key") {
            click(edit);
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            QTest::keyClick(edit, Qt::Key_G, Qt::ControlModifier);
            return;
        }
        PopupPick pick(Generate);
        openContextMenu(edit);
        QTRY_VERIFY(pick.done);
        QVERIFY(pick.found);
        QVERIFY(pick.enabled);
        QVERIFY(pick.separated);
        QCOMPARE(pick.shortcut, QKeySequence(Qt::CTRL | Qt::Key_G));
    }

    static void editMode(MainWindow &m, int g, int i)
    {
        m.group(g)->setExpanded(true);
        m.select(m.item(g, i));
        click(m.ui().cbModify);
        QVERIFY(m.ui().edtPw->isVisible());
    }

private slots:
    void addItemGenerates_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu") << "menu";
        QTest::newRow("Ctrl+G") << "key";
    }

    // The password replaces what the field held, goes into the new item, and the length chosen
    // is remembered.
    void addItemGenerates()
    {
        QFETCH(QString, way);
        MainWindow m;
        show(m);
        m.select(m.group(1));
        QString generated;
        {
            ModalAnswer answer([&](QWidget *dialog) {
                Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
                QTest::keyClicks(form->edtTitle, "Bank");
                QTest::keyClicks(form->edtLogin, "me");
                QTest::keyClicks(form->edtPw, "typed before");
                {
                    GenerateAnswer generate;
                    generateBy(way, form->edtPw);
                    QTRY_VERIFY(generate.answer.answered());
                    generated = generate.password;
                }
                QCOMPARE(generated.size(), 24);
                QCOMPARE(form->edtPw->text(), generated);
                QCOMPARE(hoverTip(form->edtPw), estimateStrength(generated).text());
                click(form->btnOK);
            });
            click(m.ui().btnAddItem);
        }
        const RecordTables &t = m.tables();
        QCOMPARE(t.Items[t.ItemCount].Title, QByteArray("Bank"));
        QCOMPARE(t.Items[t.ItemCount].Password, generated.toUtf8());
        QCOMPARE(m.platform.settings.generator().Length, 24);
        QCOMPARE(UserSettings(m.platform.settings.path()).generator().Length, 24);
    }

    void addItemCancelKeepsThePassword()
    {
        MainWindow m;
        show(m);
        m.select(m.group(0));
        ModalAnswer answer([&](QWidget *dialog) {
            Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
            QTest::keyClicks(form->edtPw, "typed before");
            {
                GenerateAnswer generate(false);
                generateBy("key", form->edtPw);
                QTRY_VERIFY(generate.answer.answered());
            }
            QCOMPARE(form->edtPw->text(), "typed before");
            m.platform.dialogs.expectConfirm(QStringLiteral("Discard all your input?"), true);
            click(form->btnCancel);
        });
        click(m.ui().btnAddItem);
        QCOMPARE(m.platform.settings.generator(), GeneratorSettings{});
    }

    // The estimate of what the field holds, as it holds it.
    void addItemToolTip()
    {
        MainWindow m;
        show(m);
        m.select(m.group(0));
        ModalAnswer answer([&](QWidget *dialog) {
            Ui::TfrmAddItem *form = qobject_cast<TfrmAddItem *>(dialog)->form();
            QCOMPARE(hoverTip(form->edtPw), QString());
            QTest::keyClicks(form->edtPw, "Tr0ub4dor&3");
            QCOMPARE(hoverTip(form->edtPw), "Strength: 46 bits (fair)");
            retype(form->edtPw, "correct horse battery staple");
            QCOMPARE(hoverTip(form->edtPw), "Strength: 70 bits (good)");
            retype(form->edtPw, "");
            QCOMPARE(hoverTip(form->edtPw), QString());
            click(form->btnCancel);
        });
        click(m.ui().btnAddItem);
    }

    void panelGenerates_data() { addItemGenerates_data(); }

    // In edit mode the password goes into the edit only; the commit stores it.
    void panelGenerates()
    {
        QFETCH(QString, way);
        MainWindow m;
        show(m);
        editMode(m, 0, 0);
        QVERIFY(m.ui().mnuPwGenerate->isEnabled());
        QString generated;
        {
            GenerateAnswer generate;
            generateBy(way, m.ui().edtPw);
            QTRY_VERIFY(generate.answer.answered());
            generated = generate.password;
        }
        QCOMPARE(generated.size(), 24);
        QCOMPARE(m.ui().edtPw->text(), generated);
        QCOMPARE(m.ui().lblPw->text(), "s3cret");
        QCOMPARE(m.tables().Items[1].Password, QByteArray("s3cret"));
        click(m.ui().btnChg);
        QCOMPARE(m.tables().Items[1].Password, generated.toUtf8());
        QVERIFY(m.fileLines().contains("<Password=" + generated.toUtf8() + ">"));
        QCOMPARE(m.platform.settings.generator().Length, 24);
    }

    // Like Paste and Clear, the entry is there in edit mode only.
    void panelEntryFollowsEditMode()
    {
        MainWindow m;
        show(m);
        QVERIFY(m.window->findChild<QMenu *>("PMenuPw")->actions().contains(m.ui().mnuPwGenerate));
        QCOMPARE(m.ui().mnuPwGenerate->text(), Generate);
        QVERIFY(!m.ui().mnuPwGenerate->isEnabled());
        editMode(m, 0, 0);
        QVERIFY(m.ui().mnuPwGenerate->isEnabled());
        click(m.ui().cbModify);
        QVERIFY(!m.ui().cbModify->isChecked());
        QVERIFY(!m.ui().mnuPwGenerate->isEnabled());
    }

    // The tool tip rates the password the edit stands for: the stored one behind an untouched
    // mask, else the text typed.
    void panelToolTip()
    {
        MainWindow m;
        show(m);
        editMode(m, 0, 1);
        QCOMPARE(m.ui().edtPw->text(), "pa<ss>word");
        QCOMPARE(hoverTip(m.ui().edtPw), "Strength: 36 bits (weak)");
        retype(m.ui().edtPw, "Tr0ub4dor&3");
        QCOMPARE(hoverTip(m.ui().edtPw), "Strength: 46 bits (fair)");
        click(m.ui().btnChg);

        click(m.ui().cbShowPw);
        QCOMPARE(m.ui().edtPw->text(), MainText::Mask);
        QCOMPARE(hoverTip(m.ui().edtPw), "Strength: 46 bits (fair)");
        retype(m.ui().edtPw, "correct horse battery staple");
        QCOMPARE(hoverTip(m.ui().edtPw), "Strength: 70 bits (good)");
    }
};

QTEST_MAIN(TestPasswordFields)
#include "tst_passwordfields.moc"
