/*
 * Drives CheckEntry from a directory without user.dat and checks the boxes it shows, the result it
 * returns and the bytes it leaves on disk. The expected boxes and their answers are queued in a
 * ScriptedDialogs beforehand, because one call runs the whole set-up loop. Together the cases fix
 * an order: the welcome, passes of two password boxes until one is accepted, the keeping aside of
 * a record file already present, then user.dat, then Info.trm. File names are relative to the
 * current directory, so a TestDir is created before the first file is touched.
 */
#include "entry/entrypassword.h"
#include "entry/startup.h"
#include "recordfixture.h"
#include "specialfiles.h"
#include "support/scripteddialogs.h"
#include "testdir.h"
#include "writelimit.h"

#include <QFileInfo>
#include <QTest>

#include <optional>

namespace
{
// The text of a new Info.trm before scrambling: a title line, a line with 100 and three groups
// without entries, so 2 + 3 * 2 = 8 lines. It has to go through scrambledLines before it can be
// compared with the file.
const QByteArray DefaultRecords = "Tresmora Info File\n100\n<Group=Web Mail>\n</Group>\n"
                                  "<Group=eShop>\n</Group>\n<Group=Forum>\n</Group>\n";

// One pass of the set-up loop: both boxes, whatever the first entry was.
void expectPass(ScriptedDialogs &dialogs, const QString &first, const QString &second)
{
    // The answers are queued in the order the boxes appear. An empty string plays the part of a
    // cancelled box.
    dialogs.expectInput(StartupText::Caption(), StartupText::SetEntry(), first);
    dialogs.expectInput(StartupText::Caption(), StartupText::ReInput(), second);
}

// What one pass leaves in the log. The texts are literals, not taken from StartupText, so a
// changed caption or prompt makes the comparison fail.
QStringList passLog()
{
    // The first prompt ends in a blank, and that blank has to stay for the log to match.
    return {"input: Tresmora: Set your Entry Password please. ",
            "input: Tresmora: Re-input Entry Password to confirm."};
}

// backup is the full name expected for the copy, for example "Info.trm.1.bak".
QString orphanMessage(const QString &backup)
{
    return QStringLiteral("\"Info.trm\" was found without \"user.dat\". It is kept as \"%1\", and "
                          "a new, empty \"Info.trm\" is started.")
        .arg(backup);
}
} // namespace

// The entry check when user.dat is missing: choosing the password and writing both files.
class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down which refusal wins when several would fit: first a difference between the
    // two entries, then an entry of nothing but blanks, then a space inside an entry.
    void refusedEntryIsToldAndAskedAgain_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("different") << "alpha"
                                   << "beta" << StartupText::Different();
        // An empty first box does not end the pass. The second box is still shown, and the
        // mismatch is what gets told.
        QTest::newRow("first empty second not") << ""
                                                << "alpha" << StartupText::Different();
        QTest::newRow("second cancelled") << "alpha"
                                          << "" << StartupText::Different();
        QTest::newRow("case only") << "Alpha"
                                   << "alpha" << StartupText::Different();
        QTest::newRow("trailing blank only") << "alpha"
                                             << "alpha " << StartupText::Different();
        // The difference is tested before emptiness and blanks.
        QTest::newRow("different blanks") << " "
                                          << "  " << StartupText::Different();
        QTest::newRow("both cancelled") << ""
                                        << "" << StartupText::Empty();
        QTest::newRow("only blanks") << "   "
                                     << "   " << StartupText::Empty();
        // The entry contains spaces too, yet the answer is Empty, so the blank test must run
        // before the space test.
        QTest::newRow("blanks and tabs") << " \t \t"
                                         << " \t \t" << StartupText::Empty();
        QTest::newRow("inner space") << "pass word"
                                     << "pass word" << StartupText::HasSpace();
        QTest::newRow("leading space") << " password"
                                       << " password" << StartupText::HasSpace();
        QTest::newRow("trailing space") << "password "
                                        << "password " << StartupText::HasSpace();
    }
    // Runs one refused pass and then an accepted one within a single call of CheckEntry.
    void refusedEntryIsToldAndAskedAgain()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, refusal);
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, first, second);
        dialogs.expectMessage(refusal);
        expectPass(dialogs, "good", "good");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
        // The complete log is compared: the welcome comes once, and after the refusal both boxes
        // are asked again, not just the second.
        QCOMPARE(dialogs.log(), QStringList{"message: " + StartupText::Welcome()}
                                    << passLog() << "message: " + refusal << passLog());
        // The fallback text turns an unreadable user.dat into a failed comparison instead of an
        // access to an empty optional.
        QCOMPARE(ReadEntryPassword().value_or("<unreadable>"), QByteArray("good"));
    }

    // Four refusals of all three kinds, with Empty coming twice, and a fifth pass that is
    // accepted. The number of attempts does not end the loop.
    void loopGoesOnUntilAValidEntry()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "", "");
        dialogs.expectMessage(StartupText::Empty());
        expectPass(dialogs, "a b", "a b");
        dialogs.expectMessage(StartupText::HasSpace());
        expectPass(dialogs, "abc", "abd");
        dialogs.expectMessage(StartupText::Different());
        expectPass(dialogs, "", "");
        dialogs.expectMessage(StartupText::Empty());
        expectPass(dialogs, "abc", "abc");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
        // With nothing left in the script, all five passes were really asked for.
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.log().contains("beep"));
    }

    void firstRunWritesBothFilesExactly_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "Secret1";
        // Stored exactly as typed: not trimmed, and only code 32 counts as a space.
        QTest::newRow("leading tab") << "\tSecret1";
        // U+00A0 is white space in Unicode but not code 32, so it is accepted and stored as its
        // UTF-8 bytes C2 A0.
        QTest::newRow("no-break space") << QStringLiteral("Se\u00a0cret");
        QTest::newRow("longest") << QString(255, 'k');
    }
    void firstRunWritesBothFilesExactly()
    {
        QFETCH(QString, password);
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, password, password);
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);

        // The password is scrambled as one line of UTF-8 bytes and closed with CR LF, without any
        // other content in the file.
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), password.toUtf8()) + "\r\n");
        QCOMPARE(readAllOf("Info.trm"), scrambledLines(DefaultRecords));
        QCOMPARE(unscrambledLines(readAllOf("Info.trm")).size(), 8);
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        for (const char *name : {"user.dat", "Info.trm"}) {
            // One owner bit is enough for the first check; the second needs all four group and
            // other bits to be clear.
            QVERIFY2(QFileInfo(name).permissions() & ownerOnly, name);
            QVERIFY2(!(QFileInfo(name).permissions() & others), name);
        }
        // Hidden files are listed as well, so a forgotten temporary file with a leading dot would
        // show up here.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Info.trm", "user.dat"}));
    }

    // Three starts in the same directory, each with its own script. Once user.dat exists there is
    // one box and no welcome, and the refused second start must leave the files fit for the third.
    void nextStartUnlocksWithTheChosenPasswordOnly()
    {
        TestDir dir;
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(StartupText::Welcome());
            expectPass(dialogs, "Chosen", "Chosen");
            QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
        }
        {
            ScriptedDialogs dialogs;
            dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "chosen");
            dialogs.expectMessage(StartupText::Incorrect());
            QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
        }
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "Chosen");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
    }

    // The backup takes the first number not yet in use: with .1.bak and .2.bak present it becomes
    // .3.bak.
    void recordFileWithoutUserDatIsKeptAside_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("backup");
        QTest::newRow("first backup") << QStringList() << "Info.trm.1.bak";
        QTest::newRow("after one") << QStringList{"Info.trm.1.bak"} << "Info.trm.2.bak";
        QTest::newRow("after two")
            << QStringList{"Info.trm.1.bak", "Info.trm.2.bak"} << "Info.trm.3.bak";
    }
    void recordFileWithoutUserDatIsKeptAside()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, backup);
        TestDir dir;
        const QByteArray old = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", old));
        // Each earlier backup gets its own name as content, so an overwritten or swapped one is
        // noticed below.
        for (const QString &name : earlier)
            QVERIFY(writeAllTo(name, "earlier backup " + name.toLatin1()));

        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        // The notice about the backup comes after the password has been accepted, as the last box
        // of the run.
        dialogs.expectMessage(orphanMessage(backup));
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);

        QCOMPARE(readAllOf(backup), old);
        // The backup holds the same secrets as the record file.
        QVERIFY(!(QFileInfo(backup).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        for (const QString &name : earlier)
            QCOMPARE(readAllOf(name), "earlier backup " + name.toLatin1());
        QCOMPARE(readAllOf("Info.trm"), scrambledLines(DefaultRecords));
        QCOMPARE(ReadEntryPassword().value_or("<unreadable>"), QByteArray("pw"));
    }

    void unreadableRecordFileStopsBeforeWritingAnything()
    {
        TestDir dir;
        QVERIFY(QDir().mkdir("Info.trm"));
        // The probe fails in the same way as the code under test, which supplies the system's own
        // wording for the expected message.
        QFile probe("Info.trm");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        dialogs.expectMessage("Cannot read \"Info.trm\" to keep it: " + probe.errorString() +
                              ". Tresmora will close.");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
        // The folder named Info.trm is not counted by QDir::Files, so an empty list means neither
        // user.dat nor a backup was written.
        QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A record file that is not a regular file cannot be kept aside: nothing is written, and a
    // named pipe is never waited on.
    void recordFileThatIsNotRegularStopsBeforeWritingAnything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "named pipe"
                                    << "file to open is a named pipe, not a regular file";
        // The link is followed: the reason names what it points to, not the link.
        QTest::newRow("link to a named pipe") << "link to a pipe"
                                              << "file to open is a named pipe, not a regular file";
        QTest::newRow("socket") << "socket"
                                << "file to open is a socket, not a regular file";
    }

    void recordFileThatIsNotRegularStopsBeforeWritingAnything()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestDir dir;
        QVERIFY(makeSpecialFile("Info.trm", kind));
        // QDir::System is needed for pipes and sockets to be listed at all.
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::System);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        dialogs.expectMessage("Cannot read \"Info.trm\" to keep it: " + reason +
                              ". Tresmora will close.");
        {
            // The guard has to be in place before CheckEntry runs, or a reader could come
            // unnoticed. For the socket row it stays empty, and the check on it passes at once.
            std::optional<PipeGuard> guard;
            if (kind.contains("pipe"))
                guard.emplace("Info.trm");
            QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
            QVERIFY2(!guard || !guard->readerCame(), "the named pipe was opened for reading");
        }
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System), before);
    }

    // The folder "missing" does not exist, so creating user.dat fails. The empty listing shows
    // that Info.trm was not started after that and that the folder was not made.
    void userDatThatCannotBeCreatedIsNamedAndRefused()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        dialogs.expectMessage("Cannot create \"missing/user.dat\". Tresmora will close.");
        QCOMPARE(CheckEntry(dialogs, {"missing/user.dat", "Info.trm"}), EntryCheck::Refused);
        QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Here user.dat can be written and the step after it fails, so the message has to name the
    // record file.
    void recordFileThatCannotBeCreatedIsNamedAndRefused()
    {
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        dialogs.expectMessage("Cannot create \"missing/Info.trm\". Tresmora will close.");
        QCOMPARE(CheckEntry(dialogs, {"user.dat", "missing/Info.trm"}), EntryCheck::Refused);
    }

    void newFileFailingPartWayIsNamedAndLeftOut_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("left");
        // 255 characters do not fit under the limit of 32, so the first write fails and nothing is
        // left.
        QTest::newRow("user.dat") << QString(255, 'p') << "user.dat" << QStringList();
        // The short password fits, so user.dat is complete and stays; the default records, 8 lines
        // long, are what breaks off.
        QTest::newRow("Info.trm") << "pw"
                                  << "Info.trm" << QStringList{"user.dat"};
    }
    void newFileFailingPartWayIsNamedAndLeftOut()
    {
        QFETCH(QString, password);
        QFETCH(QString, file);
        QFETCH(QStringList, left);
        TestDir dir;
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, password, password);
        dialogs.expectMessage("Cannot write \"" + file + "\" completely. Tresmora will close.");
        EntryCheck result;
        {
            // The limit ends with the block. The result is carried out of it so that the
            // comparisons and their output run without a limit.
            WriteLimit limit(32);
            result = CheckEntry(dialogs);
        }
        QCOMPARE(result, EntryCheck::Refused);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), left);
    }

    // An existing record file calls for a different message than a new one, since there are
    // previous contents to keep.
    void recordFileFailingPartWayKeepsTheOldOne()
    {
        TestDir dir;
        const QByteArray old = ScrambleLine(LineKey(), "old") + "\r\n";
        QVERIFY(writeAllTo("Info.trm", old));
        ScriptedDialogs dialogs;
        dialogs.expectMessage(StartupText::Welcome());
        expectPass(dialogs, "pw", "pw");
        dialogs.expectMessage("Cannot write \"Info.trm\" completely; its previous contents are "
                              "kept. Tresmora will close.");
        EntryCheck result;
        {
            // Room for user.dat and the backup, not for the default record file.
            WriteLimit limit(32);
            result = CheckEntry(dialogs);
        }
        QCOMPARE(result, EntryCheck::Refused);
        QCOMPARE(readAllOf("Info.trm"), old);
        // The backup was finished before the failing write and is not taken back, so the old bytes
        // exist twice.
        QCOMPARE(readAllOf("Info.trm.1.bak"), old);
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included in that same .cpp, hence
// the line after this one.
QTEST_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
