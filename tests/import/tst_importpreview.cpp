#include "import/frmImportPreview.h"
#include "support/scripteddialogs.h"
#include "testdir.h"
#include "ui_frmImportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Roles = QList<ColumnRole>;

// The import's preview on its own: the guesses it opens with, every choice read again, the
// passwords masked once a column is one, and Import refused without a login name and a password.
class TestImportPreview : public QObject
{
    Q_OBJECT

    // A file without names: titles, e-mail addresses, passwords, addresses.
    static inline const QByteArray Nameless =
        "Mail,alice@example.org,s3cret,https://mail.example.org/\n"
        "Shop,bob@example.org,p4ss,https://shop.example.com/\n";

    static Roles rolesShown(const TfrmImportPreview &p)
    {
        Roles roles;
        for (const QComboBox *box : p.roleBoxes())
            roles << ColumnRole(box->currentData().toInt());
        return roles;
    }

    static QStringList column(const TfrmImportPreview &p, int col)
    {
        QStringList cells;
        for (int r = 0; r < p.form()->tblRows->rowCount(); ++r)
            cells << p.form()->tblRows->item(r, col)->text();
        return cells;
    }

    // Where Tab goes from w: the next widget in the focus chain that takes the focus by Tab.
    static QWidget *nextTabStop(QWidget *w)
    {
        for (QWidget *next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
                return next;
        }
        return w;
    }

    static QStringList headers(const TfrmImportPreview &p)
    {
        QStringList names;
        for (int c = 0; c < p.form()->tblRows->columnCount(); ++c)
            names << p.form()->tblRows->horizontalHeaderItem(c)->text();
        return names;
    }

private slots:
    void opensWithTheGuesses_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("firstRowNames");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Roles>("roles");

        QTest::newRow("no names: roles from the values")
            << Nameless << 0 << 0 << false
            << QStringList{"Column 1", "Column 2", "Column 3", "Column 4"}
            << Roles{ColumnRole::Line, ColumnRole::Login, ColumnRole::Line, ColumnRole::Url};
        QTest::newRow("some names known, an address column by its values")
            << QByteArray("Title;Who;Secret;Where\nMail;alice;s3cret;www.example.org\n") << 1 << 0
            << true << QStringList{"Title", "Who", "Secret", "Where"}
            << Roles{ColumnRole::Title, ColumnRole::Line, ColumnRole::Line, ColumnRole::Url};
        // A role found from a name alone stands in that column's box only.
        QTest::newRow("an export's own columns")
            << QByteArray("type,name,login_username,login_password\nnote,n,,\n") << 0 << 0 << true
            << QStringList{"type", "name", "login_username", "login_password"}
            << Roles{ColumnRole::Kind, ColumnRole::Title, ColumnRole::Login, ColumnRole::Password};
        QTest::newRow("UTF-16 without a mark, tabs")
            << QByteArray("a\0\t\0b\0@\0c\0.\0d\0\n\0", 16) << 2 << 1 << false
            << QStringList{"Column 1", "Column 2"} << Roles{ColumnRole::Line, ColumnRole::Login};
    }
    void opensWithTheGuesses()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, separator);
        QFETCH(int, encoding);
        QFETCH(bool, firstRowNames);
        QFETCH(QStringList, names);
        QFETCH(Roles, roles);

        ScriptedDialogs dialogs;
        TfrmImportPreview p(csv, QStringLiteral("/x/list.csv"), dialogs);
        p.show();
        QCOMPARE(p.windowTitle(), "Import Preview");
        QCOMPARE(p.form()->lblIntro->text(),
                 "Choose what each column of \"/x/list.csv\" holds, then Import. Columns kept as "
                 "description lines become lines \"Name: value\" of their item.");
        QCOMPARE(p.form()->cmbSeparator->currentIndex(), separator);
        QCOMPARE(p.form()->cmbEncoding->currentIndex(), encoding);
        QCOMPARE(p.form()->cbFirstRowNames->isChecked(), firstRowNames);
        QCOMPARE(headers(p), names);
        QCOMPARE(rolesShown(p), roles);
        QCOMPARE(p.layout().roles, roles);
        QVERIFY(p.importButton()->isEnabled());
        for (qsizetype col = 0; col < roles.size(); ++col) {
            QComboBox *box = p.roleBoxes().at(col);
            QStringList offered;
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            QStringList expected{
                "Not read", "Group", "Title",       "Login name",
                "Password", "URL",   "Description", "Description line \"Name: value\""};
            if (roles.at(col) > ColumnRole::Line)
                expected << TfrmImportPreview::roleText(roles.at(col));
            QCOMPARE(offered, expected);
        }
    }

    // A column chosen as the password is masked; Import hands over every choice shown.
    void choicesMakeTheLayout()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p(Nameless, QStringLiteral("list.csv"), dialogs);
        p.show();
        QCOMPARE(column(p, 2), (QStringList{"s3cret", "p4ss"}));
        p.roleBoxes().at(0)->setCurrentIndex(int(ColumnRole::Title));
        p.roleBoxes().at(2)->setCurrentIndex(int(ColumnRole::Password));
        QCOMPARE(column(p, 2), (QStringList{"******", "******"}));
        QCOMPARE(column(p, 0), (QStringList{"Mail", "Shop"}));

        QSignalSpy accepted(&p, &QDialog::accepted);
        QTest::mouseClick(p.importButton(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        const ImportLayout layout = p.layout();
        QCOMPARE(layout.roles, (Roles{ColumnRole::Title, ColumnRole::Login, ColumnRole::Password,
                                      ColumnRole::Url}));
        QCOMPARE(layout.firstRowNames, false);
        QCOMPARE(layout.read.separator, ',');
        QCOMPARE(layout.read.encoding, CsvEncoding::Bytes);
    }

    void importRefusedWithoutLoginAndPassword()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p(Nameless, QStringLiteral("list.csv"), dialogs);
        p.show();
        dialogs.expectMessage("Choose a column for the login name and one for the password: "
                              "every item needs both.");
        QSignalSpy accepted(&p, &QDialog::accepted);
        QTest::mouseClick(p.importButton(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(p.isVisible());
    }

    // Ticking the box takes the first row as names, and their roles from them.
    void firstRowNamesTicked()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p("name,who,password\nMail,alice,s3cret\n", QStringLiteral("l.csv"),
                            dialogs);
        p.show();
        QVERIFY(p.form()->cbFirstRowNames->isChecked());
        QCOMPARE(p.form()->tblRows->rowCount(), 1);
        QCOMPARE(column(p, 2), QStringList{"******"});
        p.form()->cbFirstRowNames->setChecked(false);
        QCOMPARE(headers(p), (QStringList{"Column 1", "Column 2", "Column 3"}));
        QCOMPARE(p.form()->tblRows->rowCount(), 2);
        QCOMPARE(column(p, 0), (QStringList{"name", "Mail"}));
        p.form()->cbFirstRowNames->setChecked(true);
        QCOMPARE(rolesShown(p), (Roles{ColumnRole::Title, ColumnRole::Line, ColumnRole::Password}));
    }

    // The keyboard reaches every choice in order: the reading, then each column's role, named
    // by its column; the passwords never in a label.
    void keyboardOrder()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p("name,R&D,password\nMail,x,s3cret\n", QStringLiteral("l.csv"), dialogs);
        p.show();
        p.form()->cbFirstRowNames->setChecked(false);
        p.form()->cbFirstRowNames->setChecked(true);
        // Boxes added to a shown dialog show once the events are handled.
        QCoreApplication::processEvents();
        QList<QWidget *> chain{p.form()->cmbSeparator, p.form()->cmbEncoding,
                               p.form()->cbFirstRowNames};
        for (QComboBox *box : p.roleBoxes())
            chain << box;
        chain << p.form()->tblRows;
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            QCOMPARE(nextTabStop(chain.at(i)), chain.at(i + 1));
        QStringList labels;
        for (QComboBox *box : p.roleBoxes())
            labels << qobject_cast<QLabel *>(p.form()->frmRoles->labelForField(box))->text();
        QCOMPARE(labels, (QStringList{"name:", "R&D:", "password:"}));
        for (QLabel *label : p.findChildren<QLabel *>())
            QVERIFY(!label->text().contains(QStringLiteral("s3cret")));
    }

    // By the keyboard alone: Tab from the tick to the first column's box, a letter picks a role,
    // Return imports.
    void keyboardAlone()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p(Nameless, QStringLiteral("l.csv"), dialogs);
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.form()->cbFirstRowNames->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), p.form()->cbFirstRowNames);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), p.roleBoxes().at(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), p.roleBoxes().at(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
        QCOMPARE(column(p, 2), (QStringList{"******", "******"}));
        QSignalSpy accepted(&p, &QDialog::accepted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(p.layout().roles, (Roles{ColumnRole::Title, ColumnRole::Login,
                                          ColumnRole::Password, ColumnRole::Url}));
    }

    // Another separator or encoding reads the file again; one it cannot be read with says so and
    // cannot be imported until another is chosen.
    void readingChosen()
    {
        ScriptedDialogs dialogs;
        TfrmImportPreview p("a;b,c;d\nx;y,z;w\n", QStringLiteral("l.csv"), dialogs);
        p.show();
        QCOMPARE(p.form()->cmbSeparator->currentIndex(), 1);
        QCOMPARE(p.roleBoxes().size(), 3);
        p.form()->cmbSeparator->setCurrentIndex(0);
        QCOMPARE(p.roleBoxes().size(), 2);
        QCOMPARE(p.layout().read.separator, ',');
        QCOMPARE(column(p, 0), (QStringList{"a;b", "x;y"}));

        p.form()->cmbEncoding->setCurrentIndex(2);
        QCOMPARE(p.layout().read.encoding, CsvEncoding::Utf16BE);
        p.form()->cmbEncoding->setCurrentIndex(0);
        QVERIFY(p.importButton()->isEnabled());

        TfrmImportPreview broken("a,b\n\"c,d\n", QStringLiteral("l.csv"), dialogs);
        broken.show();
        QVERIFY(!broken.importButton()->isEnabled());
        QCOMPARE(broken.form()->lblIntro->text(),
                 "Read this way, line 2 holds a quote out of place or a quoted field that is never "
                 "closed. Choose another separator or encoding.");
    }
};

QTEST_MAIN(TestImportPreview)
#include "tst_importpreview.moc"
