/*
 * Puts sealed or plain record files on disk, runs the main window against them and compares the
 * menu entry, the tables and the bytes on disk. A test begins either with a plain MainWindow,
 * which protectThroughTheMenu can switch over, or with ProtectedStart, which seals the file before
 * the window exists. Dialog answers are queued on the fake platform and have to be there before
 * the action that raises the dialog; a pending() of 0 then shows that they were used up.
 * openOnDisk derives its own key from a password, so what it finds does not depend on the key the
 * window holds.
 */
#include "entry/changepassword.h"
#include "entry/protection.h"
#include "mainwindow.h"
#include "store/protectedfile.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace
{

// Keeps the many key derivations here quick. It goes into the parameters of files sealed by the
// tests and, through setNewKeyCost, into the keys the window makes.
const KeyCost Cheap{1, 8 * 1024};
constexpr auto DeleteItem = "Delete this item?";
// The box that switches protection on, for the weak entry password "secret".
const QString SwitchOnText =
    QStringLiteral("Your entry password's strength: 6 bits (weak). A stolen copy of Info.trm could "
                   "be opened by guessing it. Consider choosing a stronger one with File > "
                   "\"Change Entry Password\" first.\n\n") +
    ProtectionText::ExplainOn();

// Opens Info.trm as a start would: the key parameters come from the file's own header, the
// password from the caller. An unsound header and a password that does not open the file both give
// nullopt, so a test expecting nullopt needs a second check to tell them apart.
std::optional<QByteArray> openOnDisk(const QByteArray &password)
{
    const QByteArray data = readAllOf("Info.trm");
    const HeaderCheck header = checkProtectedHeader(data);
    if (header.status != HeaderCheck::Sound)
        return std::nullopt;
    return openProtectedFile(data, *ProtectionKey::derive(password, header.parameters));
}

// QDir sorts by name, ignoring case, so expected lists name Info.trm before user.dat. Comparing
// the whole list also catches a file left behind.
QStringList dataFiles()
{
    return QDir().entryList(QDir::Files);
}

QStringList groupNames(const QTreeWidget &tree)
{
    QStringList names;
    for (int g = 0; g < tree.topLevelItemCount(); ++g)
        names << tree.topLevelItem(g)->text(0);
    return names;
}

// The main window started on a protected record file alone, in a working directory of its own.
struct ProtectedStart {
    // The order of these members matters: the window is destroyed first, then the platform whose
    // parts it was built from, then the directory.
    TestDir dir;
    FakePlatform platform;
    std::unique_ptr<TfrmMain> window;

    // typed answers the password prompt of the start, and right must say whether that password
    // opens the file, because a wrong one needs the message queued as well.
    ProtectedStart(const QString &typed, bool right, bool leftoverUserDat = false)
    {
        const auto key =
            ProtectionKey::derive(MainWindow::Password.toUtf8(), KeyParameters::fresh(Cheap));
        writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *key));
        if (leftoverUserDat)
            WriteEntryPassword(MainWindow::Password.toUtf8());
        // The window asks for the password while it is being constructed, so the answers are
        // queued before make_unique.
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
        if (!right)
            platform.dialogs.expectMessage(StartupText::Incorrect());
        window = std::make_unique<TfrmMain>(Platform{platform.dialogs, platform.shell,
                                                     platform.clipboard, platform.taskbar,
                                                     platform.settings});
        // The start is over by now, so this counts for keys made later, such as the one for a
        // changed password.
        window->setNewKeyCost(Cheap);
    }
};

// Expects a window on plain files whose entry password is still "secret", since SwitchOnText
// quotes the strength of that one. The password is asked for again after the confirmation.
void protectThroughTheMenu(MainWindow &m)
{
    m.window->setNewKeyCost(Cheap);
    m.platform.dialogs.expectConfirm(SwitchOnText, true);
    m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                   MainWindow::Password);
    m.ui().mnuProtect->trigger();
}

} // namespace

// File > "Protect Files with the Entry Password" in the main window: checked exactly while the
// record file is protected, and every save of the running window then protected too.
class TestProtect : public QObject
{
    Q_OBJECT

private slots:
    void entrySitsRightAfterChangeEntryPassword()
    {
        MainWindow m;
        QAction *protect = m.ui().mnuProtect;
        QCOMPARE(protect->text(), "Protect Files with the Entry Password");
        QVERIFY(protect->isCheckable());
        QVERIFY(!protect->isChecked());
        QVERIFY(protect->isEnabled());
        const QList<QAction *> file = m.ui().mnuFile->actions();
        // indexOf gives -1 for a missing action, which can never equal another index plus one, so
        // this also proves that the entry is in the menu.
        QCOMPARE(file.indexOf(protect), file.indexOf(m.ui().mnuChgPw) + 1);
        QVERIFY(file.indexOf(protect) < file.indexOf(m.ui().mnuExit));
    }

    void checkingProtectsAndLaterSavesStayProtected()
    {
        MainWindow m;
        protectThroughTheMenu(m);
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QVERIFY(m.ui().mnuProtect->isChecked());
        // user.dat is gone: a protected folder keeps the record file alone.
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QCOMPARE(openOnDisk("secret"),
                 std::optional<QByteArray>(scrambledFixture("two-groups.txt")));

        // A change saved at once goes to disk protected.
        m.tree().expandAll();
        m.select(m.item(0, 0));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        QTest::mouseClick(m.ui().btnDelItem, Qt::LeftButton);
        QCOMPARE(m.tables().ItemCount, 2);
        const auto plain = openOnDisk("secret");
        QVERIFY(plain);
        // What is sealed is the same scrambled text a plain save would write, here with two of the
        // three items left.
        QCOMPARE(*plain, serialiseRecordFile(m.tables(), LineKey()));
        QVERIFY(!plain->isEmpty());
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    // A declined confirmation ends the matter, so no password prompt is queued for it. "Secret"
    // differs from the right password in case alone.
    void refusedCheckingLeavesItUnchecked_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("declined") << false << QString();
        QTest::newRow("wrong password") << true << "Secret";
    }
    void refusedCheckingLeavesItUnchecked()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, typed);
        MainWindow m;
        m.window->setNewKeyCost(Cheap);
        const QByteArray records = readAllOf("Info.trm");
        m.platform.dialogs.expectConfirm(SwitchOnText, confirmed);
        if (confirmed) {
            m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                           typed);
            m.platform.dialogs.expectMessage(StartupText::Incorrect());
        }
        m.ui().mnuProtect->trigger();
        // Triggering a checkable action flips its check mark first, so a refusal has to set it
        // back.
        QVERIFY(!m.ui().mnuProtect->isChecked());
        QCOMPARE(readAllOf("Info.trm"), records);
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
    }

    void uncheckingWritesThePlainFilesAgain()
    {
        MainWindow m;
        protectThroughTheMenu(m);
        m.platform.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.ui().mnuProtect->trigger();
        QVERIFY(!m.ui().mnuProtect->isChecked());
        QCOMPARE(readAllOf("Info.trm"), scrambledFixture("two-groups.txt"));
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "secret") + "\r\n");
    }

    void refusedUncheckingLeavesItChecked()
    {
        MainWindow m;
        protectThroughTheMenu(m);
        const QByteArray sealed = readAllOf("Info.trm");
        m.platform.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        // The trailing space makes this a wrong password; trimming the input would let it through.
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       "secret ");
        m.platform.dialogs.expectMessage(StartupText::Incorrect());
        m.ui().mnuProtect->trigger();
        QVERIFY(m.ui().mnuProtect->isChecked());
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    void protectedStartShowsTheRecordsWithTheEntryChecked_data()
    {
        QTest::addColumn<bool>("leftoverUserDat");
        QTest::newRow("protected file alone") << false;
        QTest::newRow("leftover user.dat beside it") << true;
    }
    void protectedStartShowsTheRecordsWithTheEntryChecked()
    {
        QFETCH(bool, leftoverUserDat);
        ProtectedStart s(MainWindow::Password, true, leftoverUserDat);
        QVERIFY(!s.window->closing());
        QCOMPARE(groupNames(*s.window->form()->treCntn), QStringList({"Mail", "Shops"}));
        QCOMPARE(s.window->tables().ItemCount, 3);
        QVERIFY(s.window->form()->mnuProtect->isChecked());
        QVERIFY(s.window->trayIcon());
        // In the leftover row user.dat existed before the start, so the start itself has removed
        // it.
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    void wrongPasswordAtAProtectedStartOffersNothing()
    {
        ProtectedStart s("Secret", false);
        QVERIFY(s.window->closing());
        QCOMPARE(s.window->tables().GroupCount, 0);
        QCOMPARE(s.window->form()->treCntn->topLevelItemCount(), 0);
        QVERIFY(!s.window->trayIcon());
        QVERIFY(s.platform.dialogs.log().contains("beep"));
    }

    void passwordChangeWhileProtectedCountsFromTheNextStart()
    {
        ProtectedStart s(MainWindow::Password, true);
        s.platform.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::InputNew(),
                                       "newer");
        s.platform.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::ReInputNew(),
                                       "newer");
        s.window->form()->mnuChgPw->trigger();
        QCOMPARE(s.platform.dialogs.pending(), 0);
        QVERIFY(s.window->form()->mnuProtect->isChecked());
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        // The file is sealed anew at once, though the window runs on. The old password failing
        // could also mean a damaged file; the next check, opening it with "newer", rules that out.
        QCOMPARE(openOnDisk("secret"), std::nullopt);
        QCOMPARE(openOnDisk("newer"),
                 std::optional<QByteArray>(scrambledFixture("two-groups.txt")));
    }

    // The entry password changed on another computer: the synced file is protected under a key
    // the window does not hold. The password is asked for once; the right one shows the other
    // computer's records, a wrong one keeps what is shown and refuses every save until a restart.
    // Cancel refuses the saves as well, but is not called a wrong password.
    void passwordChangedElsewhere_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the new password") << "elsewhere";
        QTest::newRow("a wrong one") << "wrong";
        QTest::newRow("cancelled") << "";
    }

    // An empty typed stands for Cancel. "elsewhere" brings no message, "wrong" brings the message
    // and a beep, and "" brings neither.
    void passwordChangedElsewhere()
    {
        QFETCH(QString, typed);
        const bool right = typed == QStringLiteral("elsewhere");
        ProtectedStart s(MainWindow::Password, true);
        QTreeWidget &tree = *s.window->form()->treCntn;
        QCOMPARE(groupNames(tree), (QStringList{"Mail", "Shops"}));

        const auto other = ProtectionKey::derive("elsewhere", KeyParameters::fresh(Cheap));
        // Set up before the file changes, so that no check of the new file is missed.
        QSignalSpy checked(s.window.get(), &TfrmMain::recordFileChecked);
        s.platform.dialogs.expectInput(
            StartupText::Caption(),
            ProtectionText::OtherPasswordElsewhere() + "\n\n" + StartupText::InputEntry(), typed);
        const bool cancelled = typed.isEmpty();
        if (!right && !cancelled)
            s.platform.dialogs.expectMessage(StartupText::Incorrect());
        const QByteArray elsewhere = sealProtectedFile(scrambledFixture("groups-four.txt"), *other);
        // Written under another name first, so the window cannot read a half-written Info.trm.
        // QFile::rename does not replace an existing file, hence the second way: remove, then
        // rename.
        QVERIFY(writeAllTo("Info.trm.part", elsewhere));
        QVERIFY(QFile::rename("Info.trm.part", "Info.trm") ||
                (QFile::remove("Info.trm") && QFile::rename("Info.trm.part", "Info.trm")));
        QTRY_COMPARE(s.platform.dialogs.pending(), 0);
        if (right) {
            // The prompt is answered before the new records reach the tree, so the change is
            // waited for.
            QTRY_VERIFY(groupNames(tree) != (QStringList{"Mail", "Shops"}));
            return;
        }
        QCOMPARE(groupNames(tree), (QStringList{"Mail", "Shops"}));
        QCOMPARE(s.platform.dialogs.log().contains(QStringLiteral("beep")), !cancelled);
        // Asked once: later looks at the same file ask nothing; a save is refused.
        QTRY_VERIFY(checked.size() >= 1);
        s.window->form()->treCntn->setCurrentItem(tree.topLevelItem(0)->child(0));
        s.platform.dialogs.expectConfirm(DeleteItem, true);
        // The deletion is confirmed as usual, but its save is refused, and the other computer's
        // bytes must stay as they are.
        s.platform.dialogs.expectMessage(RecordText::NotSavedOtherPassword());
        s.window->btnDelItemClick();
        QCOMPARE(s.platform.dialogs.pending(), 0);
        QCOMPARE(readAllOf("Info.trm"), elsewhere);
    }
};

QTEST_MAIN(TestProtect)
#include "tst_protect.moc"
