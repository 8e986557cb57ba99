#include "protectedfixture.h"
#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "testdir.h"

#include <QTest>
#include <QtEndian>

#include <sodium.h>

namespace
{

// The lowest cost a file may carry, so that each derivation takes milliseconds.
const KeyCost Cheap{1, 8 * 1024};

std::shared_ptr<const ProtectionKey> cheapKey(const QByteArray &password,
                                              const QByteArray &salt = QByteArray(16, 's'))
{
    return ProtectionKey::derive(password, KeyParameters{Cheap, salt});
}

quint32 fieldAt(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

QByteArray withField(QByteArray data, qsizetype at, quint32 value)
{
    qToLittleEndian<quint32>(value, data.data() + at);
    return data;
}

// Opens data as another program would from the documented layout alone: the key from the
// header's passes, memory and salt, the header as associated data, the nonce from the header.
std::optional<QByteArray> openByTheBook(const QByteArray &data, const QByteArray &password)
{
    if (data.size() < 72 || !data.startsWith("TRMPROT1"))
        return std::nullopt;
    unsigned char key[32];
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    if (crypto_pwhash(key, sizeof key, password.constData(), size_t(password.size()), bytes + 16,
                      fieldAt(data, 8), size_t(fieldAt(data, 12)) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    QByteArray plain(data.size() - 72, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char *>(plain.data()), &plainSize, nullptr, bytes + 56,
        size_t(data.size() - 56), bytes, 56, bytes + 32, key);
    sodium_memzero(key, sizeof key);
    if (result != 0)
        return std::nullopt;
    return plain;
}

QByteArray committedFixture()
{
    const QByteArray hex = fixture(QStringLiteral("protected-v1.hex"));
    if (hex.isEmpty())
        qFatal("missing fixture protected-v1.hex");
    return QByteArray::fromHex(hex);
}

} // namespace

// The container on bytes: what it seals opens only under its key, byte for byte; anything changed,
// cut or out of bounds is refused before or by the tag check.
class TestProtectedFile : public QObject
{
    Q_OBJECT

private slots:
    void sealedBytesOpenToTheSamePlainBytes_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("default record file") << defaultRecordFile(LineKey());
        QTest::newRow("every byte value") << [] {
            QByteArray all;
            for (int round = 0; round < 3; ++round)
                for (int b = 0; b < 256; ++b)
                    all += char(b);
            return all;
        }();
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '\xa5');
    }
    void sealedBytesOpenToTheSamePlainBytes()
    {
        QFETCH(QByteArray, plain);
        const auto key = cheapKey("secret");
        QVERIFY(key);
        const QByteArray sealed = sealProtectedFile(plain, *key);
        QCOMPARE(sealed.size(), 56 + plain.size() + 16);
        QVERIFY(isProtectedFile(sealed));
        QCOMPARE(openProtectedFile(sealed, *key), std::optional<QByteArray>(plain));
        // The plain bytes do not show through.
        if (plain.size() >= 16)
            QVERIFY(!sealed.contains(plain.left(16)));
    }

    void headerHoldsTheKeysParametersInTheDocumentedPlaces()
    {
        const KeyParameters parameters = KeyParameters::fresh(KeyCost{2, 12345});
        const auto key = ProtectionKey::derive("pw", parameters);
        QVERIFY(key);
        const QByteArray sealed = sealProtectedFile("records", *key);
        QCOMPARE(sealed.left(8), QByteArray("TRMPROT1"));
        QCOMPARE(fieldAt(sealed, 8), 2u);
        QCOMPARE(fieldAt(sealed, 12), 12345u);
        QCOMPARE(sealed.mid(16, 16), parameters.salt);
        const HeaderCheck check = checkProtectedHeader(sealed);
        QCOMPARE(check.status, HeaderCheck::Sound);
        QCOMPARE(check.parameters.cost, (KeyCost{2, 12345}));
        QCOMPARE(check.parameters.salt, parameters.salt);
        QVERIFY(check.problem().isEmpty());
        // Another program that follows the documented layout reads what the store wrote.
        QCOMPARE(openByTheBook(sealed, "pw"), std::optional<QByteArray>("records"));
        QCOMPARE(openByTheBook(sealed, "Pw"), std::nullopt);
    }

    void everySaveHasItsOwnNonceAndEveryNewKeyItsOwnSalt()
    {
        const auto key = cheapKey("secret");
        const QByteArray first = sealProtectedFile("same records", *key);
        const QByteArray second = sealProtectedFile("same records", *key);
        QCOMPARE(first.left(32), second.left(32));
        QVERIFY(first.mid(32, 24) != second.mid(32, 24));
        QVERIFY(first.mid(56) != second.mid(56));
        QVERIFY(KeyParameters::fresh(Cheap).salt != KeyParameters::fresh(Cheap).salt);
        QCOMPARE(KeyParameters::fresh(Cheap).salt.size(), 16);
    }

    void wrongKeyDoesNotOpen_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<KeyCost>("cost");
        const QByteArray salt(16, 's');
        QTest::newRow("other password") << QByteArray("secreT") << salt << Cheap;
        QTest::newRow("password with a trailing blank") << QByteArray("secret ") << salt << Cheap;
        QTest::newRow("empty password") << QByteArray() << salt << Cheap;
        QTest::newRow("other salt") << QByteArray("secret") << QByteArray(16, 't') << Cheap;
        QTest::newRow("other passes") << QByteArray("secret") << salt << KeyCost{2, 8 * 1024};
        QTest::newRow("other memory") << QByteArray("secret") << salt << KeyCost{1, 9 * 1024};
    }
    void wrongKeyDoesNotOpen()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(KeyCost, cost);
        const auto right = cheapKey("secret");
        const auto wrong = ProtectionKey::derive(password, KeyParameters{cost, salt});
        QVERIFY(wrong);
        QVERIFY(!wrong->sameKey(*right));
        QCOMPARE(openProtectedFile(sealProtectedFile("records", *right), *wrong), std::nullopt);
    }

    void sameInputsDeriveTheSameKey()
    {
        const auto a = cheapKey("secret");
        const auto b = cheapKey("secret");
        QVERIFY(a->sameKey(*b));
        QCOMPARE(openProtectedFile(sealProtectedFile("records", *a), *b),
                 std::optional<QByteArray>("records"));
    }

    void flippedByteIsRefused_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<char>("mask");
        QTest::addColumn<HeaderCheck::Status>("header");
        // Header values are changed within the accepted bounds, so that only the tag can tell.
        QTest::newRow("magic, first byte") << qsizetype(0) << '\x01' << HeaderCheck::NotProtected;
        QTest::newRow("magic, version") << qsizetype(7) << '\x02' << HeaderCheck::NotProtected;
        QTest::newRow("passes") << qsizetype(8) << '\x02' << HeaderCheck::Sound;
        QTest::newRow("passes, out of bounds") << qsizetype(11) << '\x80' << HeaderCheck::BadCost;
        QTest::newRow("memory, low byte") << qsizetype(12) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("memory, high byte") << qsizetype(14) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("salt, first") << qsizetype(16) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("salt, last") << qsizetype(31) << '\x80' << HeaderCheck::Sound;
        QTest::newRow("nonce, first") << qsizetype(32) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("nonce, last") << qsizetype(55) << '\x80' << HeaderCheck::Sound;
        QTest::newRow("ciphertext, first") << qsizetype(56) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("ciphertext, middle") << qsizetype(56 + 50) << '\x10' << HeaderCheck::Sound;
        QTest::newRow("ciphertext, last") << qsizetype(56 + 99) << '\x80' << HeaderCheck::Sound;
        QTest::newRow("tag, first") << qsizetype(156) << '\x01' << HeaderCheck::Sound;
        QTest::newRow("tag, last") << qsizetype(171) << '\x80' << HeaderCheck::Sound;
    }
    void flippedByteIsRefused()
    {
        QFETCH(qsizetype, offset);
        QFETCH(char, mask);
        QFETCH(HeaderCheck::Status, header);
        const auto key = cheapKey("secret");
        QByteArray sealed = sealProtectedFile(QByteArray(100, 'r'), *key);
        QCOMPARE(sealed.size(), 172);
        sealed[offset] = char(sealed[offset] ^ mask);
        QCOMPARE(checkProtectedHeader(sealed).status, header);
        QCOMPARE(openProtectedFile(sealed, *key), std::nullopt);
        // Deriving afresh from the changed header, as the start-up does, does not open it either.
        const HeaderCheck check = checkProtectedHeader(sealed);
        if (check.status == HeaderCheck::Sound)
            QCOMPARE(openByTheBook(sealed, "secret"), std::nullopt);
    }

    void noByteCanBeFlippedUnnoticed()
    {
        const auto key = cheapKey("secret");
        const QByteArray sealed = sealProtectedFile("a short record file", *key);
        for (qsizetype at = 0; at < sealed.size(); ++at) {
            QByteArray damaged = sealed;
            damaged[at] = char(damaged[at] ^ 0x04);
            if (openProtectedFile(damaged, *key))
                QFAIL(qPrintable(QStringLiteral("a flipped byte at %1 went unnoticed").arg(at)));
        }
    }

    void cutFileIsRefused_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<HeaderCheck::Status>("header");
        QTest::newRow("nothing") << qsizetype(0) << HeaderCheck::NotProtected;
        QTest::newRow("part of the magic") << qsizetype(5) << HeaderCheck::NotProtected;
        QTest::newRow("magic only") << qsizetype(8) << HeaderCheck::TooShort;
        QTest::newRow("header only") << qsizetype(56) << HeaderCheck::TooShort;
        QTest::newRow("one byte short of header and tag") << qsizetype(71) << HeaderCheck::TooShort;
        QTest::newRow("header and a tag's worth") << qsizetype(72) << HeaderCheck::Sound;
        QTest::newRow("last byte missing") << qsizetype(56 + 100 + 15) << HeaderCheck::Sound;
    }
    void cutFileIsRefused()
    {
        QFETCH(qsizetype, size);
        QFETCH(HeaderCheck::Status, header);
        const auto key = cheapKey("secret");
        const QByteArray cut = sealProtectedFile(QByteArray(100, 'r'), *key).left(size);
        const HeaderCheck check = checkProtectedHeader(cut);
        QCOMPARE(check.status, header);
        if (header == HeaderCheck::TooShort)
            QCOMPARE(check.problem(),
                     "it is too short to hold its protected contents, so it is damaged");
        QCOMPARE(openProtectedFile(cut, *key), std::nullopt);
    }

    void headerCostOutsideTheBoundsIsRefusedBeforeAnyDerivation_data()
    {
        QTest::addColumn<quint32>("passes");
        QTest::addColumn<quint32>("memoryKiB");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lowest") << 1u << 8192u << true;
        QTest::newRow("highest") << 16u << 1048576u << true;
        QTest::newRow("defaults") << 3u << 65536u << true;
        QTest::newRow("no passes") << 0u << 8192u << false;
        QTest::newRow("17 passes") << 17u << 8192u << false;
        QTest::newRow("all passes") << 0xffffffffu << 8192u << false;
        QTest::newRow("no memory") << 1u << 0u << false;
        QTest::newRow("1 KiB under 8 MiB") << 1u << 8191u << false;
        QTest::newRow("1 KiB over 1 GiB") << 1u << 1048577u << false;
        QTest::newRow("4 TiB") << 1u << 0xffffffffu << false;
        QTest::newRow("both absurd") << 0x80000000u << 0x80000000u << false;
    }
    void headerCostOutsideTheBoundsIsRefusedBeforeAnyDerivation()
    {
        QFETCH(quint32, passes);
        QFETCH(quint32, memoryKiB);
        QFETCH(bool, accepted);
        const auto key = cheapKey("secret");
        QByteArray sealed = sealProtectedFile("records", *key);
        sealed = withField(withField(sealed, 8, passes), 12, memoryKiB);
        const HeaderCheck check = checkProtectedHeader(sealed);
        QCOMPARE(check.parameters.cost, (KeyCost{passes, memoryKiB}));
        if (accepted) {
            QCOMPARE(check.status, HeaderCheck::Sound);
        } else {
            QCOMPARE(check.status, HeaderCheck::BadCost);
            QCOMPARE(check.problem(),
                     QStringLiteral("it asks for a key derivation of %1 passes over %2 KiB of "
                                    "memory, where 1 to 16 passes and 8 MiB to 1 GiB are "
                                    "accepted; it is damaged or was not written by Tresmora")
                         .arg(passes)
                         .arg(memoryKiB));
            // Nor does the key derivation take such a cost from anywhere else.
            QVERIFY(!ProtectionKey::derive("secret", check.parameters));
        }
        // Changed header values are part of what the tag covers.
        if (check.parameters.cost != Cheap)
            QCOMPARE(openProtectedFile(sealed, *key), std::nullopt);
    }

    void derivationRefusesASaltOfTheWrongSize_data()
    {
        QTest::addColumn<QByteArray>("salt");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("15 bytes") << QByteArray(15, 's');
        QTest::newRow("17 bytes") << QByteArray(17, 's');
    }
    void derivationRefusesASaltOfTheWrongSize()
    {
        QFETCH(QByteArray, salt);
        QVERIFY(!ProtectionKey::derive("secret", KeyParameters{Cheap, salt}));
    }

    void plainRecordFileIsNotTakenForAProtectedOne()
    {
        QVERIFY(!isProtectedFile(defaultRecordFile(LineKey())));
        QVERIFY(!isProtectedFile(QByteArray()));
        QVERIFY(!isProtectedFile("TRMPROT"));
        QVERIFY(!isProtectedFile("TRMPROT2 a later version"));
        QCOMPARE(checkProtectedHeader(defaultRecordFile(LineKey())).status,
                 HeaderCheck::NotProtected);
    }

    void defaultCostRoundTrip()
    {
        const KeyCost defaults;
        QCOMPARE(defaults, (KeyCost{3, 64 * 1024}));
        const auto key = ProtectionKey::derive("secret", KeyParameters::fresh(defaults));
        QVERIFY(key);
        const QByteArray sealed = sealProtectedFile("records", *key);
        QCOMPARE(fieldAt(sealed, 8), 3u);
        QCOMPARE(fieldAt(sealed, 12), 65536u);
        QCOMPARE(openProtectedFile(sealed, *key), std::optional<QByteArray>("records"));
        QCOMPARE(openByTheBook(sealed, "secret"), std::optional<QByteArray>("records"));
    }

    // A file of version 1 written once and committed: every later build must still open it.
    void committedVersionOneFileStillOpens()
    {
        const QByteArray file = committedFixture();
        const HeaderCheck check = checkProtectedHeader(file);
        QCOMPARE(check.status, HeaderCheck::Sound);
        QCOMPARE(check.parameters.cost,
                 (KeyCost{ProtectedFixture::Passes, ProtectedFixture::MemoryKiB}));
        QCOMPARE(check.parameters.salt, ProtectedFixture::salt());
        QCOMPARE(file.mid(32, 24), ProtectedFixture::nonce());

        const auto key = ProtectionKey::derive(ProtectedFixture::Password, check.parameters);
        QVERIFY(key);
        const auto plain = openProtectedFile(file, *key);
        QVERIFY(plain);
        QCOMPARE(*plain, ProtectedFixture::scrambled(fixture(ProtectedFixture::Source)));

        RecordTables tables;
        MemoryNodeTree tree;
        QStringList messages;
        QVERIFY(parseRecordFile(*plain, ProtectedFixture::LineKey, tables, tree,
                                [&](const QString &m) { messages << m; }));
        QCOMPARE(messages, QStringList());
        QCOMPARE(tables.GroupCount, 2);
        QCOMPARE(tables.ItemCount, 3);
        QCOMPARE(tables.Items[2].Password, QByteArray("pa<ss>word"));

        const auto wrong = ProtectionKey::derive("fixture-p\xe4ssword", check.parameters);
        QCOMPARE(openProtectedFile(file, *wrong), std::nullopt);
    }
};

QTEST_MAIN(TestProtectedFile)
#include "tst_protectedfile.moc"
