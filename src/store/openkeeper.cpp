#include "store/openkeeper.h"

#include "store/wipe.h"

OpenKeeper::~OpenKeeper()
{
    wipeHeld(tables);
    recordFile.wipeHeldBytes();
}
