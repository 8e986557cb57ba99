#include "platform/dialogs.h"
#include "platform/owneronly.h"
#include "support/modalanswer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageShowsTheExactTextWithOneButton();
    void confirmAnswers_data();
    void confirmAnswers();
    void inputBoxAnswers_data();
    void inputBoxAnswers();
    void boxesOverAHiddenWindowAreCentredOnTheScreen();
    void choosersLeaveQtsFileOwnerOnly_data();
    void choosersLeaveQtsFileOwnerOnly();

private:
    // Qt's settings, the chooser's history among them, go here rather than to the user's.
    QTemporaryDir m_config;
};

void TestDialogs::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QApplication::setApplicationDisplayName(QStringLiteral("Tresmora"));
}

void TestDialogs::messageShowsTheExactTextWithOneButton()
{
    // Texts can quote the user's data; markup in them must show as typed.
    const QString text = QStringLiteral("Group <b>Web Mail</b> & more");
    QtDialogs dialogs;
    ModalAnswer answer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tresmora"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    dialogs.showMessage(text);
    QVERIFY(answer.answered());
}

void TestDialogs::confirmAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("result");

    QTest::newRow("Yes") << "yes" << true;
    QTest::newRow("No") << "no" << false;
    QTest::newRow("Enter takes the default Yes") << "enter" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("closed") << "close" << false;
}

void TestDialogs::confirmAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, result);

    QtDialogs dialogs;
    ModalAnswer answer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Delete this item?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QVERIFY(box->button(QMessageBox::Yes));
        QVERIFY(box->button(QMessageBox::No));
        if (how == "yes")
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else if (how == "no")
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(dialogs.confirm(QStringLiteral("Delete this item?")), result);
    QVERIFY(answer.answered());
}

void TestDialogs::inputBoxAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");

    QTest::newRow("OK") << "s3cret"
                        << "ok"
                        << "s3cret";
    QTest::newRow("blanks kept") << " a b "
                                 << "ok"
                                 << " a b ";
    QTest::newRow("Enter") << "s3cret"
                           << "enter"
                           << "s3cret";
    QTest::newRow("nothing typed") << ""
                                   << "ok"
                                   << "";
    QTest::newRow("Cancel") << "s3cret"
                            << "cancel"
                            << "";
    QTest::newRow("Escape") << "s3cret"
                            << "escape"
                            << "";
    QTest::newRow("closed") << "s3cret"
                            << "close"
                            << "";
    QTest::newRow("cut at 255") << QString(300, 'x') << "ok" << QString(255, 'x');
}

void TestDialogs::inputBoxAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, result);

    QtDialogs dialogs;
    ModalAnswer answer([&](QWidget *dialog) {
        auto *box = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tresmora"));
        QCOMPARE(box->labelText(), QStringLiteral("Set your Entry Password please. "));
        auto *edit = box->findChild<QLineEdit *>();
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->text(), QString());
        QTest::keyClicks(edit, typed);
        auto *buttons = box->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        if (how == "ok")
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (how == "cancel")
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(edit, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Tresmora"),
                              QStringLiteral("Set your Entry Password please. ")),
             result);
    QVERIFY(answer.answered());
}

void TestDialogs::boxesOverAHiddenWindowAreCentredOnTheScreen()
{
    QWidget window;
    QtDialogs dialogs(&window);
    QWidget *owner = &window;
    const auto check = [&](QWidget *dialog) {
        QCOMPARE(dialog->parentWidget(), owner);
        qobject_cast<QDialog *>(dialog)->accept();
    };

    owner = nullptr;
    {
        ModalAnswer answer(check);
        dialogs.showMessage(QStringLiteral("hidden"));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    owner = &window;
    {
        ModalAnswer answer(check);
        dialogs.showMessage(QStringLiteral("shown"));
    }
}

void TestDialogs::choosersLeaveQtsFileOwnerOnly_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

// Qt's own file chooser keeps the folders it visited, a data folder among them, in its settings
// file as it closes: owner-only, like the options file.
void TestDialogs::choosersLeaveQtsFileOwnerOnly()
{
    QFETCH(bool, save);
    const QString path = qtOwnSettingsPath();
    if (!path.startsWith(m_config.path()))
        QSKIP("Qt's settings path was fixed before the test could move it");
    QFile::remove(path);
    const mode_t umaskBefore = ::umask(022);
    QtDialogs dialogs;
    ModalAnswer answer([](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        chooser->reject();
    });
    if (save)
        dialogs.saveFileName(QStringLiteral("Export"), QStringLiteral("items.csv"),
                             QStringLiteral("CSV (*.csv)"));
    else
        dialogs.openFileName(QStringLiteral("Import"), QStringLiteral("CSV (*.csv)"));
    ::umask(umaskBefore);
    QVERIFY(answer.answered());
    QVERIFY(QFile::exists(path));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
