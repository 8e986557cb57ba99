/*
 * Looks at the windows through the QAccessible interfaces, as a screen reader would, and checks
 * which names, descriptions and texts come out. Each test starts a MainWindow of its own;
 * windowOf() turns a window name from a table into a widget, and the AssistiveTools helpers read
 * it. For the masked password there are two views: the texts the window gives when asked, and the
 * texts that BusListener gathers from events meanwhile. The "Show password" box starts ticked, so
 * a test of the mask has to untick it before it selects an item.
 */
#include "generator/frmGenerate.h"
#include "mainwindow.h"
#include "options/frmOptions.h"
#include "platform/dialogs.h"
#include "settings.h"
#include "support/assistivetools.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "ui_frmAbout.h"

#include <QAccessible>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <map>

using namespace AssistiveTools;

namespace
{

// The password of the fixture's first item, "Home mail"; it appears nowhere else in the window.
const QString Password = QStringLiteral("s3cret");

// Makes Qt behave as it does while a screen reader listens, and keeps every text that its text
// events hand on: the bridge passes them to the bus for any interface that has a text
// interface, and drops the rest.
class BusListener
{
public:
    // Qt takes a plain function as handler, so heard() finds its object through s_current, which
    // is set before the handler goes in. Only one listener may live at a time: a second would take
    // over s_current, and clear it for both when it ends.
    BusListener()
    {
        QAccessible::installActivationObserver(&m_observer);
        s_current = this;
        // Qt returns the handler that was in place, kept for the destructor to put back. Until
        // then that handler gets no events, as heard() does not pass them on.
        m_previous = QAccessible::installUpdateHandler(&BusListener::heard);
    }
    // The handler goes first, so that no event arrives once s_current is null. The observer is a
    // member whose address Qt holds, so it must be taken out before the object is gone.
    ~BusListener()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
        QAccessible::removeActivationObserver(&m_observer);
    }
    const QStringList &texts() const { return m_texts; }

private:
    struct Observer : QAccessible::ActivationObserver {
        // Pure virtual in Qt, so it has to be defined, but the test has no use for the notice.
        void accessibilityActiveChanged(bool) override {}
    };

    // Called by Qt for each accessibility event while the listener is installed. It records the
    // text carried by the event and then all texts the interface has at that moment.
    static void heard(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        // The interface can be null, for example when the object of the event has none.
        if (!s_current || !iface || !iface->textInterface())
            return;
        if (event->type() == QAccessible::TextInserted)
            s_current->m_texts.append(
                static_cast<QAccessibleTextInsertEvent *>(event)->textInserted());
        else if (event->type() == QAccessible::TextRemoved)
            s_current->m_texts.append(
                static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved());
        else if (event->type() == QAccessible::TextUpdated) {
            // An update replaces one text by another and carries both. Both count, since going
            // from the password to the mask would give the password away as the removed text.
            const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
            s_current->m_texts << update->textInserted() << update->textRemoved();
        }
        // Done for the other event types too: a screen reader told of any change may ask back for
        // the whole text, so a password there counts even if the event itself carried none.
        s_current->m_texts += textsOf(iface);
    }

    static inline BusListener *s_current = nullptr;
    Observer m_observer;
    QAccessible::UpdateHandler m_previous = nullptr;
    QStringList m_texts;
};

// Gives the texts that contain the secret anywhere, so a password inside a longer text is found as
// well. An empty result means that it was not given away.
QStringList holding(const QStringList &texts, const QString &secret)
{
    QStringList found;
    for (const QString &t : texts) {
        if (t.contains(secret))
            found.append(t);
    }
    return found;
}

} // namespace

// Every control of every window has a name of its own for a screen reader, and the password
// the user keeps masked is read by no one.
class TestAccessibility : public QObject
{
    Q_OBJECT

    // The windows by the name the tables below use; a new window is one more entry here.
    static QWidget *windowOf(MainWindow &m, const QString &window)
    {
        // The map holds functions and not widgets, so only the window asked for is built. The
        // first three exist in MainWindow already; Options and Generate Password are created anew
        // on each call.
        const std::map<QString, std::function<QWidget *()>> windows = {
            {QStringLiteral("main"), [&] { return m.window.get(); }},
            {QStringLiteral("Add Item"), [&] { return m.addItem.get(); }},
            {QStringLiteral("About"), [&] { return m.about.get(); }},
            {QStringLiteral("Options"), [&] { return new TfrmOptions(m.window.get()); }},
            {QStringLiteral("Generate Password"),
             [&] {
                 return new TfrmGenerate(m.platform.dialogs, m.platform.settings, m.window.get());
             }},
        };
        const auto found = windows.find(window);
        // An unknown name gives null, which the callers check before using the widget.
        return found == windows.end() ? nullptr : found->second();
    }

    // Selects the first item of the first group. The hidden edit edtHide holds the password
    // whether or not it is masked, so comparing it proves that the selection took effect and that
    // the fixture has the expected password.
    static void selectHomeMail(MainWindow &m)
    {
        m.group(0)->setExpanded(true);
        m.select(m.item(0, 0));
        QCOMPARE(m.ui().edtHide->text(), Password);
    }

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Empty where the name says it all.
        QTest::addColumn<QString>("description");

        // Builds a row named after window and control, such as "main edtLogin", so a failure tells
        // which control it was. Leaving out the description gives "", which names() takes as
        // nothing to compare.
        const auto row = [](const char *window, const char *control, const char *name,
                            const char *description = "") {
            QTest::addRow("%s %s", window, control)
                << QString::fromUtf8(window) << QString::fromUtf8(control)
                << QString::fromUtf8(name) << QString::fromUtf8(description);
        };
        row("main", "treCntn", "Groups and items",
            "Space or Enter selects the item; F2 renames it; the menu key opens its commands");
        row("main", "cbModify", "Modify the info below",
            "Lets you change the login, password, URL and description of the selected item");
        row("main", "cbShowPw", "Show password", "Shows the password instead of asterisks");
        row("main", "edtLogin", "Login");
        // The button itself reads only "Copy", as does the one for the password, so the spoken
        // name has to say what is copied.
        row("main", "btnLgnCpy", "Copy Login", "Copies the login name to the clipboard");
        row("main", "edtPw", "Password");
        row("main", "btnPwCpy", "Copy Password", "Copies the password to the clipboard");
        row("main", "edtURL", "URL");
        row("main", "btnLch", "Open URL", "Opens the URL in the web browser");
        row("main", "memoDscp", "Description");
        row("main", "btnChg", "Edit Item", "Saves the changes made to the item");
        row("main", "btnDelItem", "Delete Item");
        row("main", "btnAddItem", "Add Item");
        row("main", "btnAddGrp", "Add Group");
        row("main", "btnEditGrp", "Edit Group");
        row("main", "btnDelGrp", "Delete Group");
        row("main", "edtKeyword", "Keyword", "The text to search the items for");
        row("main", "btnSearch", "Search");
        // The four search boxes share their names with the fields above, "Login" for instance
        // being edtLogin too. The description is what tells a listener that this one is about
        // searching.
        row("main", "cbSchTitle", "Title", "Search in titles");
        row("main", "cbSchLogin", "Login", "Search in login names");
        row("main", "cbSchURL", "URL", "Search in URLs");
        row("main", "cbSchDscp", "Description", "Search in descriptions");
        row("main", "btnPrev", "Previous", "Selects the previous item found");
        row("main", "btnNext", "Next", "Selects the next item found");
        row("Add Item", "edtTitle", "Title");
        row("Add Item", "edtLogin", "Login Name");
        row("Add Item", "edtPw", "Password");
        row("Add Item", "edtURL", "URL");
        row("Add Item", "memoDscp", "Description");
        row("Add Item", "btnOK", "OK");
        row("Add Item", "btnCancel", "Cancel");
        row("Add Item", "btnClear", "Clear All", "Empties every field");
        row("About", "OKButton", "OK");
        // The expected name comes from the constant, so a change of the address needs no change
        // here.
        row("About", "Label2", Settings::HomePageAddress, "Opens the home page in the web browser");
    }

    void names()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        MainWindow m;
        QWidget *w = windowOf(m, window);
        QVERIFY2(w, qPrintable(window));
        auto *c = w->findChild<QWidget *>(control);
        // Fails with the name of the control when a form no longer has it, instead of passing null
        // on to nameOf().
        QVERIFY2(c, qPrintable(control));
        QCOMPARE(nameOf(c), name);
        // An empty description in the table means "not compared", not "must be empty".
        if (!description.isEmpty())
            QCOMPARE(descriptionOf(c), description);
    }

    // Named by what a sighted user reads beside them, while the captions stay as they were.
    void captionsAreUnchanged_data()
    {
        // Covers controls whose spoken name differs from what is drawn. For the check boxes the
        // caption is empty, as their text stands beside them.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Copy Login") << "btnLgnCpy"
                                    << "Copy";
        QTest::newRow("Copy Password") << "btnPwCpy"
                                       << "Copy";
        QTest::newRow("Open URL") << "btnLch"
                                  << "Go";
        QTest::newRow("Modify") << "cbModify"
                                << "";
        QTest::newRow("Show password") << "cbShowPw"
                                       << "";
        QTest::newRow("Title") << "cbSchTitle"
                               << "";
    }

    void captionsAreUnchanged()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        MainWindow m;
        // QAbstractButton is the common base of push buttons and check boxes, so one lookup serves
        // all rows.
        auto *button = m.window->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "main";
        QTest::newRow("Add Item") << "Add Item";
        QTest::newRow("About") << "About";
        QTest::newRow("Options") << "Options";
        QTest::newRow("Generate Password") << "Generate Password";
    }

    // Complements names(): a control added to a form without a row in that table is still caught
    // here if it has no name.
    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        MainWindow m;
        QWidget *w = windowOf(m, window);
        QVERIFY(w);
        // With no controls found, the list of unnamed ones would be empty as well and the test
        // would pass without having looked at anything.
        QVERIFY(!controlsOf(w).isEmpty());
        const QStringList unnamed = unnamedControls(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // The boxes of the platform layer: the entry and password boxes, messages and questions.
    void everyControlOfABoxIsNamed_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("entry box") << "input";
        QTest::newRow("message") << "message";
        QTest::newRow("question") << "question";
    }

    // The box blocks until it is closed, so the look at it has to happen in the callback, which is
    // set up before the box opens. Results go into local variables because the widgets may not be
    // used after the call returns.
    void everyControlOfABoxIsNamed()
    {
        QFETCH(QString, box);
        QtDialogs dialogs;
        QStringList unnamed;
        int controls = 0;
        QString editName;
        ModalAnswer answer([&](QWidget *dialog) {
            controls = controlsOf(dialog).size();
            unnamed = unnamedControls(dialog);
            // Only the entry box must have an edit; for the other two editName may stay empty and
            // is not compared.
            if (auto *edit = dialog->findChild<QLineEdit *>())
                editName = nameOf(edit);
            // Escape closes the box and lets the blocking call below return. What the call returns
            // does not matter here.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        if (box == QLatin1String("input"))
            dialogs.inputBox(StartupText::Caption(), StartupText::InputEntry());
        else if (box == QLatin1String("message"))
            dialogs.showMessage(QStringLiteral("Please input some Keyword."));
        else
            dialogs.confirm(QStringLiteral("Delete this item?"));
        // Checked first: had the callback not run, the list of unnamed controls would be empty for
        // the wrong reason.
        QVERIFY(answer.answered());
        QVERIFY(controls > 0);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        // The edit must be named by the prompt of its box, so that a listener knows what to type.
        if (box == QLatin1String("input"))
            QCOMPARE(editName, StartupText::InputEntry());
    }

    // The tree is one named control; the column header it hides is not read out (Qt offers it
    // all the same, and it read "1").
    void treeHasNoColumnHeader()
    {
        MainWindow m;
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(&m.tree());
        QVERIFY(tree);
        QCOMPARE(tree->text(QAccessible::Name), "Groups and items");
        QVERIFY(tree->childCount() > 0);
        // Header cells may still be among the children, but they must have nothing to say. Joining
        // the texts gives an empty string only if each of them is empty.
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface *child = tree->child(i);
            QVERIFY(child);
            if (child->role() == QAccessible::ColumnHeader)
                QCOMPARE(textsOf(child).join(QString()), QString());
        }
        // A second way to the header: a screen reader can ask the table for the description of a
        // column, or a cell for its header cells. Both must be silent too.
        QAccessibleTableInterface *table = tree->tableInterface();
        QVERIFY(table);
        QVERIFY(table->columnDescription(0).isEmpty());
        // The first cell still gives its caption, so silencing the header has not silenced the
        // tree itself.
        QAccessibleInterface *first = table->cellAt(0, 0);
        QVERIFY(first && first->tableCellInterface());
        QCOMPARE(first->text(QAccessible::Name), "Mail");
        for (QAccessibleInterface *h : first->tableCellInterface()->columnHeaderCells())
            QCOMPARE(textsOf(h).join(QString()), QString());
    }

    // While "Show password" is unticked, no interface of the window and no text event gives the
    // password: not the label (it shows the mask) and not the hidden edit that keeps it.
    void maskedPasswordIsReadByNoOne_data()
    {
        // What is done after the first selection, each being an action that could bring the
        // password into a text again. Empty means nothing more.
        QTest::addColumn<QString>("step");
        QTest::newRow("selected") << "";
        QTest::newRow("selected again") << "again";
        QTest::newRow("edit mode") << "edit";
        QTest::newRow("copied") << "copy";
        QTest::newRow("group selected") << "group";
    }

    void maskedPasswordIsReadByNoOne()
    {
        QFETCH(QString, step);
        MainWindow m;
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        // The box starts ticked, so one click turns the mask on. This comes before the selection,
        // or the label would show the password rightly and the test would fail.
        click(m.ui().cbShowPw);
        QVERIFY(!m.ui().cbShowPw->isChecked());

        // Created after the window is shown and before the item is selected, so the events of the
        // selection are heard. Declared after m, it is destroyed first and so hears nothing of the
        // window being torn down.
        BusListener bus;
        selectHomeMail(m);
        // Going to another item and back makes the window fill in the password a second time.
        if (step == QLatin1String("again")) {
            m.select(m.item(0, 1));
            m.select(m.item(0, 0));
        } else if (step == QLatin1String("edit")) {
            click(m.ui().cbModify);
            // Makes sure that edit mode was really entered, since the password edit is the
            // likeliest place for a leak.
            QVERIFY(m.ui().edtPw->isVisible());
        } else if (step == QLatin1String("copy")) {
            click(m.ui().btnPwCpy);
            QCOMPARE(m.platform.clipboard.text(), Password);
        } else if (step == QLatin1String("group")) {
            m.select(m.group(0));
        }
        // The hidden edit still holds the password after all steps, even with a group selected. So
        // the checks below pass because it is withheld, not because it is absent.
        QCOMPARE(m.ui().edtHide->text(), Password);
        QCOMPARE(m.ui().lblPw->text(), step == QLatin1String("group") ? "" : "******");

        // First what the window gives when asked now, then what its events handed on since the
        // selection.
        QCOMPARE(textsHolding(m.window.get(), Password), QStringList());
        QCOMPARE(holding(bus.texts(), Password), QStringList());
        QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(m.ui().edtHide);
        QVERIFY(hidden);
        // Without a text interface the edit offers no text to read, and heard() leaves out events
        // from such an interface, as the bridge does.
        QVERIFY(!hidden->textInterface());
        QVERIFY(hidden->state().invisible);
    }

    // A check box ticked by an assistive tool runs the handler of a click, as the mouse and the
    // Space key do; Qt's own toggle only flipped the box and left the panel as it was.
    void toggleActionClicks()
    {
        MainWindow m;
        selectHomeMail(m);
        QAccessibleInterface *show = QAccessible::queryAccessibleInterface(m.ui().cbShowPw);
        QVERIFY(show && show->actionInterface());
        QCOMPARE(show->role(), QAccessible::CheckBox);
        QVERIFY(show->state().checkable);
        QVERIFY(show->state().checked);
        // Goes through the accessible action and not through a simulated mouse click, since this
        // path is the one under test.
        show->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!m.ui().cbShowPw->isChecked());
        QVERIFY(!show->state().checked);
        // The state of the box alone would not show that the handler ran; the label changing from
        // the password to the mask does.
        QCOMPARE(m.ui().lblPw->text(), "******");

        QAccessibleInterface *modify = QAccessible::queryAccessibleInterface(m.ui().cbModify);
        QVERIFY(modify && modify->actionInterface());
        modify->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(m.ui().cbModify->isChecked());
        // The window is not shown in this test, so isVisible() would be false whatever happened.
        // isVisibleTo() tells whether the edit would be seen if the window were.
        QVERIFY(m.ui().edtLogin->isVisibleTo(m.window.get()));
    }

    // Ticked, the password is read like any other text.
    void shownPasswordIsRead()
    {
        // The counterpart to the masked case: hiding the password from everyone would pass that
        // test but leave a blind user without it. The label is followed from shown to masked and
        // back.
        MainWindow m;
        QVERIFY(m.ui().cbShowPw->isChecked());
        selectHomeMail(m);
        QCOMPARE(nameOf(m.ui().lblPw), Password);

        click(m.ui().cbShowPw);
        QCOMPARE(nameOf(m.ui().lblPw), "******");
        click(m.ui().cbShowPw);
        QCOMPARE(nameOf(m.ui().lblPw), Password);
        click(m.ui().cbModify);
        // In edit mode the password moves from the label to an edit, where a screen reader gets it
        // as the value and not as the name.
        QCOMPARE(text(m.ui().edtPw, QAccessible::Value), Password);
    }
};

// These tests use widgets, so unlike a test without a window they need the full application object
// that QTEST_MAIN creates.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
