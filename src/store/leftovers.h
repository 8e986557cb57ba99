#pragma once

#include <QString>
#include <QStringList>

// An atomic write links its new file as "<name>.XXXXXX" (six letters or digits) beside the old
// one and renames it over it. A kill between the two leaves that file behind for good, a whole
// copy of the records. Removes such leftovers of the given data files from folder: only names of
// exactly that form, only regular files (never a symbolic link or a folder) owned by this user.
// Run it only while no other instance can be writing. Returns the names removed.
QStringList removeAtomicWriteLeftovers(const QString &folder,
                                       const QStringList &dataFiles = {QStringLiteral("Info.trm"),
                                                                       QStringLiteral("user.dat")});
