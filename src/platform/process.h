#pragma once

// Process-wide set-up that has to come before anything else runs.

// A write that goes past the file-size limit (ulimit -f) raises SIGXFSZ, whose default ends the
// program on the spot, with the window and every pending change. With it ignored the write fails
// with EFBIG instead, and the save that made it reports the failure and keeps the old file.
// Call it first thing in main().
void ignoreFileSizeLimitSignal();
