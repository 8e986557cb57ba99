/*
 * Adds up the running time of each thread listed in the process's /proc task folder, leaving out
 * one whose schedstat cannot be read.
 */
#include "cputime.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

double processorMilliseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long nanoseconds = 0;
    bool found = false;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        // The first of schedstat's numbers is the time spent running on a processor.
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) {
            nanoseconds += running;
            found = true;
        }
    }
    // found tells a true total of zero from no thread read at all; 12500000 ns gives 12.5.
    return found && !error ? double(nanoseconds) / 1e6 : -1;
}
