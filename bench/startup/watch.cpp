/*
 * Runs a command as a child process and measures it from outside, printing the figures on standard
 * output. The watcher is connected before the child is spawned, then nextWindow hands over each
 * new window and printWindow turns its times into lines counted from the spawn. Processor time and
 * memory come from /proc, so they are read while the child still runs. Once the child has started,
 * watch leaves through stop, whether the run succeeded or failed.
 */
#include "cputime.h"
#include "memory.h"
#include "xwindows.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char **environ;

namespace
{
// The strings and the command point into argv or at literals; nothing is copied.
struct Options {
    const char *typed = nullptr; // answer the first window with this line, then time the next
    int settleMs = 500;          // after the last window, before memory is read
    int timeoutMs = 30000;       // for each window
    const char *log = "/dev/null";
    char **command = nullptr;
};

int usage()
{
    std::fprintf(stderr,
                 "usage: startup_watch [--type TEXT] [--settle MS] [--timeout MS] [--log FILE] "
                 "-- COMMAND [ARG...]\n"
                 "Starts COMMAND and prints, as name=value lines, the milliseconds from its exec\n"
                 "to its first top-level window being exposed; with --type, types TEXT and Return\n"
                 "into that window and times the next one too. Then reads the process's memory.\n");
    return 2;
}

// True only when "--" is met with a word after it. For "--type x -- app -v" command is argv + 4,
// and it ends with argv's own closing null pointer, which posix_spawnp needs.
bool parse(int argc, char *argv[], Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return true;
        }
        if (i + 1 >= argc)
            return false;
        if (arg == "--type")
            options.typed = argv[++i];
        else if (arg == "--settle")
            options.settleMs = std::atoi(argv[++i]);
        else if (arg == "--timeout")
            options.timeoutMs = std::atoi(argv[++i]);
        else if (arg == "--log")
            options.log = argv[++i];
        else
            return false;
    }
    return false;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The exposure of a window, or its map when its Expose could not be seen.
Clock::time_point shownAt(const ShownWindow &window)
{
    return window.exposed.value_or(window.mapped);
}

// Waits for the child's next new window, giving up early when the child has ended.
std::optional<ShownWindow> nextWindow(TopLevelWatcher &watcher, pid_t child, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        // The watcher wakes for the display, not for the child's end, so the wait is cut up: a
        // timeout of 250 ms is waited to about 100, 200 and 250 ms, with a look at the child after
        // each.
        const auto slice = std::min(deadline, Clock::now() + std::chrono::milliseconds(100));
        if (auto window = watcher.waitForNewWindow(slice))
            return window;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_watch: the program ended before its window showed\n");
            return std::nullopt;
        }
    }
    std::fprintf(stderr, "startup_watch: no new window within %d ms\n", timeoutMs);
    return std::nullopt;
}

// Prints a window's times from the start; returns the processor time used by then.
double printWindow(const char *name, const ShownWindow &window, Clock::time_point started,
                   pid_t child)
{
    // Taken before the printing because the count keeps growing; it is the use at this moment,
    // slightly after the window showed.
    const double processor = processorMilliseconds(child);
    std::printf("%s_ms=%.2f\n", name, millisecondsBetween(started, shownAt(window)));
    std::printf("%s_cpu_ms=%.2f\n", name, processor);
    std::printf("%s_size=%dx%d\n", name, window.width, window.height);
    std::printf("%s_expose_seen=%d\n", name, window.exposed ? 1 : 0);
    return processor;
}

// Asks the child to end, allows it about 5 seconds (100 looks, 50 ms apart), then kills it and
// waits. If the first signal cannot be sent, as when nextWindow has already reaped the child, it
// returns at once.
void stop(pid_t child)
{
    if (kill(child, SIGTERM) != 0)
        return;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int watch(const Options &options)
{
    TopLevelWatcher watcher;
    if (!watcher.error().empty()) {
        std::fprintf(stderr, "startup_watch: %s\n", watcher.error().c_str());
        return 1;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, options.log,
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must follow the opening of the log: standard error becomes a copy of the new standard
    // output, which keeps the program's messages out of the figures.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Taken before the spawn, so the cost of creating the process is part of the times.
    const auto started = Clock::now();
    const int spawned =
        posix_spawnp(&child, options.command[0], &files, nullptr, options.command, environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        // posix_spawnp returns the error number itself, so errno is not consulted.
        std::fprintf(stderr, "startup_watch: cannot start %s: %s\n", options.command[0],
                     std::strerror(spawned));
        return 1;
    }

    auto first = nextWindow(watcher, child, options.timeoutMs);
    if (!first) {
        stop(child);
        return 1;
    }
    printWindow("window1", *first, started, child);
    if (options.typed) {
        const auto submitted = watcher.typeLine(first->id, options.typed);
        if (!submitted) {
            std::fprintf(stderr, "startup_watch: a character to type has no key\n");
            stop(child);
            return 1;
        }
        const double processorAtSubmit = processorMilliseconds(child);
        auto second = nextWindow(watcher, child, options.timeoutMs);
        if (!second) {
            stop(child);
            return 1;
        }
        const double processor = printWindow("window2", *second, started, child);
        std::printf("submit_to_window2_ms=%.2f\n",
                    millisecondsBetween(*submitted, shownAt(*second)));
        // Both readings are totals since the child began, so their difference is the work done
        // between them.
        std::printf("submit_to_window2_cpu_ms=%.2f\n", processor - processorAtSubmit);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const ProcessMemory memory = readProcessMemory(child);
    std::printf("vmhwm_kb=%ld\nvmrss_kb=%ld\npss_kb=%ld\n", memory.peakResident, memory.resident,
                memory.proportional);
    // stop can take seconds, so the figures are sent out first.
    std::fflush(stdout);
    stop(child);
    return 0;
}
} // namespace

// Times a program's start-up from outside, by its windows on the X display in $DISPLAY.
int main(int argc, char *argv[])
{
    Options options;
    if (!parse(argc, argv, options))
        return usage();
    return watch(options);
}
