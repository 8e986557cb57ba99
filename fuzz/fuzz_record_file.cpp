#include "loadchecks.h"

#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace
{

constexpr unsigned char Escape = 0x07;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The scrambler gives the text back, and its stored line is plain text: no byte below 0x20 but
// the escape marker, which always carries a byte above 0x7F.
void checkScrambler(const QByteArray &key, const QByteArray &text)
{
    const QByteArray stored = ScrambleLine(key, text);
    require(UnscrambleLine(key, stored) == text);

    qsizetype high = 0;
    for (const char c : text)
        high += static_cast<unsigned char>(c) > 0x7F ? 1 : 0;
    require(stored.size() == text.size() + high);

    for (qsizetype i = 0; i < stored.size(); ++i) {
        const auto s = static_cast<unsigned char>(stored[i]);
        if (s == Escape) {
            require(i + 1 < stored.size() && static_cast<unsigned char>(stored[i + 1]) > 0x7F);
            ++i;
        } else {
            require(s >= 0x20);
        }
    }
}

// Any key of bytes 0x20..0x7F must do; the input's first bytes pick one of one to eight bytes.
QByteArray keyFrom(const QByteArray &data)
{
    if (data.isEmpty())
        return QByteArray();
    const qsizetype length = 1 + (static_cast<unsigned char>(data[0]) & 7);
    if (data.size() <= length)
        return QByteArray();
    QByteArray key(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        key[i] = char(0x20 + static_cast<unsigned char>(data[i + 1]) % 0x60);
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Not copied, so that a read past the input's end is an AddressSanitizer report.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray key = LineKey();

    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(bytes, key, tables, tree, [](const QString &) {});
    checkLoadedShape(tables, tree);
    if (writerKeepsEverything(tables))
        checkRoundTrip(tables, tree, key);

    checkScrambler(key, bytes);
    if (const QByteArray other = keyFrom(bytes); !other.isEmpty())
        checkScrambler(other, bytes);
    return 0;
}
