/*
 * Builds the real main window on a fake platform and checks what start-up leaves in it. Each test
 * first prepares the data files, then queues the dialogs it expects, and only then calls create(),
 * since the entry check runs during construction and needs its answers ready. Afterwards the
 * tables, the tree, the tray icon and the files on disk show whether the start passed or was
 * refused. A refused start must leave the window closing and empty.
 */
#include "entry/entrypassword.h"
#include "entry/startup.h"
#include "main/frmMain.h"
#include "recordfixture.h"
#include "support/fakeplatform.h"
#include "testdir.h"
#include "ui_frmMain.h"

#include <QTest>
#include <QTreeWidget>

#include <memory>

// The start-up as the main window runs it on creation: records and tray only after a passed
// entry check.
class TestStartupWindow : public QObject
{
    Q_OBJECT

    static std::unique_ptr<TfrmMain> create(FakePlatform &platform)
    {
        // Callers declare the FakePlatform before the window, so the window is destroyed first and
        // its platform parts outlive it.
        return std::make_unique<TfrmMain>(Platform{platform.dialogs, platform.shell,
                                                   platform.clipboard, platform.taskbar,
                                                   platform.settings});
    }

    // Holds the common result of a refused start: the window is closing and hidden, with no
    // records in the tables or the tree and no tray icon. A failing QVERIFY leaves only this
    // helper, so the calling test is marked as failed but still runs its remaining checks.
    static void verifyNothingOffered(const TfrmMain &window, const FakePlatform &platform)
    {
        QVERIFY(window.closing());
        QCOMPARE(window.tables().GroupCount, 0);
        QCOMPARE(window.tables().ItemCount, 0);
        QCOMPARE(window.form()->treCntn->topLevelItemCount(), 0);
        QVERIFY(!window.trayIcon());
        QVERIFY(platform.taskbar.isEntryVisible(&window));
        QVERIFY(!window.isVisible());
    }

private slots:
    void firstRunShowsTheThreeDefaultGroups()
    {
        TestDir dir;
        FakePlatform platform;
        // With no user.dat present, start-up takes the set-up path: a welcome, then the new
        // password asked for twice.
        platform.dialogs.expectMessage(StartupText::Welcome());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::SetEntry(), "pw");
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::ReInput(), "pw");
        const auto window = create(platform);
        QVERIFY(!window->closing());
        QTreeWidget *tree = window->form()->treCntn;
        QCOMPARE(tree->topLevelItemCount(), 3);
        const QStringList names{"Web Mail", "eShop", "Forum"};
        for (int g = 0; g < 3; ++g) {
            QCOMPARE(tree->topLevelItem(g)->text(0), names.at(g));
            // The default groups start without entries, in the tree as well as in ItemCount below.
            QCOMPARE(tree->topLevelItem(g)->childCount(), 0);
        }
        QCOMPARE(window->tables().GroupCount, 3);
        QCOMPARE(window->tables().ItemCount, 0);
        QVERIFY(window->trayIcon());
    }

    void fileMenuChangesThePasswordForTheNextStartOnly()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        const QByteArray records = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", records));
        FakePlatform platform;
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        const auto window = create(platform);
        // The counts are taken before the command runs, so the comparison at the end shows that
        // the loaded records stayed as they were.
        const int groups = window->tables().GroupCount;
        const int items = window->tables().ItemCount;

        QAction *command = window->form()->mnuChgPw;
        QCOMPARE(command->text(), "Change Entry Password");
        QVERIFY(command->isEnabled());
        // The blanks typed around the first entry are dropped: " changed " matches the re-input
        // "changed", and the stored line holds the word without blanks.
        platform.dialogs.expectInput(StartupText::Caption(), "Input New Entry Password",
                                     " changed ");
        platform.dialogs.expectInput(StartupText::Caption(), "Re-input New Entry Password",
                                     "changed");
        command->trigger();
        // Nothing pending means that both boxes were really shown; a command that did nothing
        // would leave two.
        QCOMPARE(platform.dialogs.pending(), 0);

        // The whole file is compared, so the new line must have replaced the old password rather
        // than been added after it.
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "changed") + "\r\n");
        // The record file keeps its exact bytes, so changing the password does not rewrite the
        // records.
        QCOMPARE(readAllOf("Info.trm"), records);
        QVERIFY(!window->closing());
        QCOMPARE(window->tables().GroupCount, groups);
        QCOMPARE(window->tables().ItemCount, items);
    }

    void wrongPasswordLoadsNothing()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        const QByteArray records = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", records));
        FakePlatform platform;
        // The typed entry differs from the stored "secret" only in the case of its first letter,
        // which is enough to be refused.
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "Secret");
        platform.dialogs.expectMessage(StartupText::Incorrect());
        const auto window = create(platform);
        verifyNothingOffered(*window, platform);
        QVERIFY(platform.dialogs.log().contains("beep"));
        QCOMPARE(readAllOf("Info.trm"), records);
    }

    void unreadableUserDatLoadsNothing()
    {
        TestDir dir;
        // A folder of this name exists but cannot be opened as a file, which gives a read failure
        // without depending on file permissions.
        QVERIFY(QDir().mkdir("user.dat"));
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        QFile probe("user.dat");
        // The failed open fills errorString(), so the expected message carries the system's own
        // wording instead of a fixed text.
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        FakePlatform platform;
        // The password box still comes first; the read failure is reported only after an entry has
        // been given.
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        platform.dialogs.expectMessage("Cannot read \"user.dat\": " + probe.errorString() +
                                       ". Tresmora will close.");
        const auto window = create(platform);
        verifyNothingOffered(*window, platform);
    }

    void unreadableRecordFileOffersNothing()
    {
        TestDir dir;
        // The password is valid and typed correctly below, so the unreadable records alone cause
        // the refusal.
        QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        QVERIFY(QDir().mkdir("Info.trm"));
        QFile probe("Info.trm");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        FakePlatform platform;
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        platform.dialogs.expectMessage("Cannot read \"Info.trm\": " + probe.errorString() +
                                       ". Tresmora will close.");
        const auto window = create(platform);
        verifyNothingOffered(*window, platform);
    }

    void failedFirstRunLoadsNothing()
    {
        TestDir dir;
        // Info.trm is present without a user.dat, so this is a first run that finds an earlier
        // record file and has to keep it.
        QVERIFY(QDir().mkdir("Info.trm"));
        QFile probe("Info.trm");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        FakePlatform platform;
        platform.dialogs.expectMessage(StartupText::Welcome());
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::SetEntry(), "pw");
        platform.dialogs.expectInput(StartupText::Caption(), StartupText::ReInput(), "pw");
        platform.dialogs.expectMessage("Cannot read \"Info.trm\" to keep it: " +
                                       probe.errorString() + ". Tresmora will close.");
        const auto window = create(platform);
        verifyNothingOffered(*window, platform);
        // A user.dat left behind would turn the next start into an ordinary entry check although
        // set-up never finished.
        QVERIFY(!QFile::exists("user.dat"));
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startupwindow.moc"
