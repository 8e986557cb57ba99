#include "fuzzkey.h"

#include "store/memorytree.h"
#include "store/protectedfile.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "store/tables.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The protected container's reader under libFuzzer: any bytes go through the header check and,
// when the header is sound, the opening with a key held (as a file put in place of Info.trm, or
// a conflict copy, would). The reader must never trust a length or a cost it read: it opens only
// what the key sealed, and what it opens seals again to a file that opens to the same bytes.

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const HeaderCheck header = checkProtectedHeader(bytes);
    require(isProtectedFile(bytes) ==
            (size >= Protected::MagicSize && bytes.startsWith(QByteArray(Protected::Magic))));
    const std::optional<QByteArray> plain = openProtectedFile(bytes, fuzzKey());
    if (!plain)
        return 0;
    // Only a sound header under the held key's own parameters opens.
    require(header.status == HeaderCheck::Sound);
    require(header.parameters.salt == fuzzKey().parameters().salt);
    const QByteArray again = sealProtectedFile(*plain, fuzzKey());
    require(openProtectedFile(again, fuzzKey()) == plain);
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(*plain, LineKey(), tables, tree, [](const QString &) {});
    require(tables.ItemCount <= MaxItems && tables.GroupCount <= MaxGroups);
    return 0;
}
