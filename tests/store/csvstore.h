#pragma once

#include "recordfixture.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "store/tables.h"

#include <QByteArrayList>

// Tables and a tree loaded from a record file given as plain lines, as the program holds them
// after its start.
struct LoadedStore {
    RecordTables tables;
    MemoryNodeTree tree;

    explicit LoadedStore(const QByteArray &plain)
    {
        const bool complete =
            parseRecordFile(scrambledLines(plain), LineKey(), tables, tree,
                            [](const QString &message) { QFAIL(qPrintable(message)); });
        QVERIFY(complete);
    }

    // A record file of groups G0, G1, ... holding as many items as given ("T<g>-<i>").
    static QByteArray generated(const QList<int> &itemsPerGroup)
    {
        QByteArray plain = "Tresmora Info File\n100\n";
        for (qsizetype g = 0; g < itemsPerGroup.size(); ++g) {
            plain += "<Group=G" + QByteArray::number(g) + ">\n";
            for (int i = 0; i < itemsPerGroup.at(g); ++i)
                plain += "<Title=T" + QByteArray::number(g) + '-' + QByteArray::number(i) +
                         ">\n<Login=l>\n<Password=p>\n<URL=>\n<Dscp>\n</Dscp>\n";
            plain += "</Group>\n";
        }
        return plain;
    }
};

// Three groups, the first with one item: a store a new user has just begun.
inline const QByteArray StartedStore = "Tresmora Info File\n100\n"
                                       "<Group=Web Mail>\n"
                                       "<Title=Existing>\n<Login=me>\n<Password=pw>\n<URL=>\n"
                                       "<Dscp>\nkept as it is\n</Dscp>\n"
                                       "</Group>\n"
                                       "<Group=eShop>\n</Group>\n"
                                       "<Group=Forum>\n</Group>\n";

inline TDetail detail(const QByteArray &group, const QByteArray &title, const QByteArray &login,
                      const QByteArray &password, const QByteArray &url = {},
                      const QByteArrayList &dscp = {})
{
    TDetail d;
    d.Group = group;
    d.Title = title;
    d.Login = login;
    d.Password = password;
    d.URL = url;
    d.Dscp = dscp;
    return d;
}
