// Writes tests/fixtures/protected-v1.hex: a version-1 protected file made with a fixed salt and
// nonce, built from docs/protected-file.md with libsodium alone, so that the committed fixture
// does not depend on the program's own writer. Run once; the fixture is committed and never
// remade, since it stands for files written by earlier builds.
//
//   make_protected_fixture tests/fixtures/two-groups.txt > tests/fixtures/protected-v1.hex

#include "protectedfixture.h"
#include "store/scrambler.h"

#include <QByteArrayList>
#include <QFile>
#include <QtEndian>

#include <sodium.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2 || sodium_init() < 0) {
        std::fprintf(stderr, "usage: make_protected_fixture <plain record file>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray plain = ProtectedFixture::scrambled(source.readAll());

    QByteArray header(ProtectedFixture::Magic);
    header.resize(56);
    qToLittleEndian<quint32>(ProtectedFixture::Passes, header.data() + 8);
    qToLittleEndian<quint32>(ProtectedFixture::MemoryKiB, header.data() + 12);
    header.replace(16, 16, ProtectedFixture::salt());
    header.replace(32, 24, ProtectedFixture::nonce());

    const QByteArray password = ProtectedFixture::Password;
    unsigned char key[32];
    if (crypto_pwhash(key, sizeof key, password.constData(), size_t(password.size()),
                      reinterpret_cast<const unsigned char *>(header.constData() + 16),
                      ProtectedFixture::Passes, size_t(ProtectedFixture::MemoryKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        std::fprintf(stderr, "out of memory\n");
        return 1;
    }
    QByteArray sealed(plain.size() + 16, Qt::Uninitialized);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(sealed.data()), &sealedSize,
        reinterpret_cast<const unsigned char *>(plain.constData()), size_t(plain.size()),
        reinterpret_cast<const unsigned char *>(header.constData()), size_t(header.size()), nullptr,
        reinterpret_cast<const unsigned char *>(header.constData() + 32), key);
    sodium_memzero(key, sizeof key);

    const QByteArray file = header + sealed;
    for (qsizetype at = 0; at < file.size(); at += 32)
        std::printf("%s\n", file.mid(at, 32).toHex().constData());
    return 0;
}
