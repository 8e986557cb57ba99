#include "platform/process.h"

#include <csignal>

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
