/*
 * Picks single figures out of the process's /proc text files by field name, reading a file afresh
 * for each figure.
 */
#include "memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace
{
// The number after "name:" in a /proc file of "name: value kB" lines, or -1.
long readField(const std::string &path, const std::string &name)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // The colon is part of the match, so that "Pss" does not stop at a longer name such as
        // "Pss_Anon:".
        if (line.compare(0, name.size() + 1, name + ":") != 0)
            continue;
        std::istringstream value(line.substr(name.size() + 1));
        long kib = -1;
        value >> kib;
        return kib;
    }
    return -1;
}
} // namespace

ProcessMemory readProcessMemory(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/";
    ProcessMemory memory;
    memory.peakResident = readField(folder + "status", "VmHWM");
    memory.resident = readField(folder + "status", "VmRSS");
    memory.proportional = readField(folder + "smaps_rollup", "Pss");
    return memory;
}
