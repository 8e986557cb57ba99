#include "outsidewriter.h"
#include "recordfixture.h"
#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordfile.h"
#include "store/recordformat.h"
#include "store/unsavedplace.h"
#include "testdir.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

const KeyCost Cheap{1, 8 * 1024};

std::shared_ptr<const ProtectionKey> cheapKey(const QByteArray &password)
{
    return ProtectionKey::derive(password, KeyParameters::fresh(Cheap));
}

// A record file in the test's working directory and the tables it was loaded into.
struct OnDisk {
    TestDir dir;
    QStringList messages;
    RecordFile file{[this](const QString &m) { messages << m; }};
    RecordTables tables;
    MemoryNodeTree tree;

    void load() { file.LoadRecordFile(tables, tree); }
};

} // namespace

// The record file while protected: the same records and the same reader and writer, sealed on
// the way to disk and opened on the way back; a file that does not open is never saved over.
class TestProtectedRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void protectedSaveHoldsThePlainFileAndLoadsBack()
    {
        OnDisk disk;
        const QByteArray plain = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", plain));
        disk.load();
        const auto key = cheapKey("secret");
        disk.file.setProtection(key);
        QVERIFY(disk.file.SaveRecordFile(disk.tables));

        const QByteArray stored = readAllOf("Info.trm");
        QVERIFY(isProtectedFile(stored));
        QCOMPARE(openProtectedFile(stored, *key), std::optional<QByteArray>(plain));

        OnDisk again;
        QVERIFY(writeAllTo("Info.trm", stored));
        again.file.setProtection(key);
        again.load();
        QCOMPARE(again.messages, QStringList());
        QCOMPARE(again.tables.GroupCount, disk.tables.GroupCount);
        QCOMPARE(again.tables.ItemCount, 3);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(again.tables.Items[k].Password, disk.tables.Items[k].Password);
            QCOMPARE(again.tables.Items[k].Dscp, disk.tables.Items[k].Dscp);
        }
        // Without its key the next save is plain again, byte for byte what it was.
        again.file.setProtection(nullptr);
        QVERIFY(again.file.SaveRecordFile(again.tables));
        QCOMPARE(readAllOf("Info.trm"), plain);
    }

    void protectedFileThatDoesNotOpenIsLeftAlone_data()
    {
        QTest::addColumn<QString>("keyPassword");
        QTest::addColumn<QByteArray>("damage"); // "offset:mask" or empty
        QTest::addColumn<QString>("message");
        const QString notOpened = RecordText::NotOpenedProtected();
        QTest::newRow("no key held") << QString() << QByteArray() << notOpened;
        QTest::newRow("other key") << "Secret" << QByteArray() << notOpened;
        QTest::newRow("flipped ciphertext byte") << "secret" << QByteArray("60") << notOpened;
        QTest::newRow("flipped nonce byte") << "secret" << QByteArray("40") << notOpened;
        QTest::newRow("cut after its header")
            << "secret" << QByteArray("cut:60")
            << "Cannot open Info File: it is too short to hold its protected contents, so it is "
               "damaged.";
        QTest::newRow("absurd memory")
            << "secret" << QByteArray("memory")
            << "Cannot open Info File: it asks for a key derivation of 1 passes over 4294967295 "
               "KiB of memory, where 1 to 16 passes and 8 MiB to 1 GiB are accepted; it is "
               "damaged or was not written by Tresmora.";
    }
    void protectedFileThatDoesNotOpenIsLeftAlone()
    {
        QFETCH(QString, keyPassword);
        QFETCH(QByteArray, damage);
        QFETCH(QString, message);
        OnDisk disk;
        const auto key = cheapKey("secret");
        QByteArray stored = sealProtectedFile(scrambledFixture("two-groups.txt"), *key);
        if (damage.startsWith("cut:"))
            stored.truncate(damage.mid(4).toInt());
        else if (damage == "memory")
            qToLittleEndian<quint32>(0xffffffffu, stored.data() + 12);
        else if (!damage.isEmpty())
            stored[damage.toInt()] = char(stored[damage.toInt()] ^ 0x01);
        QVERIFY(writeAllTo("Info.trm", stored));
        if (keyPassword == "secret")
            disk.file.setProtection(key);
        else if (!keyPassword.isEmpty())
            disk.file.setProtection(ProtectionKey::derive(keyPassword.toUtf8(), key->parameters()));

        disk.load();
        QCOMPARE(disk.messages, QStringList{message});
        QCOMPARE(disk.tables.GroupCount, 0);
        QCOMPARE(disk.tree.rootCount(), 0);

        // A change made all the same is not saved over the file that could not be read.
        disk.messages.clear();
        disk.tables.Groups[++disk.tables.GroupCount] = "New";
        QVERIFY(!disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages, QStringList{RecordText::NotSavedUnreadable()});
        QCOMPARE(readAllOf("Info.trm"), stored);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
    }

    void partialLoadOfAProtectedFileIsBackedUpAsItWasOnDisk()
    {
        OnDisk disk;
        const auto key = cheapKey("secret");
        const QByteArray stored = sealProtectedFile(scrambledFixture("skipped-records.txt"), *key);
        QVERIFY(writeAllTo("Info.trm", stored));
        disk.file.setProtection(key);
        disk.load();
        QVERIFY(!disk.messages.isEmpty());
        disk.messages.clear();

        QVERIFY(disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages.size(), 1);
        QVERIFY(disk.messages.first().contains("Info.trm.1.bak"));
        // The backup is the protected file itself, not its contents in the clear.
        QCOMPARE(readAllOf("Info.trm.1.bak"), stored);
        const QByteArray saved = readAllOf("Info.trm");
        QVERIFY(isProtectedFile(saved));
        QCOMPARE(openProtectedFile(saved, *key),
                 std::optional<QByteArray>(serialiseRecordFile(disk.tables, LineKey())));
    }

    // Switching protection on right after a load that left records out: the backup of the file
    // as it was is written while the key is held, so it is sealed under it too.
    void partialLoadOfAPlainFileIsSealedWhenTheKeyComes()
    {
        OnDisk disk;
        const QByteArray plain = scrambledFixture("skipped-records.txt");
        QVERIFY(writeAllTo("Info.trm", plain));
        disk.load();
        disk.messages.clear();
        const auto key = cheapKey("secret");
        disk.file.setProtection(key);
        QVERIFY(disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages.size(), 1);
        QVERIFY(disk.messages.first().contains("Info.trm.1.bak"));
        const QByteArray backup = readAllOf("Info.trm.1.bak");
        QVERIFY(isProtectedFile(backup));
        QCOMPARE(openProtectedFile(backup, *key), std::optional<QByteArray>(plain));
    }

    // While a key is held, a plain record file in its place is anyone's: it is not read as a
    // newer version, not saved over, and said to be unprotected.
    void plainFileInPlaceOfTheProtectedOneIsNotTaken()
    {
        OnDisk disk;
        const auto key = cheapKey("secret");
        QVERIFY(
            writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *key)));
        disk.file.setProtection(key);
        disk.load();
        QVERIFY(!disk.file.unsealedOnDisk());
        const QByteArray injected = scrambledFixture("groups-four.txt");
        QVERIFY(writeAllTo("Info.trm", injected));
        QVERIFY(disk.file.unsealedOnDisk());

        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(disk.file.readNewer(fresh, freshTree), OutsideChanges::State::NotReadable);
        QCOMPARE(fresh.GroupCount, 0);
        QVERIFY(!disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages, QStringList{RecordText::NotSavedUnsealed()});
        QCOMPARE(readAllOf("Info.trm"), injected);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
    }

    void keepingOwnVersionSealsTheOtherAside()
    {
        OnDisk disk;
        const auto key = cheapKey("secret");
        QVERIFY(
            writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *key)));
        disk.file.setProtection(key);
        disk.load();
        const QByteArray injected = scrambledFixture("groups-four.txt");
        QVERIFY(writeAllTo("Info.trm", injected));

        QCOMPARE(disk.file.keepOwnVersion(disk.tables), QStringLiteral("Info.trm.1.bak"));
        QCOMPARE(disk.messages, QStringList());
        QCOMPARE(openProtectedFile(readAllOf("Info.trm.1.bak"), *key),
                 std::optional<QByteArray>(injected));
        QCOMPARE(openProtectedFile(readAllOf("Info.trm"), *key),
                 std::optional<QByteArray>(scrambledFixture("two-groups.txt")));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList({"Info.trm", "Info.trm.1.bak"}));
        // From then on saves go on as ever.
        QVERIFY(!disk.file.unsealedOnDisk());
        QVERIFY(disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages, QStringList());
    }

    // Protection switched on at another computer while this one runs plain: changes that could
    // not be saved are kept at closing outside the data folder, owner-only, never in plain beside
    // the protected file.
    void unsavedChangesBesideAProtectedFileAreKeptOutside_data()
    {
        QTest::addColumn<bool>("protectedHere"); // under the password before a change there
        QTest::newRow("plain here") << false;
        QTest::newRow("protected here, the password changed there") << true;
    }
    void unsavedChangesBesideAProtectedFileAreKeptOutside()
    {
        QFETCH(bool, protectedHere);
        QTemporaryDir home;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });

        OnDisk disk;
        const auto here = cheapKey("before");
        QVERIFY(writeAllTo(
            "Info.trm", protectedHere ? sealProtectedFile(scrambledFixture("two-groups.txt"), *here)
                                      : scrambledFixture("two-groups.txt")));
        if (protectedHere)
            disk.file.setProtection(here);
        disk.load();
        const auto there = cheapKey("secret");
        const QByteArray elsewhere = sealProtectedFile(scrambledFixture("two-groups.txt"), *there);
        QVERIFY(writeAllTo("Info.trm", elsewhere));
        QVERIFY(disk.file.protectedElsewhere());
        // The window asked for the password of there and was answered Cancel.
        if (protectedHere)
            disk.file.refuseSaves();
        disk.tables.Items[1].Password = "changed here";
        QVERIFY(!disk.file.SaveRecordFile(disk.tables));
        QCOMPARE(disk.messages,
                 QStringList{protectedHere ? RecordText::NotSavedOtherPassword()
                                           : RecordText::NotSavedProtectedElsewhere()});
        disk.messages.clear();

        disk.file.keepUnsaved(disk.tables);
        const QString folder = home.path() + "/tresmora/unsaved";
        const QString kept = folder + "/Info.trm.1.bak";
        QCOMPARE(disk.messages, QStringList{RecordText::UnsavedKeptOutside().arg(kept)});
        const QByteArray keptBytes = readAllOf(kept);
        QCOMPARE(isProtectedFile(keptBytes), protectedHere);
        QCOMPARE(protectedHere ? *openProtectedFile(keptBytes, *here) : keptBytes,
                 serialiseRecordFile(disk.tables, LineKey()));
        QCOMPARE(QFile::permissions(folder) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(QFile::permissions(kept) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        QCOMPARE(readAllOf("Info.trm"), elsewhere);
        QVERIFY(!disk.file.hasUnsavedChanges());
    }

    // The copy kept outside holds every record unprotected: it is sealed as soon as a key that
    // opens Info File is held again, whether the window takes the password or a new start opens
    // the file with it, and the user is told where it is.
    void keptOutsideIsSealedOnceTheKeyIsKnown_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("the password taken in the window") << false;
        QTest::newRow("the next start") << true;
    }

    void keptOutsideIsSealedOnceTheKeyIsKnown()
    {
        QFETCH(bool, atStart);
        QTemporaryDir home;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });

        OnDisk disk;
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        disk.load();
        const auto there = cheapKey("secret");
        QVERIFY(
            writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *there)));
        disk.tables.Items[1].Password = "changed here";
        QVERIFY(!disk.file.SaveRecordFile(disk.tables));
        disk.file.keepUnsaved(disk.tables);
        const QString kept = home.path() + "/tresmora/unsaved/Info.trm.1.bak";
        const QByteArray plain = serialiseRecordFile(disk.tables, LineKey());
        QCOMPARE(readAllOf(kept), plain);
        disk.messages.clear();

        if (atStart) {
            QStringList said;
            RecordFile again([&](const QString &m) { said << m; });
            again.setProtection(there);
            RecordTables tables;
            MemoryNodeTree tree;
            again.LoadRecordFile(tables, tree);
            QCOMPARE(said, QStringList{RecordText::KeptOutsideSealed().arg(u'"' + kept + u'"')});
        } else {
            QVERIFY(disk.file.takeKeyIfItOpens(there));
            QCOMPARE(disk.messages,
                     QStringList{RecordText::KeptOutsideSealed().arg(u'"' + kept + u'"')});
        }
        QCOMPARE(openProtectedFile(readAllOf(kept), *there), std::optional<QByteArray>(plain));
        QCOMPARE(QFile::permissions(kept) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Sealed once: told once.
        disk.messages.clear();
        QVERIFY(disk.file.takeKeyIfItOpens(there));
        QCOMPARE(disk.messages, QStringList());
    }

    // The place outside is never inside the data folder, the default one included.
    void placeOutsideIsNeverInsideTheDataFolder()
    {
        QTemporaryDir home;
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", oldData);
            qputenv("XDG_STATE_HOME", oldState);
        });
        QVERIFY(QDir().mkpath(home.filePath("data/tresmora")));
        QCOMPARE(unsavedChangesFolder(home.filePath("synced")),
                 home.filePath("data/tresmora/unsaved"));
        QCOMPARE(unsavedChangesFolder(home.filePath("data/tresmora")),
                 home.filePath("state/tresmora/unsaved"));
        QCOMPARE(unsavedChangesFolder(home.path()), QString());
    }

    // Switching protection on or off just after another computer's version arrived: that
    // version was written under the protection held until then, and is merged like any other.
    void switchingMergesAVersionThatJustArrived_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("switching on") << true;
        QTest::newRow("switching off") << false;
    }
    void switchingMergesAVersionThatJustArrived()
    {
        QFETCH(bool, on);
        OnDisk disk;
        const auto key = cheapKey("secret");
        const auto stored = [&](const QByteArray &plain) {
            return on ? plain : sealProtectedFile(plain, *key);
        };
        const QByteArray loaded = scrambledFixture("two-groups.txt");
        QVERIFY(writeAllTo("Info.trm", stored(loaded)));
        if (!on)
            disk.file.setProtection(key);
        disk.load();
        RecordTables theirs = disk.tables;
        theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Mail", {}, -1);
        QVERIFY(writeAsOutsider("Info.trm", stored(serialiseRecordFile(theirs, LineKey())),
                                OutsideWrite::ThenRename));
        disk.tables.Items[1].Login = "mine";

        QVERIFY(disk.file.saveUnder(disk.tables, on ? key : nullptr));
        QCOMPARE(disk.messages, QStringList());
        QCOMPARE(disk.file.protection(), on ? key : nullptr);
        const QByteArray written = readAllOf("Info.trm");
        QCOMPARE(isProtectedFile(written), on);
        const RecordTables merged = tablesOf(on ? *openProtectedFile(written, *key) : written);
        QCOMPARE(merged.ItemCount, 4);
        QCOMPARE(merged.Items[1].Login, QByteArray("mine"));
        QCOMPARE(merged.Items[3].Title, QByteArray("Theirs"));
        QCOMPARE(QDir().entryList({"*.bak"}), QStringList());
    }

    // A save of records the file already holds writes nothing: sealed again, the same records
    // would be new bytes, which a sync tool carries to the other computer as a change, whose
    // merge of it is new bytes again, for ever.
    void saveOfWhatTheFileHoldsWritesNothing_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("the version saved last") << "own";
        QTest::newRow("another computer's, holding the same") << "same elsewhere";
        QTest::newRow("another computer's, holding this change and more") << "more elsewhere";
    }
    void saveOfWhatTheFileHoldsWritesNothing()
    {
        QFETCH(QString, onDisk);
        OnDisk disk;
        const auto key = cheapKey("secret");
        QVERIFY(
            writeAllTo("Info.trm", sealProtectedFile(scrambledFixture("two-groups.txt"), *key)));
        disk.file.setProtection(key);
        disk.load();
        RecordTables changed = disk.tables;
        changed.Items[1].Login = "changed";
        if (onDisk == "own") {
            QVERIFY(disk.file.SaveRecordFile(changed));
        } else {
            RecordTables theirs = changed;
            if (onDisk == "more elsewhere")
                theirs.Items[++theirs.ItemCount] = itemOf("Theirs", "t", "t", {}, "Mail", {}, -1);
            QVERIFY(writeAsOutsider("Info.trm",
                                    sealProtectedFile(serialiseRecordFile(theirs, LineKey()), *key),
                                    OutsideWrite::ThenRename));
        }
        const QByteArray before = readAllOf("Info.trm");
        const QDateTime modified = QFileInfo("Info.trm").lastModified();

        QCOMPARE(disk.file.saveMerging(changed), onDisk == "more elsewhere"
                                                     ? RecordFile::EditSaved::SavedOntoNewer
                                                     : RecordFile::EditSaved::Saved);
        QCOMPARE(readAllOf("Info.trm"), before);
        QCOMPARE(QFileInfo("Info.trm").lastModified(), modified);
        QCOMPARE(disk.messages, QStringList());
        QVERIFY(!disk.file.hasUnsavedChanges());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Info.trm"});
        // The version on disk is the one the tables come from, or the newer one to reload.
        RecordTables fresh;
        MemoryNodeTree freshTree;
        QCOMPARE(disk.file.readNewer(fresh, freshTree), onDisk == "more elsewhere"
                                                            ? OutsideChanges::State::Newer
                                                            : OutsideChanges::State::Same);
        // A change after it is saved as ever.
        changed.Items[2].Login = "again";
        QCOMPARE(disk.file.saveMerging(changed), onDisk == "more elsewhere"
                                                     ? RecordFile::EditSaved::SavedOntoNewer
                                                     : RecordFile::EditSaved::Saved);
        QVERIFY(readAllOf("Info.trm") != before);
        const RecordTables after = tablesOf(*openProtectedFile(readAllOf("Info.trm"), *key));
        QCOMPARE(after.Items[1].Login, QByteArray("changed"));
        QCOMPARE(after.Items[2].Login, QByteArray("again"));
        QCOMPARE(after.ItemCount, onDisk == "more elsewhere" ? 4 : 3);
    }

    void everySaveSealsWithANewNonce()
    {
        OnDisk disk;
        QVERIFY(writeAllTo("Info.trm", scrambledFixture("two-groups.txt")));
        disk.load();
        disk.file.setProtection(cheapKey("secret"));
        QVERIFY(disk.file.SaveRecordFile(disk.tables));
        const QByteArray first = readAllOf("Info.trm");
        disk.tables.Items[1].Login = "changed";
        QVERIFY(disk.file.SaveRecordFile(disk.tables));
        const QByteArray second = readAllOf("Info.trm");
        QCOMPARE(first.left(32), second.left(32));
        QVERIFY(first.mid(32, 24) != second.mid(32, 24));
    }
};

QTEST_MAIN(TestProtectedRecordFile)
#include "tst_protectedrecordfile.moc"
