#pragma once

#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/scrambler.h"
#include "testdir.h"

#include <QByteArrayList>

// An item of the given values, as the tables hold it.
inline TDetail itemOf(const QByteArray &title, const QByteArray &login, const QByteArray &password,
                      const QByteArray &url, const QByteArray &group,
                      const QList<QByteArray> &dscp = {}, qint32 nodeKey = -1)
{
    TDetail item;
    item.Title = title;
    item.Login = login;
    item.Password = password;
    item.URL = url;
    item.Group = group;
    item.Dscp = dscp;
    item.NodeKey = nodeKey;
    return item;
}

// The record file (or any data file) for plain text lines, each scrambled under the build's key
// and ended by CR LF. Text after the last '\n' becomes a last line without its CR LF.
inline QByteArray scrambledLines(const QByteArray &plain)
{
    QByteArray out;
    QByteArrayList lines = plain.split('\n');
    const QByteArray tail = lines.takeLast();
    for (const QByteArray &line : lines)
        out += ScrambleLine(LineKey(), line) + "\r\n";
    if (!tail.isEmpty())
        out += ScrambleLine(LineKey(), tail);
    return out;
}

inline QByteArray scrambledFixture(const QString &name)
{
    const QByteArray plain = fixture(name);
    if (plain.isEmpty())
        qFatal("missing fixture %s", qPrintable(name));
    return scrambledLines(plain);
}

// The tables a record file's plain bytes load into, whatever the load reports.
inline RecordTables tablesOf(const QByteArray &plain)
{
    RecordTables tables;
    MemoryNodeTree tree;
    parseRecordFile(plain, LineKey(), tables, tree, [](const QString &) {});
    return tables;
}

// The plain text lines of a scrambled file.
inline QByteArrayList unscrambledLines(const QByteArray &data)
{
    QByteArrayList lines;
    for (const QByteArray &line : data.split('\n')) {
        if (!line.isEmpty())
            lines << UnscrambleLine(LineKey(), line.chopped(line.endsWith('\r') ? 1 : 0));
    }
    return lines;
}
