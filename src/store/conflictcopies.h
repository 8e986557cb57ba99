#pragma once

#include <QString>
#include <QStringList>

// The copies of the record file that file-sync programs leave beside it when it was changed on
// two computers at once. Each names them its own way, but always after the file, with the word
// "conflict" in the name:
//   Info.sync-conflict-20240102-101010-ABCDEFG.trm
//   Info (conflicted copy 2024-01-02 101010).trm
//   Info (laptop's conflicted copy 2024-01-02).trm
//   Info_conflict-20240102-101010.trm
//   Info (SFConflict me@example.org 2024-01-02-10-10-10).trm
//   Info.trm.conflict
// Returns those among a folder's file names, sorted. The program's own backups
// ("Info.trm.1.bak"), a sync program's conflict copies of them, and copies already merged (renamed
// "<name>.merged") are not copies of the file.
QStringList conflictCopies(const QStringList &fileNames,
                           const QString &recordFile = QStringLiteral("Info.trm"));
