#include "platform/process.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace
{
void ignore(int) {}
} // namespace

void ignoreFileSizeLimitSignal()
{
    // Caught by a handler that does nothing rather than set to SIG_IGN: an ignored signal would be
    // handed on to every program started from here (the browser, the help viewer), a handler is
    // not.
    struct sigaction action {
    };
    action.sa_handler = ignore;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

void forbidCoreDumps()
{
    // Best effort: both calls fail only for arguments that these are not.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}
