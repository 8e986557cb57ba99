#pragma once

// Process-wide set-up that has to come before anything else runs.

// Makes the process non-dumpable and its core size zero, before anything secret is read: a crash
// then leaves no core file holding the records or the key, and other processes of the same user
// cannot attach to it to read its memory.
void forbidCoreDumps();

// A write that goes past the file-size limit (ulimit -f) raises SIGXFSZ, whose default ends the
// program on the spot, with the window and every pending change. With it ignored the write fails
// with EFBIG instead, and the save that made it reports the failure and keeps the old file.
// Call it first thing in main().
void ignoreFileSizeLimitSignal();
