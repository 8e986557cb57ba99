/*
 * Drives CheckEntry directly, without a window, through scripted dialogs and data files made for
 * each test. The check shows one input box and then returns Unlocked, or shows one message and
 * returns Refused. A wrong password is answered with a beep and a fixed text, while a data file
 * that cannot be read is named together with the reason and gives no beep. Dialogs have to be
 * queued in the order in which they will appear, before CheckEntry is called. Several tests also
 * compare the files before and after, since the check itself must not write.
 */
#include "entry/entrypassword.h"
#include "entry/startup.h"
#include "recordfixture.h"
#include "specialfiles.h"
#include "support/scripteddialogs.h"
#include "testdir.h"

#include <QTest>

#include <optional>

// The entry check when user.dat exists: one attempt, compared byte for byte.
class TestUnlocking : public QObject
{
    Q_OBJECT

private slots:
    void rightPasswordUnlocksWithoutAnyOtherBox_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("plain") << QByteArray("Secret");
        // Set-up stores its entry untrimmed, so a tab typed first is part of the password.
        QTest::newRow("leading tab") << QByteArray("\tSecret");
        // Six characters but seven bytes, since the accented letter takes two in UTF-8. The row
        // passes only if the typed text is turned into UTF-8 before it is compared.
        QTest::newRow("utf-8") << QByteArray("s\xc3\xa9same");
    }
    void rightPasswordUnlocksWithoutAnyOtherBox()
    {
        QFETCH(QByteArray, stored);
        TestDir dir;
        QCOMPARE(WriteEntryPassword(stored), WriteResult::Written);
        const QByteArray before = readAllOf("user.dat");
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                            QString::fromUtf8(stored));
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
        QVERIFY(!dialogs.log().contains("beep"));
        QCOMPARE(readAllOf("user.dat"), before);
        // The record file does not exist in this test, and unlocking must not create it.
        QVERIFY(!QFile::exists("Info.trm"));
    }

    void wrongPasswordBeepsAndRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        // A null string stands for a cancelled box and is handled as a wrong password, beep and
        // message included.
        QTest::newRow("cancelled") << QString();
        QTest::newRow("case differs") << QStringLiteral("secret");
        QTest::newRow("all capitals") << QStringLiteral("SECRET");
        // The typed entry is not trimmed before the comparison, so a blank at either end makes it
        // wrong.
        QTest::newRow("leading blank") << QStringLiteral(" Secret");
        QTest::newRow("trailing blank") << QStringLiteral("Secret ");
        QTest::newRow("prefix") << QStringLiteral("Secre");
        QTest::newRow("longer") << QStringLiteral("Secret1");
        QTest::newRow("blank") << QStringLiteral(" ");
    }
    void wrongPasswordBeepsAndRefuses()
    {
        QFETCH(QString, typed);
        TestDir dir;
        QCOMPARE(WriteEntryPassword("Secret"), WriteResult::Written);
        const QByteArray records = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", records));
        const QByteArray before = readAllOf("user.dat");
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
        dialogs.expectMessage(StartupText::Incorrect());
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
        // The complete log is compared, which fixes the order (box, beep, message) and rules out a
        // second attempt.
        QCOMPARE(dialogs.log(), QStringList({"input: Tresmora: Input Entry Password", "beep",
                                             "message: Entry Password Incorrect"}));
        QCOMPARE(readAllOf("user.dat"), before);
        QCOMPARE(readAllOf("Info.trm"), records);
    }

    void onlyTheFirstLineOfUserDatCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("first line") << QStringLiteral("first") << true;
        // The later lines are scrambled like the first, so these rows fail for being on the wrong
        // line and not for being unreadable.
        QTest::newRow("second line") << QStringLiteral("second") << false;
        QTest::newRow("third line") << QStringLiteral("third") << false;
    }
    void onlyTheFirstLineOfUserDatCounts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        TestDir dir;
        QVERIFY(writeAllTo("user.dat", scrambledLines("first\nsecond\nthird\n")));
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
        if (!unlocks)
            dialogs.expectMessage(StartupText::Incorrect());
        QCOMPARE(CheckEntry(dialogs), unlocks ? EntryCheck::Unlocked : EntryCheck::Refused);
    }

    void emptyStoredPasswordAcceptsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty file") << QByteArray();
        // An empty first line counts as the stored password; the check must not move on to the
        // next line that has text.
        QTest::newRow("empty first line") << "\r\n" + scrambledLines("second\n");
        QTest::newRow("bare LF") << QByteArray("\n");
    }
    // A bare comparison of bytes would unlock here, because the cancelled entry and the stored
    // password are both empty. An empty stored password therefore has to be refused whatever is
    // typed.
    void emptyStoredPasswordAcceptsNothing()
    {
        QFETCH(QByteArray, file);
        TestDir dir;
        QVERIFY(writeAllTo("user.dat", file));
        ScriptedDialogs dialogs;
        // Cancelling gives the empty entry; it must not match the empty file.
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), QString());
        dialogs.expectMessage(StartupText::Incorrect());
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
    }

    // The state of the record file is told only to someone who knows the password. With "secret"
    // typed instead of "Secret", the answer is the usual message for a wrong entry and Info.trm is
    // not mentioned.
    void unreadableRecordFileIsNamedAfterTheRightPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("right password") << "Secret" << true;
        QTest::newRow("wrong password") << "secret" << false;
    }
    void unreadableRecordFileIsNamedAfterTheRightPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestDir dir;
        QCOMPARE(WriteEntryPassword("Secret"), WriteResult::Written);
        QVERIFY(QDir().mkdir("Info.trm"));
        QFile probe("Info.trm");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
        if (right)
            dialogs.expectMessage("Cannot read \"Info.trm\": " + probe.errorString() +
                                  ". Tresmora will close.");
        else
            dialogs.expectMessage(StartupText::Incorrect());
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
    }

    // A missing record file, unlike an unreadable one, is no reason to refuse: the check unlocks
    // and does not create the file.
    void missingRecordFileIsLeftToTheLoader()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("Secret"), WriteResult::Written);
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "Secret");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Unlocked);
        QVERIFY(!QFile::exists("Info.trm"));
    }

    void unreadableUserDatIsNamedAndRefused()
    {
        TestDir dir;
        QVERIFY(QDir().mkdir("user.dat"));
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        QFile probe("user.dat");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        const QString reason = probe.errorString();
        // An empty reason would let the expected message match one that says nothing about the
        // cause.
        QVERIFY(!reason.isEmpty());
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "Secret");
        dialogs.expectMessage("Cannot read \"user.dat\": " + reason + ". Tresmora will close.");
        QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
        QVERIFY(!dialogs.log().contains("beep"));
        // QDir::Files leaves out the folder named user.dat, so Info.trm as the only entry shows
        // that no new file was written.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
    }

    // Either data file being anything but a regular file is refused as a folder is, after the
    // box and without waiting on a named pipe; nothing is written.
    void fileThatIsNotRegularIsNamedAndRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString pipe = "file to open is a named pipe, not a regular file";
        // Two files with four kinds each give eight rows.
        for (const QString file : {"user.dat", "Info.trm"}) {
            // addRow formats in the manner of printf and needs a char pointer, so the bytes are
            // kept in a local that outlives the calls.
            const QByteArray name = file.toUtf8();
            QTest::addRow("%s named pipe", name.constData()) << file << "named pipe" << pipe;
            // The reason is the same as for the pipe itself, so the check has to judge what the
            // link leads to and not the link.
            QTest::addRow("%s link to a named pipe", name.constData())
                << file << "link to a pipe" << pipe;
            QTest::addRow("%s socket", name.constData())
                << file << "socket"
                << "file to open is a socket, not a regular file";
            QTest::addRow("%s device", name.constData())
                << file << "device"
                << "file to open is a device, not a regular file";
        }
    }

    void fileThatIsNotRegularIsNamedAndRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestDir dir;
        // The other data file is put in place as a regular one, so the special file is the only
        // thing that can cause the refusal. For Info.trm this also supplies the password that must
        // match before the records are looked at.
        if (file == "user.dat")
            QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        else
            QCOMPARE(WriteEntryPassword("Secret"), WriteResult::Written);
        QVERIFY(makeSpecialFile(file, kind));
        // QDir::System is needed because pipes, sockets and device files are not listed as
        // ordinary files.
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::System);
        ScriptedDialogs dialogs;
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "Secret");
        dialogs.expectMessage("Cannot read \"" + file + "\": " + reason + ". Tresmora will close.");
        {
            // The guard exists only for the two pipe rows, and the block ends its life before the
            // folder is listed again.
            std::optional<PipeGuard> guard;
            if (kind.contains("pipe"))
                guard.emplace(file);
            QCOMPARE(CheckEntry(dialogs), EntryCheck::Refused);
            // Without a guard the first half is already true, so socket and device rows skip the
            // question. For pipes, the refusal must come from looking at the file type, since
            // opening a pipe for reading can block until a writer appears.
            QVERIFY2(!guard || !guard->readerCame(), "the named pipe was opened for reading");
        }
        QVERIFY(!dialogs.log().contains("beep"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System), before);
    }
};

QTEST_MAIN(TestUnlocking)
#include "tst_unlocking.moc"
