#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>

#include <sodium.h>

#include <algorithm>
#include <sys/types.h>

// Reading another process's memory through /proc, to find which secrets it still holds.

struct Mapping {
    quint64 start = 0;
    quint64 end = 0;
    QByteArray permissions;
    QByteArray name;
};

inline QList<Mapping> mappingsOf(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QList<Mapping> result;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        result.append({range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16),
                       fields[1], fields.size() > 5 ? fields[5] : QByteArray()});
    }
    return result;
}

struct Hit {
    quint64 address;
    int mapping;
    // Which of the needles looked for.
    int needle;
};

// Every place in the readable memory of pid that holds one of needles, read a piece at a time.
// Reservations of many gigabytes (a sanitizer's shadow memory) hold nothing of the program's and
// are skipped.
inline QList<Hit> findInMemory(pid_t pid, const QList<Mapping> &mappings,
                               const QList<QByteArrayView> &needles)
{
    constexpr quint64 Piece = 1 << 20;
    constexpr quint64 Largest = quint64(4) << 30;
    qsizetype longest = 1;
    for (const QByteArrayView needle : needles)
        longest = std::max(longest, needle.size());
    QList<Hit> hits;
    QFile mem(QStringLiteral("/proc/%1/mem").arg(pid));
    if (!mem.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return hits;
    for (int m = 0; m < mappings.size(); ++m) {
        const Mapping &mapping = mappings[m];
        if (!mapping.permissions.startsWith('r') || mapping.name == "[vvar]" ||
            mapping.name == "[vsyscall]" || mapping.end - mapping.start > Largest)
            continue;
        // Pieces overlap by one byte less than the longest needle, so a copy across two is
        // found once.
        for (quint64 at = mapping.start; at < mapping.end; at += Piece) {
            const quint64 size = std::min(Piece + quint64(longest) - 1, mapping.end - at);
            if (!mem.seek(qint64(at)))
                break;
            QByteArray bytes = mem.read(qint64(size));
            for (int n = 0; n < needles.size(); ++n) {
                const QByteArrayView needle = needles[n];
                for (qsizetype i = bytes.indexOf(needle); i >= 0;
                     i = bytes.indexOf(needle, i + 1)) {
                    if (quint64(i) < Piece)
                        hits.append({at + quint64(i), m, n});
                }
            }
            // What was read may hold a secret: the next child, forked from this process, would
            // find it in the freed buffer.
            sodium_memzero(bytes.data(), size_t(bytes.size()));
        }
    }
    return hits;
}
