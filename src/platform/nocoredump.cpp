#include "platform/nocoredump.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void forbidCoreDumps()
{
    // Best effort: both calls fail only for arguments that these are not.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}
