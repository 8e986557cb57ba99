/*
 * Checks how the entry password is written to and read from its file, without any boxes. Expected
 * files are built with ScrambleLine and LineKey, so the stored form is tested apart from the
 * reader, while the round trip runs WriteEntryPassword and ReadEntryPassword against each other.
 * Each test works in its own TestDir. A failed read is an empty optional with a reason in the
 * error text, which differs from an empty password; a failed write is told by its WriteResult.
 */
#include "entry/entrypassword.h"
#include "recordfixture.h"
#include "specialfiles.h"
#include "testdir.h"
#include "writelimit.h"

#include <QFileInfo>
#include <QTest>

#include <optional>

namespace
{
// The owner, group and other bits, as a mode would show them.
QFile::Permissions modeOf(const QString &path)
{
    // Qt also reports bits for the current user, which depend on who runs the test. Masking them
    // out lets the result be compared with plain owner bits.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFileInfo(path).permissions() & all;
}
} // namespace

class TestEntryPassword : public QObject
{
    Q_OBJECT

private slots:
    void writeLeavesOneScrambledLineOwnerOnly()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("s3cret!"), WriteResult::Written);
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "s3cret!") + "\r\n");
        QCOMPARE(modeOf("user.dat"), QFile::ReadOwner | QFile::WriteOwner);
        // The listing includes hidden files, so nothing but the password file may remain after a
        // write.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"user.dat"});
    }

    void rewriteReplacesTheWholeFile()
    {
        TestDir dir;
        // The old first line has 26 characters and the new password 3, so writing over the start
        // of the file without cutting it off would leave a visible tail.
        QVERIFY(writeAllTo("user.dat", scrambledLines("a much longer old password\nsecond\n")));
        QCOMPARE(WriteEntryPassword("new"), WriteResult::Written);
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "new") + "\r\n");
        // The mode is checked again because this file was first made by writeAllTo, not by
        // WriteEntryPassword.
        QCOMPARE(modeOf("user.dat"), QFile::ReadOwner | QFile::WriteOwner);
    }

    void readTakesTheFirstLineOnly_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("password");
        const QByteArray first = ScrambleLine(LineKey(), "first");
        const QByteArray second = ScrambleLine(LineKey(), "second");
        QTest::newRow("one line") << first + "\r\n" << QByteArray("first");
        QTest::newRow("no line end") << first << QByteArray("first");
        QTest::newRow("two lines") << first + "\r\n" + second + "\r\n" << QByteArray("first");
        QTest::newRow("bare LF ends") << first + "\n" + second + "\n" << QByteArray("first");
        // An empty first line is itself the password; the reader must not move on to "second".
        QTest::newRow("empty first line") << "\r\n" + second + "\r\n" << QByteArray();
        // An empty file also reads as an empty password and not as a failure, as the has_value
        // check below demands.
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    void readTakesTheFirstLineOnly()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, password);
        TestDir dir;
        QVERIFY(writeAllTo("user.dat", file));
        const auto read = ReadEntryPassword();
        QVERIFY(read.has_value());
        QCOMPARE(*read, password);
    }

    void passwordSurvivesTheRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("plain") << QByteArray("secret");
        // Neither writing nor reading trims; for a changed password that happens before it is
        // stored.
        QTest::newRow("leading tab kept") << QByteArray("\tpw");
        QTest::newRow("utf-8") << QByteArray("p\xc3\xa4ss");
        QTest::newRow("longest") << QByteArray(255, 'z');
    }
    void passwordSurvivesTheRoundTrip()
    {
        QFETCH(QByteArray, password);
        TestDir dir;
        QCOMPARE(WriteEntryPassword(password), WriteResult::Written);
        // The fallback text turns a failed read into an ordinary mismatch, where dereferencing an
        // empty optional would be undefined.
        QCOMPARE(ReadEntryPassword().value_or("<unreadable>"), password);
    }

    // Anything of the name but a regular file gives no password and says what it is; a named
    // pipe is never waited on.
    void unreadableFileGivesNoPasswordAndAReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "directory"
                                << "file to open is a directory";
        QTest::newRow("named pipe") << "named pipe"
                                    << "file to open is a named pipe, not a regular file";
        // The link is followed to its target, so the reason names the pipe and not the link.
        QTest::newRow("link to a named pipe") << "link to a pipe"
                                              << "file to open is a named pipe, not a regular file";
        QTest::newRow("socket") << "socket"
                                << "file to open is a socket, not a regular file";
        QTest::newRow("device") << "device"
                                << "file to open is a device, not a regular file";
    }

    void unreadableFileGivesNoPasswordAndAReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestDir dir;
        QVERIFY(makeSpecialFile(EntryPasswordFile, kind));
        // Just the two pipe rows get a guard, set up before the read so that it can notice the
        // file being opened. For the other kinds the optional stays empty and the check below
        // passes at once.
        std::optional<PipeGuard> guard;
        if (kind.contains("pipe"))
            guard.emplace(EntryPasswordFile);
        QString error;
        QVERIFY(!ReadEntryPassword(EntryPasswordFile, &error).has_value());
        QVERIFY2(!guard || !guard->readerCame(), "the named pipe was opened for reading");
        QCOMPARE(error, reason);
    }

    void linkToARegularFileIsRead()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("Secret", "elsewhere.dat"), WriteResult::Written);
        // The link's relative target is found because both names lie in the same folder.
        QVERIFY(QFile::link("elsewhere.dat", EntryPasswordFile));
        QCOMPARE(ReadEntryPassword().value_or("<unreadable>"), QByteArray("Secret"));
    }

    void missingFileGivesNoPassword()
    {
        TestDir dir;
        QString error;
        QVERIFY(!ReadEntryPassword(EntryPasswordFile, &error).has_value());
        // Here it is enough that some reason is given; its wording is left open.
        QVERIFY(!error.isEmpty());
    }

    void createFailureIsAnOpenError()
    {
        TestDir dir;
        QCOMPARE(WriteEntryPassword("pw", "missing/user.dat"), WriteResult::OpenFailed);
        // A failed write must not create the missing folder on the way.
        QVERIFY(!QFileInfo::exists("missing"));
    }

    void writeFailingPartWayKeepsTheOldFile()
    {
        TestDir dir;
        QVERIFY(writeAllTo("user.dat", ScrambleLine(LineKey(), "old") + "\r\n"));
        // Declared outside the block so that the result outlives the limit; the checks and the
        // reading then run without it.
        WriteResult result;
        {
            WriteLimit limit(16);
            result = WriteEntryPassword(QByteArray(200, 'n'));
        }
        QCOMPARE(result, WriteResult::WriteFailed);
        // The old password is still whole: the 200 bytes that ran into the limit of 16 never took
        // the place of the file.
        QCOMPARE(ReadEntryPassword().value_or("<unreadable>"), QByteArray("old"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"user.dat"});
    }
};

QTEST_MAIN(TestEntryPassword)
#include "tst_entrypassword.moc"
