#pragma once

#include "entry/entrypassword.h"
#include "entry/protection.h"
#include "entry/startup.h"
#include "recordfixture.h"
#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "support/scripteddialogs.h"
#include "testdir.h"

#include <QTest>

#include <optional>

// The lowest cost a protected file may carry, so that each derivation takes milliseconds.
inline const KeyCost CheapCost{1, 8 * 1024};

// The plain bytes of the protected record file on disk for a typed password, with the key made
// from the file's own salt and cost as the start-up makes it; none when it does not open.
inline std::optional<QByteArray> openOnDisk(const QByteArray &password,
                                            const QString &path = QStringLiteral("Info.trm"))
{
    const QByteArray data = readAllOf(path);
    const HeaderCheck header = checkProtectedHeader(data);
    if (header.status != HeaderCheck::Sound)
        return std::nullopt;
    const auto key = ProtectionKey::derive(password, header.parameters);
    return key ? openProtectedFile(data, *key) : std::nullopt;
}

// One run of the program as the entry folder sees it, in a temporary working directory: the
// entry password "secret" in user.dat, the record file made from a plain fixture and loaded into
// the tables, scripted boxes, and the record file's messages going to the same boxes.
struct Session {
    static inline const QByteArray Password = "secret";
    // The box that switches protection on, for that weak password.
    static inline const QString SwitchOnText =
        QStringLiteral(
            "Your entry password's strength: 6 bits (weak). A stolen copy of Info.trm could "
            "be opened by guessing it. Consider choosing a stronger one with File > "
            "\"Change Entry Password\" first.\n\n") +
        ProtectionText::ExplainOn();

    TestDir dir;
    ScriptedDialogs dialogs;
    QByteArray plain; // the record file as the fixture made it
    RecordFile file{[this](const QString &m) { dialogs.showMessage(m); }};
    RecordTables tables;
    MemoryNodeTree tree;

    explicit Session(const QString &fixtureName = QStringLiteral("two-groups.txt"))
        : plain(scrambledFixture(fixtureName))
    {
        WriteEntryPassword(Password);
        writeAllTo(QStringLiteral("Info.trm"), plain);
        file.LoadRecordFile(tables, tree);
    }

    ProtectedRecords records() { return ProtectedRecords{file, tables, CheapCost}; }

    // Turns protection on as the user does, answering with the right password.
    void protect()
    {
        dialogs.expectConfirm(SwitchOnText, true);
        dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                            QString::fromUtf8(Password));
        ProtectFiles(dialogs, records());
        QVERIFY(file.protection());
        dialogs.clearLog();
    }
};

// The record file on disk loaded afresh with key, as the main window loads it after the start-up.
struct LoadedWith {
    QStringList messages;
    RecordFile file{[this](const QString &m) { messages << m; }};
    RecordTables tables;
    MemoryNodeTree tree;

    explicit LoadedWith(std::shared_ptr<const ProtectionKey> key)
    {
        file.setProtection(std::move(key));
        file.LoadRecordFile(tables, tree);
    }
};

// The next start, given a typed password: whether it unlocks, and the key it hands on.
struct NextStart {
    EntryCheck check = EntryCheck::Refused;
    std::shared_ptr<const ProtectionKey> key;
    QStringList log;
};
inline NextStart startWith(const QString &typed, bool right)
{
    ScriptedDialogs dialogs;
    dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(), typed);
    if (!right)
        dialogs.expectMessage(StartupText::Incorrect());
    NextStart start;
    start.check = CheckEntry(dialogs, {}, &start.key);
    start.log = dialogs.log();
    return start;
}
