#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The protected record file: the plain record file's bytes sealed with XChaCha20-Poly1305 under a
// key that Argon2id derives from the entry password. Layout (docs/protected-file.md): magic,
// passes, memory in KiB, salt, nonce, then the ciphertext with its tag; the 56 header bytes are
// the associated data, so no header field can be changed unnoticed.

namespace Protected
{
inline constexpr char Magic[] = "TRMPROT1";
inline constexpr qsizetype MagicSize = 8;
inline constexpr qsizetype SaltSize = 16;
inline constexpr qsizetype NonceSize = 24;
inline constexpr qsizetype HeaderSize = MagicSize + 4 + 4 + SaltSize + NonceSize;
inline constexpr qsizetype TagSize = 16;
inline constexpr qsizetype KeySize = 32;
// What a reader accepts, so that a crafted header cannot make it work or allocate without bound.
inline constexpr quint32 MinPasses = 1;
inline constexpr quint32 MaxPasses = 16;
inline constexpr quint32 MinMemoryKiB = 8 * 1024;
inline constexpr quint32 MaxMemoryKiB = 1024 * 1024;
} // namespace Protected

// How much work the key derivation takes: Argon2id passes and memory.
struct KeyCost {
    quint32 passes = 3;
    quint32 memoryKiB = 64 * 1024;

    friend bool operator==(const KeyCost &, const KeyCost &) = default;
};

// Everything the key derivation takes besides the password.
struct KeyParameters {
    KeyCost cost;
    QByteArray salt; // Protected::SaltSize bytes

    // The cost given and a new random salt.
    static KeyParameters fresh(const KeyCost &cost);
};

// The key of one protected file, derived once and kept for the session in guarded, locked memory
// that is read-only after the derivation and wiped when the key goes.
class ProtectionKey
{
public:
    // Derives the key of password under parameters; none when the memory the cost asks for is
    // not to be had. Takes long on purpose: run it away from the GUI thread.
    static std::shared_ptr<const ProtectionKey> derive(const QByteArray &password,
                                                       const KeyParameters &parameters);
    ~ProtectionKey();
    ProtectionKey(const ProtectionKey &) = delete;
    ProtectionKey &operator=(const ProtectionKey &) = delete;

    const KeyParameters &parameters() const { return m_parameters; }
    // Whether other holds the same key bytes, compared in constant time.
    bool sameKey(const ProtectionKey &other) const;

private:
    friend std::optional<QByteArray> openProtectedFile(const QByteArray &data,
                                                       const ProtectionKey &key);
    friend QByteArray sealProtectedFile(const QByteArray &plain, const ProtectionKey &key);

    ProtectionKey(unsigned char *bytes, KeyParameters parameters);

    unsigned char *m_bytes;
    KeyParameters m_parameters;
};

// Whether data starts as a protected file does; a plain record file never does.
bool isProtectedFile(const QByteArray &data);

// What the header of a protected file allows before any key is tried.
struct HeaderCheck {
    enum Status {
        Sound,
        NotProtected, // no magic: a plain record file, or something else
        TooShort,     // shorter than header and tag: damaged
        BadCost,      // passes or memory outside what a reader accepts
    };
    Status status = NotProtected;
    KeyParameters parameters;

    // Why the file cannot be opened, for a message; empty when the header is sound.
    QString problem() const;
};
HeaderCheck checkProtectedHeader(const QByteArray &data);

// The plain bytes of a protected file; none when its header is not sound or the tag check fails,
// which a wrong key and any damaged byte both do.
std::optional<QByteArray> openProtectedFile(const QByteArray &data, const ProtectionKey &key);
// Whether the protected file opens with key; the plain bytes are wiped at once.
bool protectedFileOpens(const QByteArray &data, const ProtectionKey &key);

// The protected file holding plain under key: the key's parameters, a new random nonce.
QByteArray sealProtectedFile(const QByteArray &plain, const ProtectionKey &key);
