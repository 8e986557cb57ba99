#include "store/openkeeper.h"

#include "store/wipe.h"

OpenKeeper::~OpenKeeper()
{
    for (TDetail &item : tables.Items) {
        for (QByteArray *field : {&item.Title, &item.Login, &item.Password, &item.URL, &item.Group})
            wipeShared(*field);
        for (QByteArray &line : item.Dscp)
            wipeShared(line);
    }
    for (QByteArray &group : tables.Groups)
        wipeShared(group);
    wipeShared(tables.HeldNodeText);
    recordFile.wipeHeldBytes();
}
