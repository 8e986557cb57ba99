#include "csvstore.h"
#include "store/csvimport.h"
#include "store/importsummary.h"

#include <QTest>

using Details = QList<TDetail>;

namespace QTest
{
template <> char *toString(const TDetail &d)
{
    return qstrdup(QByteArray("{" + d.Group + " | " + d.Title + " | " + d.Login + " | " +
                              d.Password + " | " + d.URL + " | " + d.Dscp.join("\\n") + "}")
                       .constData());
}
} // namespace QTest

// The exports of other keepers and browsers, one small file in each program's own layout (rows
// made up here): every value in its field, the other columns as description lines, and the
// summary the window shows, word for word.
class TestCsvPrograms : public QObject
{
    Q_OBJECT

    static QByteArray programFixture(const char *name)
    {
        const QByteArray data = fixture(QStringLiteral("csv/programs/") + QLatin1String(name));
        if (data.isEmpty())
            qFatal("missing fixture %s", name);
        return data;
    }

    static QString shown(const QByteArray &value) { return QString::fromUtf8(value); }

private slots:
    void programs_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Details>("items");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("notLogins");

        const auto row = [](const char *file) -> QTestData * {
            return &(QTest::newRow(file) << programFixture(file));
        };

        *row("1password.csv")
            << Details{detail("Work", "Mail", "alice", "m41l!", "https://mail.example.org/",
                              {"first note", "OTPAuth: otpauth://totp/Mail?secret=JBSWY3DP"}),
                       detail("Imported", "Bank", "bob", "b4nk", "https://bank.example.com/")}
            << QStringLiteral("Imported 2 items into 2 groups.\n\n"
                              "Kept as description lines \"Name: value\": OTPAuth.\n"
                              "Not read: Favorite, Archived.")
            << 0;
        *row("bitwarden.csv")
            << Details{detail("Social", "Chat", "carol", "c4rol!", "https://chat.example.com",
                              {"PIN: 1234", "Question: first pet", "login_totp: JBSWY3DPEHPK3PXP"}),
                       detail("Imported", "Repo", "dan", "d@n", "https://code.example.com")}
            << QStringLiteral("Imported 2 items into 2 groups.\n\n"
                              "Kept as description lines \"Name: value\": fields, login_totp.\n"
                              "Not read: favorite, reprompt.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "Secure note, not a login: 1 (Wifi code)")
            << 1;
        *row("bitwarden-organisation.csv")
            << Details{detail("Shared", "Payroll", "erin", "p4y!", "https://pay.example.com",
                              {"monthly", "collections: Team/Shared,Finance"}),
                       detail("Shared", "Wiki", "frank", "w1k1", "https://wiki.example.com")}
            << QStringLiteral("Imported 2 items into 1 group.\n\n"
                              "Kept as description lines \"Name: value\": collections.\n"
                              "Not read: reprompt.")
            << 0;
        *row("chrome.csv") << Details{detail("Imported", "shop.example.com", "bob", "p@ss",
                                             "https://shop.example.com/"),
                                      detail("Imported", "com.example.app", "carol", "andr01d",
                                             "android://abc@com.example.app/")}
                           << QStringLiteral("Imported 2 items into 1 group.") << 0;
        *row("chromium.csv") << Details{detail("Imported", "Forum", "dora", "f0rum",
                                               "https://forum.example.net/", {"old account"})}
                             << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("edge.csv") << Details{detail("Imported", "intranet.example.com", "ed", "3dg3",
                                           "https://intranet.example.com/")}
                         << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("firefox.csv") << Details{detail("Imported", "forum.example.net", "gina", "f0rum",
                                              "https://forum.example.net")}
                            << QStringLiteral(
                                   "Imported 1 item into 1 group.\n\n"
                                   "Not read: formActionOrigin, guid, timeCreated, timeLastUsed, "
                                   "timePasswordChanged.")
                            << 0;
        *row("safari.csv") << Details{detail("Imported", "Mail (alice)", "alice", "m41l",
                                             "https://mail.example.org/")}
                           << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("dashlane.csv") << Details{detail("Leisure", "Travel", "hank", "tr4v3l",
                                               "https://travel.example.com",
                                               {"username2: hank@example.org"})}
                             << QStringLiteral(
                                    "Imported 1 item into 1 group.\n\n"
                                    "Kept as description lines \"Name: value\": username2.")
                             << 0;
        // No header: each row names its values in pairs after the title, the note last.
        *row("enpass.csv")
            << Details{detail("Imported", "Cloud", "ivy@example.org", "cl0ud",
                              "https://cloud.example.com",
                              {"synced", "Security question: first pet"})}
            << QStringLiteral("Imported 1 item into 1 group.\n\n"
                              "Kept as description lines \"Name: value\": Security question.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "Secure note, not a login: 1 (Door code)")
            << 1;
        *row("keepass.csv") << Details{detail("Imported", "Mail", "alice", "s3cret",
                                              "https://mail.example.org/",
                                              {"line one", "line two"})}
                            << QStringLiteral("Imported 1 item into 1 group.") << 0;
        // Two paths that end alike keep their whole paths, so their items stay apart.
        *row("keepassx.csv") << Details{detail("Work/Mail", "Work mail", "jack", "w0rk"),
                                        detail("Home/Mail", "Home mail", "jack", "h0me"),
                                        detail("Bank", "Bank", "jack", "b4nk")}
                             << QStringLiteral("Imported 3 items into 3 groups.") << 0;
        *row("keepassxc.csv") << Details{detail("Internet", "Forum", "kim", "f0rum",
                                                "https://forum.example.net",
                                                {"TOTP: otpauth://totp/F?secret=ABC"})}
                              << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                                "Kept as description lines \"Name: value\": TOTP.\n"
                                                "Not read: Icon, Last Modified, Created.")
                              << 0;
        *row("keeper.csv") << Details{detail("Finance", "Tax office", "liam", "t4x",
                                             "https://tax.example.gov", {"Shared Folder: Family"})}
                           << QStringLiteral(
                                  "Imported 1 item into 1 group.\n\n"
                                  "Kept as description lines \"Name: value\": Shared Folder.")
                           << 0;
        // A secure note and a folder stand as rows with made-up addresses.
        *row("lastpass.csv") << Details{detail("Personal", "Mail", "mia", "m1a",
                                               "https://mail.example.org/", {"personal"}),
                                        detail("Imported", "Shop", "mia", "sh0p",
                                               "https://shop.example.com/", {"totp: JBSW"})}
                             << QStringLiteral("Imported 2 items into 2 groups.\n\n"
                                               "Kept as description lines \"Name: value\": totp.\n"
                                               "Not read: fav.\n\n"
                                               "Left out, as the record file could not keep them:\n"
                                               "Credit card, not a login: 1 (Visa)")
                             << 1;
        *row("myki.csv") << Details{detail("Dev", "Git host", "noah", "g1t",
                                           "https://git.example.com", {"twofaSecret: JBSWY3DP"})}
                         << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                           "Kept as description lines \"Name: value\": "
                                           "twofaSecret.\n"
                                           "Not read: status.")
                         << 0;
        // The folder row is no item and not left out.
        *row("nordpass.csv") << Details{detail("Work", "Intranet", "olga", "1ntr4",
                                               "https://intra.example.com")}
                             << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                               "Left out, as the record file could not keep them:\n"
                                               "Card, not a login: 1 (Travel card)")
                             << 1;
        *row("padlock.csv") << Details{detail("Home", "Router", "admin", "r0ut3r",
                                              "http://192.168.1.1")}
                            << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("passman.csv") << Details{detail("Private", "Cloud drive", "paul@example.org", "dr1v3",
                                              "https://drive.example.com", {"family photos"})}
                            << QStringLiteral(
                                   "Imported 1 item into 1 group.\n\n"
                                   "Not read: created, changed, renew_interval, expire_time.")
                            << 0;
        *row("passpack.csv") << Details{detail("Hobby", "Forum", "quinn", "qu1nn",
                                               "https://forum.example.net",
                                               {"Email: quinn@example.org"})}
                             << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                               "Kept as description lines \"Name: value\": Email.")
                             << 0;
        *row("password-gorilla.csv")
            << Details{detail("Internet", "News", "rita", "n3ws", "https://news.example.com",
                              {"daily"})}
            << QStringLiteral("Imported 1 item into 1 group.\n\nNot read: uuid.") << 0;
        *row("proton-pass.csv") << Details{detail("Personal", "Shop", "sam@example.org", "sh0p",
                                                  "https://shop.example.com")}
                                << QStringLiteral(
                                       "Imported 1 item into 1 group.\n\n"
                                       "Not read: createTime, modifyTime.\n\n"
                                       "Left out, as the record file could not keep them:\n"
                                       "Alias, not a login: 1 (Newsletter alias)\n"
                                       "Secure note, not a login: 1 (Door code)")
                                << 2;
        *row("roboform.csv") << Details{detail("Private", "Webmail", "tina", "t1n4",
                                               "https://mail.example.org/")}
                             << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                               "Not read: MatchUrl, RfFieldsV2.")
                             << 0;
        *row("safeincloud.csv") << Details{detail("Finance", "Insurance", "uma", "1nsur3",
                                                  "https://insure.example.com", {"policy 42"})}
                                << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("synology.csv") << Details{detail("Home", "NAS", "victor", "n4s!",
                                               "https://nas.example.lan:5001")}
                             << QStringLiteral("Imported 1 item into 1 group.") << 0;
        // The login name and the password packed into one column among other lines.
        *row("zoho-vault.csv") << Details{detail("IT", "VPN", "wendy", "vpn!2",
                                                 "https://vpn.example.com",
                                                 {"Domain:CORP", "Description: office access",
                                                  "Tags: work", "Classification: Personal"})}
                               << QStringLiteral(
                                      "Imported 1 item into 1 group.\n\n"
                                      "Kept as description lines \"Name: value\": Description, "
                                      "SecretData, Tags, Classification.\n"
                                      "Not read: Favorite.")
                               << 0;
        // Folders as rows with ids, items naming theirs by id.
        *row("buttercup.csv") << Details{detail("General/Mail", "Work mail", "xena", "x3n4",
                                                "https://mail.example.org"),
                                         detail("Mail", "Other mail", "xena", "0th3r")}
                              << QStringLiteral("Imported 2 items into 2 groups.\n\nNot read: id.")
                              << 0;
        *row("encryptr.csv") << Details{detail("Imported", "Mail", "yara", "y4r4",
                                               "https://mail.example.org")}
                             << QStringLiteral("Imported 1 item into 1 group.\n\n"
                                               "Not read: Entity ID.\n\n"
                                               "Left out, as the record file could not keep "
                                               "them:\n"
                                               "Card, not a login: 1 (Visa)")
                             << 1;
        *row("blur.csv") << Details{detail("Imported", "shop.example.com", "zoe@example.org",
                                           "bl0r", "shop.example.com")}
                         << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("universal-password-manager.csv")
            << Details{detail("Imported", "Bank", "adam", "b4nk!", "https://bank.example.com")}
            << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("german.csv") << Details{detail("Finanzen", "Bank", "bernd", "b\xC3\xA4nk",
                                             "https://bank.example.de", {"Konto 1"})}
                           << QStringLiteral("Imported 1 item into 1 group.") << 0;
        *row("dutch.csv") << Details{detail("Geld", "Bank", "bram", "w8woord",
                                            "https://bank.example.nl")}
                          << QStringLiteral("Imported 1 item into 1 group.") << 0;
        for (const char *file : {"utf16le-no-mark.csv", "utf16be-no-mark.csv"}) {
            *row(file) << Details{detail("Imported", "Caf\xC3\xA9", "zo\xC3\xAB", "p\xC3\xA4ss",
                                         "https://cafe.example/")}
                       << QStringLiteral("Imported 1 item into 1 group.") << 0;
        }
    }
    void programs()
    {
        QFETCH(QByteArray, csv);
        QFETCH(Details, items);
        QFETCH(QString, summary);
        QFETCH(int, notLogins);

        const ImportPlan plan = planImport(csv, RecordTables());
        QCOMPARE(plan.status, ImportStatus::Planned);
        QCOMPARE(plan.items, items);
        QCOMPARE(importSummary(plan, shown), summary);
        QCOMPARE(plan.notLogins.size(), notLogins);

        // What the plan lets in, the next start reads back whole.
        LoadedStore store("Tresmora Info File\n100\n");
        applyImport(plan, store.tables, store.tree);
        RecordTables reloaded;
        MemoryNodeTree tree;
        QVERIFY(parseRecordFile(serialiseRecordFile(store.tables, LineKey()), LineKey(), reloaded,
                                tree, [](const QString &message) { QFAIL(qPrintable(message)); }));
        QCOMPARE(reloaded.ItemCount, int(items.size()));
    }
};

QTEST_APPLESS_MAIN(TestCsvPrograms)
#include "tst_csvprograms.moc"
