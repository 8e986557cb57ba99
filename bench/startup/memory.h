#pragma once

#include <sys/types.h>

// What a running process holds in memory, in KiB, as the kernel counts it; -1 when unknown.
struct ProcessMemory {
    long peakResident = -1; // VmHWM: the most resident at any time so far
    long resident = -1;     // VmRSS
    long proportional = -1; // Pss: shared pages divided among the processes using them
};

ProcessMemory readProcessMemory(pid_t pid);
