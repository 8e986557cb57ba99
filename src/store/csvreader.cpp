#include "store/csvreader.h"

#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <array>
#include <optional>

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

// UTF-16 as some tools write it: its byte-order mark, then a first character in the ASCII range,
// as the name of a column is. Data in UTF-8 or a single-byte code page can start with the same
// two bytes ("\xFF\xFE"), but then a byte other than NUL follows in place of the high half.
std::optional<CsvEncoding> utf16ByMark(const QByteArray &data)
{
    if (data.size() < 4)
        return std::nullopt;
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) != 0 && at(2) < 0x80 && at(3) == 0)
        return CsvEncoding::Utf16LE;
    if (at(0) == 0xFE && at(1) == 0xFF && at(2) == 0 && at(3) != 0 && at(3) < 0x80)
        return CsvEncoding::Utf16BE;
    return std::nullopt;
}

// UTF-16 without a byte-order mark: the column names and most values of a password list are
// ASCII, whose characters have one zero byte, always on the same side. Text in UTF-8 or a
// single-byte code page rarely holds zero bytes, and never before its first character.
std::optional<CsvEncoding> utf16ByZeros(const QByteArray &data)
{
    const qsizetype pairs = std::min<qsizetype>(data.size(), 1024) / 2;
    if (pairs < 2)
        return std::nullopt;
    qsizetype highZeros = 0; // little endian: the second byte of a pair
    qsizetype lowZeros = 0;
    for (qsizetype p = 0; p < pairs; ++p) {
        lowZeros += data[2 * p] == 0 ? 1 : 0;
        highZeros += data[2 * p + 1] == 0 ? 1 : 0;
    }
    // The first character, a column name's, is ASCII too: values holding zero bytes below a
    // header in UTF-8 are not UTF-16.
    if (lowZeros == 0 && highZeros * 2 >= pairs && data[0] != 0 && data[1] == 0)
        return CsvEncoding::Utf16LE;
    if (highZeros == 0 && lowZeros * 2 >= pairs && data[0] == 0 && data[1] != 0)
        return CsvEncoding::Utf16BE;
    return std::nullopt;
}

CsvEncoding encodingOf(const QByteArray &data)
{
    if (const auto marked = utf16ByMark(data))
        return *marked;
    return utf16ByZeros(data).value_or(CsvEncoding::Bytes);
}

// The separator of the first row that is not blank: the most frequent of comma, semicolon and
// tab outside quotes, the earlier of them on a tie; a comma where the row holds none.
char separatorOf(const QByteArray &data, qsizetype from)
{
    constexpr std::array<char, 3> Candidates{',', ';', '\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    bool started = false;
    for (qsizetype i = from; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (started)
                break;
            continue;
        } else if (!quoted) {
            for (size_t k = 0; k < Candidates.size(); ++k)
                counts[k] += c == Candidates[k] ? 1 : 0;
        }
        started = true;
    }
    size_t best = 0;
    for (size_t k = 1; k < Candidates.size(); ++k) {
        if (counts[k] > counts[best])
            best = k;
    }
    return Candidates[best];
}

} // namespace

CsvRows readCsv(const QByteArray &data, const CsvReadOptions &options)
{
    const CsvEncoding encoding =
        options.encoding == CsvEncoding::Guess ? encodingOf(data) : options.encoding;
    if (encoding != CsvEncoding::Bytes) {
        QStringDecoder decoder(encoding == CsvEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                : QStringDecoder::Utf16BE);
        // The decoder drops a byte-order mark; its replacement characters stand for what is
        // not UTF-16.
        CsvRows rows =
            readCsv(QString(decoder(data)).toUtf8(), {options.separator, CsvEncoding::Bytes});
        rows.encoding = encoding;
        return rows;
    }

    Collector c;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        c.result.errorLine = 1;
        return c.result;
    }
    csv_set_space_func(&parser, noSpaces);

    const qsizetype start = data.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    c.result.separator = options.separator != 0 ? options.separator : separatorOf(data, start);
    csv_set_delim(&parser, static_cast<unsigned char>(c.result.separator));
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
    // What the parser still holds belongs to the last line fed.
    c.line = std::max(1, c.line - 1);
    if (csv_fini(&parser, onField, onRowEnd, &c) != 0 || csv_error(&parser) != CSV_SUCCESS) {
        // Only a quoted field left open gets here: it began on the row after the last one read.
        c.result.errorLine = c.lastRowLine + 1;
        c.result.rows.clear();
    }
    csv_free(&parser);
    return c.result;
}
