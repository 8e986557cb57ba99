#include "store/scrambler.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

// The reader compares tags only after unscrambling, so mutating the scrambled bytes seldom forms
// a tag. Half of the mutations therefore work on the file's unscrambled lines, where libFuzzer's
// compared values (the tags) can be inserted as they are, and the result is scrambled again.
// The other half mutate the raw bytes, which the line splitting and the unscrambler must bear too.

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace
{

// The file as the reader sees it: each line unscrambled, followed by LF when a CR ended it.
QByteArray plainLines(const QByteArray &file, const QByteArray &key)
{
    QByteArray plain;
    qsizetype pos = 0;
    while (pos < file.size()) {
        qsizetype cr = file.indexOf('\r', pos);
        const bool ended = cr >= 0;
        if (!ended)
            cr = file.size();
        plain += UnscrambleLine(key, file.mid(pos, cr - pos));
        if (ended)
            plain += '\n';
        pos = cr + 1;
        if (pos < file.size() && file[pos] == '\n')
            ++pos;
    }
    return plain;
}

// The inverse: every LF-ended line scrambled and ended with CR LF; a last line without LF keeps
// no line end, so that files cut inside a line stay reachable.
QByteArray scrambledLines(const QByteArray &plain, const QByteArray &key)
{
    QByteArray file;
    qsizetype pos = 0;
    while (pos < plain.size()) {
        const qsizetype lf = plain.indexOf('\n', pos);
        if (lf < 0) {
            file += ScrambleLine(key, plain.mid(pos));
            break;
        }
        file += ScrambleLine(key, plain.mid(pos, lf - pos));
        file += "\r\n";
        pos = lf + 1;
    }
    return file;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    std::minstd_rand random(seed);
    if (random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const QByteArray key = LineKey();
    QByteArray plain = plainLines(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), key);
    const qsizetype used = plain.size();
    plain.resize(qMax(used, qsizetype(maxSize)));
    const size_t mutated = LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(plain.data()), size_t(used),
                                            size_t(plain.size()));
    plain.truncate(qsizetype(mutated));

    const QByteArray file = scrambledLines(plain, key);
    if (size_t(file.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, file.constData(), size_t(file.size()));
    return size_t(file.size());
}
