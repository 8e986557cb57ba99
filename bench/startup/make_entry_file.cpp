#include "entry/entrypassword.h"

#include <cstdio>

// Writes the entry-password file for the password given, so a start can be unlocked by typing it.
int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_entry_file <path> <password>\n");
        return 2;
    }
    if (WriteEntryPassword(QByteArray(argv[2]), QString::fromLocal8Bit(argv[1])) !=
        WriteResult::Written) {
        std::fprintf(stderr, "make_entry_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
