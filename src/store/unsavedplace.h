#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where changes are kept that may not be written into the data folder (its record file is
// protected under a password this window was not unlocked with): a folder of this user's own,
// readable by them only, outside the data folder and anything a sync tool shares with it.
// $XDG_DATA_HOME/tresmora/unsaved (else ~/.local/share/...), or, when the data folder is that
// folder or holds it, $XDG_STATE_HOME/tresmora/unsaved (else ~/.local/state/...). Empty when
// both lie inside the data folder.
QString unsavedChangesFolder(const QString &dataFolder);

// Keeps bytes there as a numbered copy named after the record file ("Info.trm.1.bak"), in a
// folder made owner-only (0700), the file owner-only (0600). Returns its full path, empty when
// it could not be written.
QString keepOutsideDataFolder(const QString &dataFolder, const QString &recordFileName,
                              const QByteArray &bytes);

// The copies kept there for the record file, full paths, in name order.
QStringList keptOutsideCopies(const QString &dataFolder, const QString &recordFileName);

class ProtectionKey;

// Seals under key every copy kept there for the record file that is not sealed yet (kept while
// no key the window held opened the file), each in one atomic write. Returns their full paths.
QStringList sealKeptOutside(const QString &dataFolder, const QString &recordFileName,
                            const ProtectionKey &key);
