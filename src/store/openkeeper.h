#pragma once

#include "store/recordfile.h"
#include "store/tables.h"

// The open records: the tables the window shows and the record file they came from, which holds
// the protection key and what is known of other writers. It is one object so that closing the
// keeper drops all of it at once and opening it again starts from the file on disk.
struct OpenKeeper {
    explicit OpenKeeper(Report report) : recordFile(std::move(report)) {}
    // Wipes every record byte it holds before the memory goes back to the heap; the protection
    // key wipes itself when its last holder drops it.
    ~OpenKeeper();
    OpenKeeper(const OpenKeeper &) = delete;
    OpenKeeper &operator=(const OpenKeeper &) = delete;

    RecordTables tables;
    RecordFile recordFile;
};
