#include "store/csvexport.h"

#include "store/csvcolumns.h"

#include "store/wipe.h"

#include <csv.h>

#include <algorithm>
#include <vector>

namespace
{

// Quoted where a reader would otherwise split the field or, trimming blanks, shorten it.
bool needsQuotes(const QByteArray &field)
{
    if (field.isEmpty())
        return false;
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return blank(field.front()) || blank(field.back());
}

// The fields are passwords: the output grows by appendWiping, and a quoted field is written
// into a buffer wiped after.
void appendField(QByteArray &out, const QByteArray &field)
{
    if (!needsQuotes(field)) {
        appendWiping(out, field);
        return;
    }
    const size_t size = csv_write(nullptr, 0, field.constData(), size_t(field.size()));
    QByteArray quoted(qsizetype(size), Qt::Uninitialized);
    csv_write(quoted.data(), size, field.constData(), size_t(field.size()));
    appendWiping(out, quoted);
    wipeHeld(quoted);
}

void appendRow(QByteArray &out, const QByteArrayList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            appendWiping(out, ",");
        appendField(out, fields.at(i));
    }
    appendWiping(out, "\r\n");
}

} // namespace

QByteArray exportCsv(const RecordTables &tables, const ExportedValue &exported)
{
    // Items come in the order of their nodes: an item added later stands at the end of Items
    // but among its group's nodes.
    std::vector<int> order;
    order.reserve(size_t(tables.ItemCount));
    for (int k = 1; k <= tables.ItemCount; ++k)
        order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&tables](int a, int b) {
        return tables.Items[a].NodeKey < tables.Items[b].NodeKey;
    });

    QByteArray out;
    out.reserve(64 + tables.ItemCount * 160);
    appendRow(out, ExportHeader);
    for (const int k : order) {
        const TDetail &item = tables.Items[k];
        QByteArrayList notes;
        notes.reserve(item.Dscp.size());
        for (const QByteArray &line : item.Dscp)
            notes.append(exported(line));
        QByteArrayList row = {exported(item.Group),    exported(item.Title), exported(item.Login),
                              exported(item.Password), exported(item.URL),   notes.join('\n')};
        appendRow(out, row);
        for (QByteArrayList *values : {&notes, &row}) {
            for (QByteArray &value : *values)
                wipeHeld(value);
        }
    }
    return out;
}

QByteArray csvOf(const QByteArrayList &header, const QList<QByteArrayList> &rows)
{
    QByteArray out;
    if (!header.isEmpty())
        appendRow(out, header);
    for (const QByteArrayList &row : rows)
        appendRow(out, row);
    return out;
}
