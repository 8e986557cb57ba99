#include "capacityfile.h"

#include "store/recordformat.h"
#include "store/tables.h"

namespace
{

constexpr int GroupsAtCapacity = MaxGroups;
constexpr int ItemsPerGroup = MaxItems / MaxGroups;
constexpr int DscpLines = 10;
constexpr qsizetype ValueLength = 30;

// A value of exactly ValueLength bytes: the prefix, then lower-case letters that vary with seed.
// The letters hold no digit or space, so a keyword of the prefix never matches inside them.
QByteArray value(const QByteArray &prefix, int seed)
{
    QByteArray out = prefix.left(ValueLength);
    while (out.size() < ValueLength)
        out += char('a' + (seed + 7 * out.size()) % 26);
    return out;
}

QByteArray numbered(const char *what, int g, int i)
{
    return QByteArray(what) + " g" + QByteArray::number(g).rightJustified(2, '0') + " i" +
           QByteArray::number(i) + ' ';
}

} // namespace

QByteArray capacityRecordFile(const QByteArray &key)
{
    RecordTables tables;
    for (int g = 0; g < GroupsAtCapacity; ++g) {
        const QByteArray group = value("Group " + QByteArray::number(g) + ' ', g);
        tables.Groups[++tables.GroupCount] = group;
        for (int i = 0; i < ItemsPerGroup; ++i) {
            const int seed = g * ItemsPerGroup + i;
            TDetail &item = tables.Items[++tables.ItemCount];
            item.Title = value(numbered("Title", g, i), seed);
            item.Login = value(numbered("login", g, i), seed + 1);
            item.Password = value(numbered("pw", g, i), seed + 2);
            item.URL = value("https://example.org/" + QByteArray::number(seed) + '/', seed + 3);
            item.Group = group;
            for (int d = 0; d < DscpLines; ++d)
                item.Dscp.append(value("line " + QByteArray::number(d) + ' ', seed + d));
        }
    }
    return serialiseRecordFile(tables, key);
}
