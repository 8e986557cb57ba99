#pragma once

// Makes the process non-dumpable and its core size zero, before anything secret is read: a crash
// then leaves no core file holding the records or the key, and other processes of the same user
// cannot attach to it to read its memory.
void forbidCoreDumps();
