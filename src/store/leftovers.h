#pragma once

#include <QCoreApplication>

#include <QString>
#include <QStringList>

// An atomic write links its new file as "<name>.XXXXXX" (six letters or digits) beside the old
// one and swaps or renames it over it. A kill between the two leaves that file behind for good.
// Handles such leftovers of the given data files in folder: only names of exactly that form,
// only regular files (never a symbolic link or a folder) owned by this user. A leftover of the
// record file that reads completely (a sound protected file, which stays sealed, or a plain
// record file that loads whole) and differs from the record file may be the version another
// writer put there just before a save swapped it out, its only copy: it is kept as the next
// numbered backup ("Info.trm.3.bak"), named in *keptAs. Every other leftover is removed. Run it
// only while no other instance can be writing. Returns the names removed.
QStringList removeAtomicWriteLeftovers(const QString &folder,
                                       const QStringList &dataFiles = {QStringLiteral("Info.trm"),
                                                                       QStringLiteral("user.dat")},
                                       QStringList *keptAs = nullptr);

namespace LeftoverText
{
// %1: the backups kept ("Info.trm.3.bak"), %2: the data folder.
inline QString KeptOne()
{
    return QCoreApplication::translate(
        "LeftoverText",
        "A save of Info File was cut short here (Tresmora or the computer stopped) just after "
        "another computer's version of it had arrived. That version may hold changes Info File "
        "lacks: it is kept as %1 in \"%2\". Rename it Info.trm to open it.");
}
inline QString KeptSeveral()
{
    return QCoreApplication::translate(
        "LeftoverText",
        "Saves of Info File were cut short here (Tresmora or the computer stopped) just after "
        "another computer's versions of it had arrived. Those versions may hold changes Info File "
        "lacks: they are kept as %1 in \"%2\". Rename one Info.trm to open it.");
}
} // namespace LeftoverText

// What to tell the user of the leftovers kept as backups (keptAs of removeAtomicWriteLeftovers):
// where they are and why; empty when none was kept.
QString keptLeftoversNotice(const QStringList &keptAs, const QString &folder);
