/*
 * Plays a user's answers to the password change through scripted boxes and checks what that leaves
 * in user.dat. Each test makes a TestDir before it touches a file, because the paths are relative
 * to the working directory. It then queues the boxes it expects and calls ChangeEntryPassword.
 * Refused entries and a write that fails part way are judged by comparing the file's bytes before
 * and after, and nextStart runs CheckEntry on the file the change left behind.
 */
#include "entry/changepassword.h"
#include "entry/entrypassword.h"
#include "entry/startup.h"
#include "recordfixture.h"
#include "support/scripteddialogs.h"
#include "testdir.h"
#include "writelimit.h"

#include <QFileInfo>
#include <QTest>

namespace
{
const QByteArray Current = "Current";

// Queues the answer to the first box. An empty entry also stands for a cancelled box, as the rows
// named "cancelled" use it.
void expectFirst(ScriptedDialogs &dialogs, const QString &entry)
{
    dialogs.expectInput(ChangePasswordText::Caption(), ChangePasswordText::InputNew(), entry);
}

// Used where the first entry is acceptable. Both boxes carry the same caption, so the prompt text
// is what tells them apart.
void expectSecond(ScriptedDialogs &dialogs, const QString &entry)
{
    dialogs.expectInput(ChangePasswordText::Caption(), ChangePasswordText::ReInputNew(), entry);
}

// What the next start says to a typed entry password.
EntryCheck nextStart(const QString &typed)
{
    ScriptedDialogs dialogs;
    dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
    // The stored password decides whether the refusal message is queued, so the script matches
    // what a correct check would show. The bytes are compared untrimmed, and a file that gives no
    // password leaves an empty optional, which compares unequal and counts as wrong.
    const bool right = ReadEntryPassword() == typed.toUtf8();
    if (!right)
        dialogs.expectMessage(StartupText::Incorrect());
    return CheckEntry(dialogs);
}
} // namespace

// File > Change Entry Password: one try, the new password trimmed, user.dat replaced whole.
class TestChangePassword : public QObject
{
    Q_OBJECT

private slots:
    void refusedFirstEntryEndsBeforeTheConfirmation_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("cancelled") << "" << ChangePasswordText::Blank();
        QTest::newRow("blanks") << "   " << ChangePasswordText::Blank();
        QTest::newRow("tabs and blanks") << "\t \t" << ChangePasswordText::Blank();
        QTest::newRow("inner space") << "new pass" << ChangePasswordText::HasSpace();
        // Trimming leaves "new pass", and its inner space still gets the entry refused.
        QTest::newRow("inner space, trimmed ends")
            << "  new pass  " << ChangePasswordText::HasSpace();
    }
    void refusedFirstEntryEndsBeforeTheConfirmation()
    {
        QFETCH(QString, first);
        QFETCH(QString, refusal);
        TestDir dir;
        QCOMPARE(WriteEntryPassword(Current), WriteResult::Written);
        const QByteArray before = readAllOf("user.dat");
        ScriptedDialogs dialogs;
        expectFirst(dialogs, first);
        dialogs.expectMessage(refusal);
        ChangeEntryPassword(dialogs);
        // The first input and the refusal make two log entries; a third would mean the
        // confirmation box had been shown.
        QCOMPARE(dialogs.log().size(), 2);
        QCOMPARE(readAllOf("user.dat"), before);
    }

    // Whatever is wrong with the second entry, the answer is the Different text: an empty one does
    // not get Blank, and "New Pass" does not get HasSpace.
    void confirmationThatDiffersIsRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("cancelled") << "NewPass"
                                   << "";
        QTest::newRow("case only") << "NewPass"
                                   << "newpass";
        QTest::newRow("other text") << "NewPass"
                                    << "NewPast";
        QTest::newRow("inner space") << "NewPass"
                                     << "New Pass";
    }
    void confirmationThatDiffersIsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        TestDir dir;
        QCOMPARE(WriteEntryPassword(Current), WriteResult::Written);
        const QByteArray before = readAllOf("user.dat");
        ScriptedDialogs dialogs;
        expectFirst(dialogs, first);
        expectSecond(dialogs, second);
        dialogs.expectMessage(ChangePasswordText::Different());
        ChangeEntryPassword(dialogs);
        QCOMPARE(readAllOf("user.dat"), before);
    }

    void acceptedPasswordIsStoredTrimmedOnOneLine_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("plain") << "NewPass"
                               << "NewPass" << QByteArray("NewPass");
        QTest::newRow("blanks around first") << "  NewPass "
                                             << "NewPass" << QByteArray("NewPass");
        // Each entry is trimmed before the two are compared, so "\tNewPass  " confirms "NewPass".
        QTest::newRow("blanks around second") << "NewPass"
                                              << "\tNewPass  " << QByteArray("NewPass");
        // Choosing the current password again is no error. The file is still written anew, which
        // shows in the loss of its old second line.
        QTest::newRow("same as current")
            << QString::fromLatin1(Current) << QString::fromLatin1(Current) << Current;
        QTest::newRow("longest") << QString(255, 'q') << QString(255, 'q') << QByteArray(255, 'q');
    }
    void acceptedPasswordIsStoredTrimmedOnOneLine()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QByteArray, stored);
        TestDir dir;
        // The old file starts with two lines, so a change that replaced just the first one would
        // fail the comparison below.
        QVERIFY(writeAllTo("user.dat", scrambledLines(Current + "\nan old second line\n")));
        ScriptedDialogs dialogs;
        expectFirst(dialogs, first);
        expectSecond(dialogs, second);
        ChangeEntryPassword(dialogs);
        // Two inputs and nothing more: a successful change shows no message.
        QCOMPARE(dialogs.log().size(), 2);
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), stored) + "\r\n");
        // Hidden files are listed too, so a leftover helper file with a dot name would fail the
        // test.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"user.dat"});
    }

    void nextStartAcceptsOnlyTheNewPassword()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword(Current), WriteResult::Written);
        ScriptedDialogs dialogs;
        expectFirst(dialogs, " Fresh ");
        expectSecond(dialogs, "Fresh");
        ChangeEntryPassword(dialogs);

        QCOMPARE(nextStart("Fresh"), EntryCheck::Unlocked);
        // The change trimmed " Fresh " to "Fresh", but the start compares what is typed as it
        // stands, so the same keystrokes are now refused.
        QCOMPARE(nextStart(" Fresh "), EntryCheck::Refused);
        QCOMPARE(nextStart(QString::fromLatin1(Current)), EntryCheck::Refused);
        QCOMPARE(nextStart("fresh"), EntryCheck::Refused);
    }

    void fileThatCannotBeCreatedIsAnOpenError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("missing folder") << "missing/user.dat" << false;
        QTest::newRow("directory in its place") << "user.dat" << true;
    }
    void fileThatCannotBeCreatedIsAnOpenError()
    {
        QFETCH(QString, path);
        QFETCH(bool, directoryInPlace);
        TestDir dir;
        // A folder named user.dat blocks the file in the second row; in the first row the parent
        // folder is absent and must not be created.
        if (directoryInPlace)
            QVERIFY(QDir().mkdir(path));
        ScriptedDialogs dialogs;
        expectFirst(dialogs, "NewPass");
        expectSecond(dialogs, "NewPass");
        dialogs.expectMessage(ChangePasswordText::OpenError());
        ChangeEntryPassword(dialogs, path);
        QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The blocking folder must still be there afterwards, and the missing path must not have
        // turned into one.
        QCOMPARE(QFileInfo(path).isDir(), directoryInPlace);
    }

    void writeFailingPartWayKeepsTheOldPassword()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword(Current), WriteResult::Written);
        const QByteArray before = readAllOf("user.dat");
        const QString longer(200, 'w');
        ScriptedDialogs dialogs;
        expectFirst(dialogs, longer);
        expectSecond(dialogs, longer);
        dialogs.expectMessage(ChangePasswordText::WriteError());
        {
            WriteLimit limit(64);
            ChangeEntryPassword(dialogs);
        }
        QCOMPARE(readAllOf("user.dat"), before);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"user.dat"});
        // Equal bytes show the file is untouched; this shows that the old password still unlocks.
        QCOMPARE(nextStart(QString::fromLatin1(Current)), EntryCheck::Unlocked);
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class it
// describes.
QTEST_MAIN(TestChangePassword)
#include "tst_changepassword.moc"
