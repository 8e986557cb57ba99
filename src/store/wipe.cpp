#include "store/wipe.h"

#include "store/tables.h"

#include <sodium.h>

#include <algorithm>

namespace
{
template <typename Array> void wipeAllocation(Array &array)
{
    auto &d = array.data_ptr();
    // No header: the array shows data it does not own (a literal, raw data).
    if (d.d_ptr() && !d.isShared() && d.constAllocatedCapacity() > 0) {
        auto *begin = d.data() - d.freeSpaceAtBegin();
        sodium_memzero(begin, size_t(d.constAllocatedCapacity()) * sizeof(*begin));
    }
    array.clear();
}
} // namespace

void wipeHeld(QByteArray &bytes)
{
    wipeAllocation(bytes);
}

void wipeHeld(QString &text)
{
    wipeAllocation(text);
}

void wipeHeld(TDetail &item)
{
    for (QByteArray *field : {&item.Title, &item.Login, &item.Password, &item.URL, &item.Group})
        wipeHeld(*field);
    // A list shared with another item is only let go: writing to it would copy it first.
    if (item.Dscp.isDetached()) {
        for (QByteArray &line : item.Dscp)
            wipeHeld(line);
    }
    item.Dscp.clear();
}

void wipeHeld(RecordTables &tables)
{
    for (TDetail &item : tables.Items)
        wipeHeld(item);
    for (QByteArray &group : tables.Groups)
        wipeHeld(group);
    wipeHeld(tables.HeldNodeText);
    tables.ItemCount = 0;
    tables.GroupCount = 0;
}

void appendWiping(QByteArray &out, QByteArrayView bytes)
{
    const qsizetype needed = out.size() + bytes.size();
    if (needed > out.capacity() || !out.isDetached()) {
        QByteArray larger;
        larger.reserve(std::max<qsizetype>(needed, 2 * out.capacity()));
        larger.append(out);
        wipeHeld(out);
        out = std::move(larger);
    }
    out.append(bytes);
}

// Not inlined, so that its frame lies where the finished call's frames lay.
__attribute__((noinline)) void wipeStackBelow()
{
    // Argon2 and BLAKE2b use a few kilobytes of stack; this reaches well past them.
    unsigned char scratch[256 * 1024];
    sodium_memzero(scratch, sizeof scratch);
}
