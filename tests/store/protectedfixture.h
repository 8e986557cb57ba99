#pragma once

#include "store/scrambler.h"

#include <QByteArray>
#include <QByteArrayList>

// What the committed version-1 fixture (tests/fixtures/protected-v1.hex) was made of.
namespace ProtectedFixture
{
inline constexpr char Magic[] = "TRMPROT1";
inline constexpr quint32 Passes = 1;
inline constexpr quint32 MemoryKiB = 8 * 1024;
// UTF-8, as the entry box hands a typed "ä" on.
inline constexpr char Password[] = "fixture-p\xc3\xa4ssword";
// The fixture's records are scrambled under this key whatever key the build is configured with.
inline constexpr char LineKey[] = "tm4827";
inline constexpr char Source[] = "two-groups.txt";

// Salt 00 01 .. 0f, nonce 10 11 .. 27.
inline QByteArray counting(char from, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += char(from + i);
    return out;
}
inline QByteArray salt()
{
    return counting(0x00, 16);
}
inline QByteArray nonce()
{
    return counting(0x10, 24);
}

// The plain record file inside: each line of the source scrambled under the fixture's key and
// ended by CR LF.
inline QByteArray scrambled(const QByteArray &plainText)
{
    QByteArray out;
    QByteArrayList lines = plainText.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray &line : lines)
        out += ScrambleLine(LineKey, line) + "\r\n";
    return out;
}
} // namespace ProtectedFixture
