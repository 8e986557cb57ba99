#pragma once

#include <QByteArray>

// A record file at the tables' capacity: 500 items in 50 groups of ten, each item with ten
// description lines, every value 30 bytes long. Built in memory, the same bytes on every call.
QByteArray capacityRecordFile(const QByteArray &key);

// What the titles of the capacity file hold: the keyword "i7 " matches one item of every group,
// "no such title" matches none.
inline constexpr char CapacityTitleKeyword[] = "i7 ";
inline constexpr char CapacityMissingKeyword[] = "no such title";
