/*
 * Takes an open session through ProtectFiles, UnprotectFiles and ChangeEntryPassword and checks
 * that memory and disk agree afterwards. A Session supplies the scripted dialogs, the record file
 * object, the loaded tables and the expected plain bytes, and starts out unprotected with the
 * password "secret" in user.dat. After the call, the tests look at the key held by the record
 * file, the files present, and what opens with openOnDisk or a new start. Where a step fails, they
 * often save once more, since the next save shows which key the session really kept.
 */
#include "entry/changepassword.h"
#include "protectedsession.h"
#include "writelimit.h"

#include <QTest>

// Protection switched on and off: the right password only, the protected file first and user.dat
// removed after (and the other way round), every record kept, nothing changed on any refusal.
class TestProtection : public QObject
{
    Q_OBJECT

    static QStringList dataFiles() { return QDir().entryList(QDir::Files); }

private slots:
    void switchingOnWritesTheProtectedFileThenRemovesUserDat()
    {
        Session s;
        s.dialogs.expectConfirm(Session::SwitchOnText, true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        ProtectFiles(s.dialogs, s.records());
        QCOMPARE(s.dialogs.log(), QStringList({"confirm: " + Session::SwitchOnText,
                                               "input: Tresmora: Input Entry Password"}));
        QVERIFY(s.file.protection());
        // records() passes the cheap cost along to keep the derivation short; the last test leaves
        // it out to see the default.
        QCOMPARE(s.file.protection()->parameters().cost, CheapCost);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QVERIFY(isProtectedFile(readAllOf("Info.trm")));
        QCOMPARE(openOnDisk("secret"), std::optional<QByteArray>(s.plain));
        // A password differing only in case must not open the file, so the line above is not true
        // of just any password.
        QCOMPARE(openOnDisk("Secret"), std::nullopt);
    }

    // The box names the entry password's strength; below 40 bits it warns and points at the
    // password change, and a Yes still protects the files.
    void switchOnNamesTheStrength_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("notice");
        const QString warning = QStringLiteral(
            " A stolen copy of Info.trm could be opened by guessing it. Consider choosing a "
            "stronger one with File > \"Change Entry Password\" first.");
        QTest::newRow("a word") << QByteArray("secret")
                                << "Your entry password's strength: 6 bits (weak)." + warning;
        // This row and the next sit on either side of the limit: 39 bits is called weak and brings
        // the warning, 40 is called fair and does not.
        QTest::newRow("just below 40 bits")
            << QByteArray("Kx7#mp") << "Your entry password's strength: 39 bits (weak)." + warning;
        QTest::newRow("40 bits") << QByteArray("purple monkey dishwasher")
                                 << "Your entry password's strength: 40 bits (fair).";
        QTest::newRow("good") << QByteArray("correct horse battery staple")
                              << "Your entry password's strength: 70 bits (good).";
        QTest::newRow("strong") << QByteArray("9xK$mP2&vQ7#nL4@wR8!")
                                << "Your entry password's strength: 116 bits (strong).";
    }
    void switchOnNamesTheStrength()
    {
        QFETCH(QByteArray, password);
        QFETCH(QString, notice);
        Session s;
        // Replaces the session's "secret", so both the notice and the later check of the typed
        // password refer to this row's password.
        QCOMPARE(WriteEntryPassword(password), WriteResult::Written);
        s.dialogs.expectConfirm(notice + "\n\n" + ProtectionText::ExplainOn(), true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                              QString::fromUtf8(password));
        ProtectFiles(s.dialogs, s.records());
        QVERIFY(s.file.protection());
        QCOMPARE(openOnDisk(password), std::optional<QByteArray>(s.plain));
    }

    void refusedSwitchOnChangesNothing_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("typed");
        // After a No the password box is not shown, so typed is not used in this row.
        QTest::newRow("declined") << false << QString();
        QTest::newRow("cancelled box") << true << QString();
        QTest::newRow("case differs") << true << "Secret";
        QTest::newRow("trailing blank") << true << "secret ";
        QTest::newRow("prefix") << true << "secre";
    }
    void refusedSwitchOnChangesNothing()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, typed);
        Session s;
        const QByteArray entryFile = readAllOf("user.dat");
        s.dialogs.expectConfirm(Session::SwitchOnText, confirmed);
        QStringList expected{"confirm: " + Session::SwitchOnText};
        // Only a confirmed switch gets as far as the password box, and there each typed value is
        // wrong, so beep and message follow.
        if (confirmed) {
            s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
            s.dialogs.expectMessage(StartupText::Incorrect());
            expected << "input: Tresmora: Input Entry Password"
                     << "beep"
                     << "message: " + StartupText::Incorrect();
        }
        ProtectFiles(s.dialogs, s.records());
        QCOMPARE(s.dialogs.log(), expected);
        // Without a key in memory, later saves would still be plain, in keeping with the files on
        // disk.
        QVERIFY(!s.file.protection());
        QCOMPARE(readAllOf("Info.trm"), s.plain);
        QCOMPARE(readAllOf("user.dat"), entryFile);
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
    }

    // With no stored password to measure, the confirmation shows the explanation alone. The
    // missing file is reported only after the password has been typed.
    void switchOnWithoutUserDatSaysSoAndChangesNothing()
    {
        Session s;
        QVERIFY(QFile::remove("user.dat"));
        // Opening the missing file fails here as it does in ProtectFiles and gives the error text
        // to expect.
        QFile probe("user.dat");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        s.dialogs.expectConfirm(ProtectionText::ExplainOn(), true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        s.dialogs.expectMessage("Cannot read \"user.dat\": " + probe.errorString() +
                                ". The files are not protected.");
        ProtectFiles(s.dialogs, s.records());
        QVERIFY(!s.file.protection());
        QCOMPARE(readAllOf("Info.trm"), s.plain);
    }

    void switchOnThatCannotWriteKeepsBothFiles()
    {
        Session s;
        const QByteArray entryFile = readAllOf("user.dat");
        s.dialogs.expectConfirm(Session::SwitchOnText, true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        s.dialogs.expectMessage(RecordText::WriteError());
        {
            // The limit leaves no room for the protected file. That write is the first step, so
            // user.dat must still be there when it fails.
            WriteLimit limit(100);
            ProtectFiles(s.dialogs, s.records());
        }
        QVERIFY(!s.file.protection());
        QCOMPARE(readAllOf("Info.trm"), s.plain);
        QCOMPARE(readAllOf("user.dat"), entryFile);
        // The next save is plain, as before.
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QCOMPARE(readAllOf("Info.trm"), s.plain);
    }

    // The reverse order of switching on: user.dat comes first, so that at no moment is there a
    // plain record file without a password file beside it.
    void switchingOffWritesUserDatThenThePlainFile()
    {
        Session s;
        s.protect();
        s.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        UnprotectFiles(s.dialogs, s.records());
        QCOMPARE(s.dialogs.log(), QStringList({"confirm: " + ProtectionText::ConfirmOff(),
                                               "input: Tresmora: Input Entry Password"}));
        QVERIFY(!s.file.protection());
        // On and off again: both files as they were, byte for byte.
        QCOMPARE(readAllOf("Info.trm"), s.plain);
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "secret") + "\r\n");
        // A new start has to accept the restored pair with the same password.
        QCOMPARE(startWith("secret", true).check, EntryCheck::Unlocked);
    }

    void refusedSwitchOffChangesNothing_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("declined") << false << QString();
        QTest::newRow("cancelled box") << true << QString();
        QTest::newRow("case differs") << true << "SECRET";
        QTest::newRow("leading blank") << true << " secret";
    }
    // The session stays protected, with the same key, the same sealed bytes and no user.dat.
    void refusedSwitchOffChangesNothing()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, typed);
        Session s;
        s.protect();
        const QByteArray sealed = readAllOf("Info.trm");
        const auto key = s.file.protection();
        s.dialogs.expectConfirm(ProtectionText::ConfirmOff(), confirmed);
        if (confirmed) {
            s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
            s.dialogs.expectMessage(StartupText::Incorrect());
        }
        UnprotectFiles(s.dialogs, s.records());
        // Declining is silent; a beep comes only once a wrong password was typed.
        QCOMPARE(s.dialogs.log().contains("beep"), confirmed);
        // The very same key object is expected, not one derived anew from the password.
        QCOMPARE(s.file.protection(), key);
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    // The first step succeeds and the second fails, so the first has to be undone.
    void switchOffThatCannotWriteTheRecordsStaysProtected()
    {
        Session s;
        s.protect();
        const QByteArray sealed = readAllOf("Info.trm");
        s.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        s.dialogs.expectMessage(RecordText::WriteError());
        {
            // Room for user.dat, not for the record file.
            WriteLimit limit(100);
            UnprotectFiles(s.dialogs, s.records());
        }
        QVERIFY(s.file.protection());
        QCOMPARE(readAllOf("Info.trm"), sealed);
        // The user.dat of the first step is gone again: no password in the clear beside it.
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        // Saving without a limit shows that the session still holds a working key and seals with
        // it.
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QCOMPARE(openOnDisk("secret"), std::optional<QByteArray>(s.plain));
    }

    // A limit of 4 is too small even for user.dat, so the switch ends at its first step and the
    // record file is not touched.
    void switchOffThatCannotWriteUserDatStaysProtected()
    {
        Session s;
        s.protect();
        const QByteArray sealed = readAllOf("Info.trm");
        s.dialogs.expectConfirm(ProtectionText::ConfirmOff(), true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        s.dialogs.expectMessage("Cannot write \"user.dat\". The files stay protected.");
        {
            WriteLimit limit(4);
            UnprotectFiles(s.dialogs, s.records());
        }
        QVERIFY(s.file.protection());
        QCOMPARE(readAllOf("Info.trm"), sealed);
        // The part of user.dat that did get written must be gone as well.
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    // A kill between the two steps of a switch is simulated by running the first step alone.
    void switchCutShortStillOpensWithTheSamePassword_data()
    {
        QTest::addColumn<bool>("switchingOn");
        QTest::newRow("on: protected file written, user.dat not yet removed") << true;
        QTest::newRow("off: user.dat written, plain file not yet written") << false;
    }
    // Both directions stop in the same state, a protected Info.trm with user.dat beside it, so one
    // set of checks serves both.
    void switchCutShortStillOpensWithTheSamePassword()
    {
        QFETCH(bool, switchingOn);
        Session s;
        if (switchingOn) {
            // Writes the records under a new key as switching on does, and leaves out the removal
            // of user.dat.
            QVERIFY(SaveRecordsUnder(
                s.records(), ProtectionKey::derive("secret", KeyParameters::fresh(CheapCost))));
        } else {
            s.protect();
            // Writes user.dat as switching off does, and leaves the record file sealed.
            QCOMPARE(WriteEntryPassword("secret"), WriteResult::Written);
        }
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
        const QByteArray sealed = readAllOf("Info.trm");

        // A wrong password leaves both alone.
        QCOMPARE(startWith("Secret", false).check, EntryCheck::Refused);
        QCOMPARE(dataFiles(), QStringList({"Info.trm", "user.dat"}));
        QCOMPARE(readAllOf("Info.trm"), sealed);

        // The right password settles the half-finished switch: the protected file stays as it is
        // and user.dat is removed.
        const NextStart start = startWith("secret", true);
        QCOMPARE(start.check, EntryCheck::Unlocked);
        QVERIFY(start.key);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QCOMPARE(readAllOf("Info.trm"), sealed);

        LoadedWith loaded(start.key);
        QCOMPARE(loaded.messages, QStringList());
        // Loading with the key and writing the tables out plain again has to give the original
        // bytes, so no record was lost on the way.
        QCOMPARE(serialiseRecordFile(loaded.tables, LineKey()), s.plain);
    }

    void passwordChangeWhileProtectedReseals()
    {
        Session s;
        s.protect();
        const QByteArray before = readAllOf("Info.trm");
        // Blanks around the entry are trimmed before the two are compared: " changed " and
        // "changed" with a tab both become "changed". Choosing the first password is stricter and
        // calls such a pair different.
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::InputNew(), " changed ");
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::ReInputNew(),
                              "changed\t");
        ChangeEntryPassword(s.dialogs, s.records());
        // Just the two boxes: the current password is not asked for, and success is not announced.
        QCOMPARE(s.dialogs.log().size(), 2);

        const QByteArray after = readAllOf("Info.trm");
        QVERIFY(isProtectedFile(after));
        // A new salt, so a new key; the records the same.
        QVERIFY(after.mid(16, 16) != before.mid(16, 16));
        QCOMPARE(s.file.protection()->parameters().salt, after.mid(16, 16));
        QCOMPARE(openOnDisk("changed"), std::optional<QByteArray>(s.plain));
        QCOMPARE(openOnDisk("secret"), std::nullopt);
        // The trimmed text is what the key was made from, so the entry with its blanks does not
        // open the file.
        QCOMPARE(openOnDisk(" changed "), std::nullopt);
        // The new password must not end up in a user.dat while the files are protected.
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        // Later saves go on under the new key.
        QVERIFY(s.file.SaveRecordFile(s.tables));
        QCOMPARE(openOnDisk("changed"), std::optional<QByteArray>(s.plain));
        QCOMPARE(startWith("secret", false).check, EntryCheck::Refused);
        QCOMPARE(startWith("changed", true).check, EntryCheck::Unlocked);
    }

    // A blank entry and one with an inner space are refused right after the first box. Set-up asks
    // both boxes before it judges.
    void refusedPasswordChangeWhileProtectedChangesNothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("blank") << "  " << QString() << ChangePasswordText::Blank();
        QTest::newRow("inner space") << "new pass" << QString() << ChangePasswordText::HasSpace();
        QTest::newRow("different") << "changed"
                                   << "Changed" << ChangePasswordText::Different();
    }
    void refusedPasswordChangeWhileProtectedChangesNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, refusal);
        Session s;
        s.protect();
        const QByteArray sealed = readAllOf("Info.trm");
        const auto key = s.file.protection();
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::InputNew(), first);
        // A second answer is scripted only for the row that gets that far.
        if (refusal == ChangePasswordText::Different())
            s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::ReInputNew(), second);
        s.dialogs.expectMessage(refusal);
        ChangeEntryPassword(s.dialogs, s.records());
        QCOMPARE(s.file.protection(), key);
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
    }

    // The new key may replace the old one only once the file is written. Otherwise the session
    // would hold a key that does not open what is on disk.
    void passwordChangeThatCannotWriteKeepsTheOldPassword()
    {
        Session s;
        s.protect();
        const QByteArray sealed = readAllOf("Info.trm");
        const auto key = s.file.protection();
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::InputNew(), "changed");
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::ReInputNew(), "changed");
        s.dialogs.expectMessage(RecordText::WriteError());
        {
            WriteLimit limit(100);
            ChangeEntryPassword(s.dialogs, s.records());
        }
        QCOMPARE(s.file.protection(), key);
        QCOMPARE(readAllOf("Info.trm"), sealed);
        QCOMPARE(dataFiles(), QStringList{"Info.trm"});
        QVERIFY(s.file.SaveRecordFile(s.tables));
        // The save after the failure still seals under the old password.
        QCOMPARE(openOnDisk("secret"), std::optional<QByteArray>(s.plain));
    }

    // Without protection a change touches user.dat alone. The records do not depend on the
    // password, so Info.trm stays the same byte for byte.
    void passwordChangeWhilePlainWritesUserDatAsBefore()
    {
        Session s;
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::InputNew(), "changed");
        s.dialogs.expectInput(StartupText::Caption(), ChangePasswordText::ReInputNew(), "changed");
        ChangeEntryPassword(s.dialogs, s.records());
        QVERIFY(!s.file.protection());
        QCOMPARE(readAllOf("user.dat"), ScrambleLine(LineKey(), "changed") + "\r\n");
        QCOMPARE(readAllOf("Info.trm"), s.plain);
    }

    void keysAreMadeWithTheDefaultCostUnlessToldOtherwise()
    {
        Session s;
        s.dialogs.expectConfirm(Session::SwitchOnText, true);
        s.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), "secret");
        // No cost is given here, unlike in records(), so the default applies.
        ProtectFiles(s.dialogs, ProtectedRecords{s.file, s.tables});
        const HeaderCheck header = checkProtectedHeader(readAllOf("Info.trm"));
        QCOMPARE(header.status, HeaderCheck::Sound);
        // Three passes over 65536 KiB, or 64 MiB, within the range the header check accepts. The
        // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(header.parameters.cost, (KeyCost{3, 64 * 1024}));
        // The start takes the cost from the header, so a file made with the default opens without
        // being told about it.
        QCOMPARE(startWith("secret", true).check, EntryCheck::Unlocked);
    }
};

QTEST_MAIN(TestProtection)
#include "tst_protection.moc"
