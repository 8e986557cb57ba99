#include "entry/protection.h"
#include "entry/strengthnotice.h"
#include "mainwindow.h"
#include "platform/protectedfolders.h"
#include "store/protectedfile.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace
{

const KeyCost Cheap{1, 8 * 1024};
constexpr auto DeleteItem = "Delete this item?";
const QString ConflictCopyName = QStringLiteral("Info.sync-conflict-20240102-101010-ABCDEFG.trm");

// The plain bytes of a protected file on disk, opened with password; none when it does not open.
std::optional<QByteArray> openWith(const QString &path, const QByteArray &password)
{
    const QByteArray data = readAllOf(path);
    const HeaderCheck header = checkProtectedHeader(data);
    if (header.status != HeaderCheck::Sound)
        return std::nullopt;
    return openProtectedFile(data, *ProtectionKey::derive(password, header.parameters));
}

QStringList groupNames(const QTreeWidget &tree)
{
    QStringList names;
    for (int g = 0; g < tree.topLevelItemCount(); ++g)
        names << tree.topLevelItem(g)->text(0);
    return names;
}

// Puts bytes in place of Info.trm in one rename, as a sync tool or another process does.
bool renameIn(const QByteArray &bytes)
{
    return writeAllTo("Info.trm.part", bytes) &&
           (QFile::rename("Info.trm.part", "Info.trm") ||
            (QFile::remove("Info.trm") && QFile::rename("Info.trm.part", "Info.trm")));
}

std::unique_ptr<TfrmMain> startWindow(FakePlatform &platform)
{
    auto window = std::make_unique<TfrmMain>(Platform{
        platform.dialogs, platform.shell, platform.clipboard, platform.taskbar, platform.settings});
    window->setNewKeyCost(Cheap);
    return window;
}

// The main window unlocked on a protected record file of two-groups.txt under "secret".
struct ProtectedWindow {
    TestDir dir;
    FakePlatform platform;
    std::unique_ptr<TfrmMain> window;

    ProtectedWindow()
    {
        const auto key = ProtectionKey::derive("secret", KeyParameters::fresh(Cheap));
        writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *key));
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        window = startWindow(platform);
    }
    Ui::TfrmMain &ui() const { return *window->form(); }
};

} // namespace

// The protection held against the files on disk: plain copies when it is switched on, a plain
// file put in place of the protected one, a folder found plain that this computer knew
// protected, and a file protected at another computer while this one runs plain.
class TestProtectOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void switchingOnNamesPlainCopies_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("sealed") << 0;
        QTest::newRow("deleted") << 1;
        QTest::newRow("cancelled") << 2;
        QTest::newRow("box closed") << -1;
    }
    void switchingOnNamesPlainCopies()
    {
        QFETCH(int, choice);
        MainWindow m;
        m.window->setNewKeyCost(Cheap);
        const QByteArray plain = scrambledFixture("two-groups.txt");
        const auto older = ProtectionKey::derive("older", KeyParameters::fresh(Cheap));
        const QByteArray sealedBefore = sealProtectedFile(plain, *older);
        QVERIFY(writeAllTo("Info.trm.1.bak", plain));
        QVERIFY(writeAllTo("Info.trm.2.bak", sealedBefore));
        QVERIFY(writeAllTo("Info.trm.10.bak", plain));
        QVERIFY(writeAllTo(ConflictCopyName, plain));
        QVERIFY(writeAllTo(ConflictCopyName + ".merged", plain));
        const QString entryCopy = QStringLiteral("user.sync-conflict-20240102-101010-ABCDEFG.dat");
        QVERIFY(QFile::copy("user.dat", entryCopy));
        const QByteArray entryBytes = readAllOf(entryCopy);

        const QStringList named{"Info.trm.1.bak", "Info.trm.10.bak", ConflictCopyName,
                                ConflictCopyName + ".merged", entryCopy};
        m.platform.dialogs.expectChoice(
            strengthNoticeFor() + explainSwitchOn(named),
            {ProtectionText::SealThem(), ProtectionText::DeleteThem(), ProtectionText::Cancel()},
            choice);
        const bool protecting = choice == 0 || choice == 1;
        if (protecting)
            m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                           "secret");
        m.ui().mnuProtect->trigger();
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(m.ui().mnuProtect->isChecked(), protecting);
        const QString box =
            m.platform.dialogs.log().filter(QRegularExpression("^choose: ")).value(0);
        QVERIFY(
            box.contains("\"Info.trm.1.bak\"\n\"Info.trm.10.bak\"\n\"" + ConflictCopyName + "\""));
        // A copy protected already is not plain.
        QVERIFY(!box.contains("Info.trm.2.bak"));
        QCOMPARE(readAllOf("Info.trm.2.bak"), sealedBefore);

        for (const QString &name : named) {
            const QByteArray &was = name == entryCopy ? entryBytes : plain;
            if (choice == 0)
                QCOMPARE(openWith(name, "secret"), std::optional<QByteArray>(was));
            else if (choice == 1)
                QVERIFY(!QFile::exists(name));
            else
                QCOMPARE(readAllOf(name), was);
        }
        if (!protecting)
            QVERIFY(QFile::exists("user.dat"));
    }

    void noPlainCopiesKeepTheYesNoBox()
    {
        MainWindow m;
        m.window->setNewKeyCost(Cheap);
        QCOMPARE(explainSwitchOn({}), ProtectionText::ExplainOn());
        m.platform.dialogs.expectConfirm(strengthNoticeFor() + ProtectionText::ExplainOn(), false);
        m.ui().mnuProtect->trigger();
        QVERIFY(!m.ui().mnuProtect->isChecked());
    }

    // A record file in which the load skips a record, then the switch: the backup of the file as
    // it was is sealed like Info.trm.
    void partialLoadThenSwitchOnLeavesNothingPlain()
    {
        TestDir dir;
        FakePlatform platform;
        const QByteArray plain = scrambledFixture("skipped-records.txt");
        QVERIFY(writeAllTo("Info.trm", plain));
        WriteEntryPassword("secret");
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        for (const char *skipped : {"skip record withoud title", "skip record withoud login",
                                    "skip record withoud password"})
            platform.dialogs.expectMessage(skipped);
        auto window = startWindow(platform);
        QCOMPARE(platform.dialogs.pending(), 0);

        platform.dialogs.expectConfirm(strengthNoticeFor() + ProtectionText::ExplainOn(), true);
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        platform.dialogs.expectMessage(
            backupNotice(QStringLiteral("Some records of Info File could not be loaded and are "
                                        "left out of it from now on."),
                         "Info.trm.1.bak"));
        window->form()->mnuProtect->trigger();
        QCOMPARE(platform.dialogs.pending(), 0);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList({"Info.trm", "Info.trm.1.bak"}));
        QCOMPARE(openWith("Info.trm.1.bak", "secret"), std::optional<QByteArray>(plain));
        QVERIFY(isProtectedFile(readAllOf("Info.trm")));
    }

    // While unlocked and protected, another process renames a plain record file over Info.trm.
    // It is not shown until the user takes it; closing the box keeps their own version.
    void plainFileRenamedInWhileUnlocked_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own version kept") << 0 << QString() << false;
        QTest::newRow("box closed") << -1 << QString() << false;
        QTest::newRow("taken") << 1 << "secret" << true;
        QTest::newRow("taken, wrong password") << 1 << "wrong" << false;
    }
    void plainFileRenamedInWhileUnlocked()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        ProtectedWindow w;
        QTreeWidget &tree = *w.ui().treCntn;
        const QStringList ours{"Mail", "Shops"};
        QCOMPARE(groupNames(tree), ours);

        w.platform.dialogs.expectChoice(ProtectionText::Unsealed(),
                                        {ProtectionText::KeepMine(), ProtectionText::TakeIt()},
                                        choice);
        if (choice == 1)
            w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                           typed);
        if (choice == 1 && !taken)
            w.platform.dialogs.expectMessage(StartupText::Incorrect());
        w.platform.dialogs.expectMessage(
            taken ? ProtectionText::TookUnprotected().arg("Info.trm.1.bak")
                  : RecordText::KeptOwnVersion().arg("Info.trm.1.bak"));
        const QByteArray injected = scrambledFixture("groups-four.txt");
        QVERIFY(renameIn(injected));
        QTRY_COMPARE(w.platform.dialogs.pending(), 0);

        if (taken) {
            QTRY_COMPARE(groupNames(tree), QStringList({"Spare", "Mail", "Shops", "Later"}));
            QVERIFY(!w.ui().mnuProtect->isChecked());
            QCOMPARE(readAllOf("Info.trm"), injected);
            QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "secret") + "\r\n");
            QCOMPARE(openWith("Info.trm.1.bak", "secret"),
                     std::optional<QByteArray>(scrambledFixture("two-groups.txt")));
            QVERIFY(!folderWasProtected(w.platform.settings, QDir::currentPath()));
            return;
        }
        QTest::qWait(100);
        QCOMPARE(groupNames(tree), ours);
        QVERIFY(w.ui().mnuProtect->isChecked());
        QCOMPARE(openWith("Info.trm", "secret"),
                 std::optional<QByteArray>(scrambledFixture("two-groups.txt")));
        QCOMPARE(openWith("Info.trm.1.bak", "secret"), std::optional<QByteArray>(injected));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList({"Info.trm", "Info.trm.1.bak"}));
    }

    // This computer remembers which data folders were protected: a start that finds one plain
    // says so before it asks for the password.
    void startFindingAProtectedFolderPlainSaysSo()
    {
        ProtectedWindow w;
        QVERIFY(folderWasProtected(w.platform.settings, QDir::currentPath()));
        w.window.reset();

        QVERIFY(writeAllTo("Info.trm", scrambledFixture("groups-four.txt")));
        WriteEntryPassword("secret");
        w.platform.dialogs.clearLog();
        w.platform.dialogs.expectMessage(ProtectionText::NoLongerProtected());
        w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        w.window = startWindow(w.platform);
        QCOMPARE(w.platform.dialogs.pending(), 0);
        QVERIFY(!w.ui().mnuProtect->isChecked());
        // Said once: the user unlocked the plain files knowing it.
        QVERIFY(!folderWasProtected(w.platform.settings, QDir::currentPath()));
    }

    // Found plain and without user.dat, the folder would otherwise be set up anew over the
    // replacement: the start names it and the user chooses.
    void startFindingAProtectedFolderPlainWithoutEntryFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("exit") << 0;
        QTest::newRow("closed") << -1;
        QTest::newRow("set up anew") << 1;
    }

    void startFindingAProtectedFolderPlainWithoutEntryFile()
    {
        QFETCH(int, answer);
        ProtectedWindow w;
        w.window.reset();
        const QByteArray replacement = scrambledFixture("groups-four.txt");
        // A protected folder holds no user.dat.
        QVERIFY(writeAllTo("Info.trm", replacement));
        QVERIFY(!QFile::exists("user.dat"));
        w.platform.dialogs.clearLog();
        w.platform.dialogs.expectChoice(ProtectionText::NoLongerProtectedNoEntryFile(),
                                        {StartupText::ExitTresmora(), ProtectionText::SetUpAnew()},
                                        answer);
        if (answer == 1) {
            w.platform.dialogs.expectMessage(StartupText::Welcome());
            w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::SetEntry(), "newer");
            w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::ReInput(), "newer");
            w.platform.dialogs.expectMessage(
                QStringLiteral("\"Info.trm\" was found without \"user.dat\". It is kept as "
                               "\"Info.trm.1.bak\", and a new, empty \"Info.trm\" is started."));
        }
        w.window = startWindow(w.platform);
        QCOMPARE(w.platform.dialogs.pending(), 0);
        QCOMPARE(w.window->closing(), answer != 1);
        if (answer != 1) {
            // Nothing set up, nothing changed.
            QCOMPARE(readAllOf("Info.trm"), replacement);
            QVERIFY(!QFile::exists("user.dat"));
        }
    }

    void switchingOffForgetsTheFolder()
    {
        ProtectedWindow w;
        w.platform.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        w.ui().mnuProtect->trigger();
        QVERIFY(!w.ui().mnuProtect->isChecked());
        QVERIFY(!folderWasProtected(w.platform.settings, QDir::currentPath()));
        w.window.reset();
        // Plain now by the user's own choice: nothing to warn of.
        w.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        w.window = startWindow(w.platform);
        QCOMPARE(w.platform.dialogs.pending(), 0);
    }

    // Protection switched on at another computer while this one runs plain: the reason first,
    // then the password. The right one protects this side too; refused, nothing is written in
    // plain into the folder, and what was not saved is kept outside it.
    void protectedAtAnotherComputerWhileRunningPlain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the entry password") << "secret";
        QTest::newRow("a wrong one") << "wrong";
    }
    void protectedAtAnotherComputerWhileRunningPlain()
    {
        QFETCH(QString, typed);
        const bool right = typed == QStringLiteral("secret");
        QTemporaryDir home;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });

        MainWindow m;
        QCOMPARE(groupNames(m.tree()), QStringList({"Mail", "Shops"}));
        m.platform.dialogs.expectInput(
            StartupText::Caption(),
            ProtectionText::ProtectedElsewhere() + "\n\n" + StartupText::InputEntry(), typed);
        if (!right)
            m.platform.dialogs.expectMessage(StartupText::Incorrect());
        const auto there = ProtectionKey::derive("secret", KeyParameters::fresh(Cheap));
        const QByteArray elsewhere = sealProtectedFile(scrambledFixture("groups-four.txt"), *there);
        QVERIFY(renameIn(elsewhere));
        QVERIFY(QFile::remove("user.dat"));
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);

        if (right) {
            QTRY_COMPARE(groupNames(m.tree()), QStringList({"Spare", "Mail", "Shops", "Later"}));
            QVERIFY(m.ui().mnuProtect->isChecked());
            QVERIFY(folderWasProtected(m.platform.settings, QDir::currentPath()));
            // Later saves are sealed under the key the other computer made.
            m.tree().expandAll();
            m.select(m.item(1, 0));
            m.platform.dialogs.expectConfirm(DeleteItem, true);
            m.window->btnDelItemClick();
            QCOMPARE(m.platform.dialogs.pending(), 0);
            QVERIFY(isProtectedFile(readAllOf("Info.trm")));
            QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
            return;
        }
        QCOMPARE(groupNames(m.tree()), QStringList({"Mail", "Shops"}));
        m.tree().expandAll();
        m.select(m.item(0, 0));
        m.platform.dialogs.expectConfirm(DeleteItem, true);
        m.platform.dialogs.expectMessage(RecordText::NotSavedProtectedThere());
        m.window->btnDelItemClick();
        const QString kept = home.path() + "/tresmora/unsaved/Info.trm.1.bak";
        m.platform.dialogs.expectMessage(RecordText::UnsavedKeptOutside().arg(kept));
        m.window->close();
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        QCOMPARE(readAllOf("Info.trm"), elsewhere);
        // The change kept there: the item deleted here is not in it, the others are.
        const QByteArrayList keptLines = unscrambledLines(readAllOf(kept));
        QCOMPARE(keptLines.count("<Title=Home mail>"), 0);
        QCOMPARE(keptLines.count("<Title=Work mail>"), 1);
    }
};

QTEST_MAIN(TestProtectOnDisk)
#include "tst_protectondisk.moc"
