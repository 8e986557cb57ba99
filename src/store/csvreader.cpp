#include "store/csvreader.h"

#include <csv.h>

namespace
{

// Spaces around an unquoted field belong to the value: a password may start or end with one.
int noSpaces(unsigned char)
{
    return 0;
}

// What the parser's callbacks fill in, with the line the parser is on.
struct Collector {
    CsvRows result;
    QByteArrayList fields;
    int line = 1;
    int rowLine = 0;
    int lastRowLine = 0;
};

// Where the line starting at from ends: after its LF, CR LF or CR, or at the data's end.
qsizetype lineEnd(const QByteArray &data, qsizetype from)
{
    for (qsizetype i = from; i < data.size(); ++i) {
        if (data[i] == '\n')
            return i + 1;
        if (data[i] == '\r')
            return i + 1 < data.size() && data[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return data.size();
}

// Line breaks as lineEnd counts them: LF, CR LF or CR.
int lineBreaks(const QByteArray &text)
{
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

void onField(void *data, size_t size, void *context)
{
    auto *c = static_cast<Collector *>(context);
    const QByteArray field(static_cast<const char *>(data), qsizetype(size));
    // A quoted first field that spans lines ends on a later line than its row starts.
    if (c->fields.isEmpty())
        c->rowLine = c->line - lineBreaks(field);
    c->fields.append(field);
}

void onRowEnd(int, void *context)
{
    auto *c = static_cast<Collector *>(context);
    c->result.rows.append({c->rowLine, std::move(c->fields)});
    c->lastRowLine = c->line;
    c->fields.clear();
}

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvRows readCsv(const QByteArray &data)
{
    Collector c;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        c.result.errorLine = 1;
        return c.result;
    }
    csv_set_space_func(&parser, noSpaces);

    const qsizetype start = data.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    // Fed one line at a time, so the callbacks know the line they are on.
    for (qsizetype from = start; from < data.size(); ++c.line) {
        const qsizetype end = lineEnd(data, from);
        const size_t length = size_t(end - from);
        if (csv_parse(&parser, data.constData() + from, length, onField, onRowEnd, &c) != length) {
            c.result.errorLine = c.line;
            csv_free(&parser);
            c.result.rows.clear();
            return c.result;
        }
        from = end;
    }
    if (csv_fini(&parser, onField, onRowEnd, &c) != 0 || csv_error(&parser) != CSV_SUCCESS) {
        // Only a quoted field left open gets here: it began on the row after the last one read.
        c.result.errorLine = c.lastRowLine + 1;
        c.result.rows.clear();
    }
    csv_free(&parser);
    return c.result;
}
