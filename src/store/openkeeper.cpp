#include "store/openkeeper.h"

#include "store/wipe.h"

OpenKeeper::~OpenKeeper()
{
    for (TDetail &item : tables.Items) {
        for (QByteArray *field : {&item.Title, &item.Login, &item.Password, &item.URL, &item.Group})
            wipeHeld(*field);
        for (QByteArray &line : item.Dscp)
            wipeHeld(line);
    }
    for (QByteArray &group : tables.Groups)
        wipeHeld(group);
    wipeHeld(tables.HeldNodeText);
    recordFile.wipeHeldBytes();
}
