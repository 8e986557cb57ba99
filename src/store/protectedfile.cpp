#include "store/protectedfile.h"

#include "store/wipe.h"

#include <QtEndian>

#include <sodium.h>

#include <QCoreApplication>
#include <cstring>

namespace
{

static_assert(Protected::HeaderSize == 56);
static_assert(Protected::SaltSize == crypto_pwhash_SALTBYTES);
static_assert(Protected::NonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(Protected::TagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(Protected::KeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

constexpr qsizetype PassesAt = Protected::MagicSize;
constexpr qsizetype MemoryAt = PassesAt + 4;
constexpr qsizetype SaltAt = MemoryAt + 4;
constexpr qsizetype NonceAt = SaltAt + Protected::SaltSize;

// The library's random source and its choice of implementations are set up once, by whichever
// thread comes first; sodium_init is safe to call from several.
void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        qFatal("libsodium could not be initialised");
}

const unsigned char *bytesOf(const QByteArray &data, qsizetype at = 0)
{
    return reinterpret_cast<const unsigned char *>(data.constData()) + at;
}

unsigned char *bytesOf(QByteArray &data, qsizetype at = 0)
{
    return reinterpret_cast<unsigned char *>(data.data()) + at;
}

// The derivation and the cipher leave copies of the key and of values made from it in the
// frames they used below the caller's; a thread's stack outlives the thread (the C library keeps
// it for the next), so they are wiped before returning. Argon2 and the cipher use far less.
constexpr size_t StackToWipe = 64 * 1024;

bool acceptable(const KeyCost &cost)
{
    return cost.passes >= Protected::MinPasses && cost.passes <= Protected::MaxPasses &&
           cost.memoryKiB >= Protected::MinMemoryKiB && cost.memoryKiB <= Protected::MaxMemoryKiB;
}

} // namespace

KeyParameters KeyParameters::fresh(const KeyCost &cost)
{
    ensureSodium();
    KeyParameters parameters{cost, QByteArray(Protected::SaltSize, Qt::Uninitialized)};
    randombytes_buf(parameters.salt.data(), size_t(parameters.salt.size()));
    return parameters;
}

ProtectionKey::ProtectionKey(unsigned char *bytes, KeyParameters parameters)
    : m_bytes(bytes), m_parameters(std::move(parameters))
{
}

ProtectionKey::~ProtectionKey()
{
    // Wipes, unlocks and unmaps, read-only or not.
    sodium_free(m_bytes);
}

std::shared_ptr<const ProtectionKey> ProtectionKey::derive(const QByteArray &password,
                                                           const KeyParameters &parameters)
{
    ensureSodium();
    if (parameters.salt.size() != Protected::SaltSize || !acceptable(parameters.cost))
        return nullptr;
    auto *bytes = static_cast<unsigned char *>(sodium_malloc(Protected::KeySize));
    if (!bytes)
        return nullptr;
    if (crypto_pwhash(bytes, Protected::KeySize, password.constData(),
                      static_cast<unsigned long long>(password.size()), bytesOf(parameters.salt),
                      parameters.cost.passes, size_t(parameters.cost.memoryKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        sodium_stackzero(StackToWipe);
        sodium_free(bytes);
        return nullptr;
    }
    sodium_stackzero(StackToWipe);
    sodium_mprotect_readonly(bytes);
    return std::shared_ptr<const ProtectionKey>(new ProtectionKey(bytes, parameters));
}

bool ProtectionKey::sameKey(const ProtectionKey &other) const
{
    return sodium_memcmp(m_bytes, other.m_bytes, Protected::KeySize) == 0;
}

bool isProtectedFile(const QByteArray &data)
{
    return data.startsWith(QByteArrayView(Protected::Magic, Protected::MagicSize));
}

HeaderCheck checkProtectedHeader(const QByteArray &data)
{
    HeaderCheck check;
    if (!isProtectedFile(data))
        return check;
    if (data.size() < Protected::HeaderSize + Protected::TagSize) {
        check.status = HeaderCheck::TooShort;
        return check;
    }
    check.parameters.cost.passes = qFromLittleEndian<quint32>(bytesOf(data, PassesAt));
    check.parameters.cost.memoryKiB = qFromLittleEndian<quint32>(bytesOf(data, MemoryAt));
    check.parameters.salt = data.mid(SaltAt, Protected::SaltSize);
    check.status = acceptable(check.parameters.cost) ? HeaderCheck::Sound : HeaderCheck::BadCost;
    return check;
}

QString HeaderCheck::problem() const
{
    switch (status) {
    case Sound:
        return {};
    case NotProtected:
        return QCoreApplication::translate("RecordText", "it is not a protected file");
    case TooShort:
        return QCoreApplication::translate(
            "RecordText", "it is too short to hold its protected contents, so it is damaged");
    case BadCost:
        return QCoreApplication::translate(
                   "RecordText", "it asks for a key derivation of %1 passes over %2 KiB of memory, "
                                 "where %3 to %4 passes and %5 MiB to %6 GiB are accepted; it is "
                                 "damaged or was not written by Tresmora")
            .arg(parameters.cost.passes)
            .arg(parameters.cost.memoryKiB)
            .arg(Protected::MinPasses)
            .arg(Protected::MaxPasses)
            .arg(Protected::MinMemoryKiB / 1024)
            .arg(Protected::MaxMemoryKiB / 1024 / 1024);
    }
    return {};
}

std::optional<QByteArray> openProtectedFile(const QByteArray &data, const ProtectionKey &key)
{
    ensureSodium();
    if (checkProtectedHeader(data).status != HeaderCheck::Sound)
        return std::nullopt;
    const qsizetype sealedSize = data.size() - Protected::HeaderSize;
    QByteArray plain(sealedSize - Protected::TagSize, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            bytesOf(plain), &plainSize, nullptr, bytesOf(data, Protected::HeaderSize),
            static_cast<unsigned long long>(sealedSize), bytesOf(data), Protected::HeaderSize,
            bytesOf(data, NonceAt), key.m_bytes) != 0) {
        sodium_stackzero(StackToWipe);
        return std::nullopt;
    }
    sodium_stackzero(StackToWipe);
    return plain;
}

bool protectedFileOpens(const QByteArray &data, const ProtectionKey &key)
{
    std::optional<QByteArray> plain = openProtectedFile(data, key);
    const bool opened = plain.has_value();
    wipeHeld(plain);
    return opened;
}

QByteArray sealProtectedFile(const QByteArray &plain, const ProtectionKey &key)
{
    ensureSodium();
    QByteArray out(Protected::HeaderSize + plain.size() + Protected::TagSize, Qt::Uninitialized);
    std::memcpy(out.data(), Protected::Magic, Protected::MagicSize);
    qToLittleEndian<quint32>(key.parameters().cost.passes, bytesOf(out, PassesAt));
    qToLittleEndian<quint32>(key.parameters().cost.memoryKiB, bytesOf(out, MemoryAt));
    std::memcpy(bytesOf(out, SaltAt), key.parameters().salt.constData(), Protected::SaltSize);
    // A new nonce for every save; with 24 random bytes a repeat under one key is not a concern.
    randombytes_buf(bytesOf(out, NonceAt), Protected::NonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        bytesOf(out, Protected::HeaderSize), &sealedSize, bytesOf(plain),
        static_cast<unsigned long long>(plain.size()), bytesOf(out), Protected::HeaderSize, nullptr,
        bytesOf(out, NonceAt), key.m_bytes);
    sodium_stackzero(StackToWipe);
    return out;
}
