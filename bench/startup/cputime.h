#pragma once

#include <sys/types.h>

// The processor time a running process's live threads have used so far, in milliseconds, from
// the scheduler's nanosecond counts; -1 when unknown. Less disturbed by a busy machine than the
// time on the clock, which also counts the waits for a processor.
double processorMilliseconds(pid_t pid);
