#pragma once

#include <QString>

// Settings files name the data folders, which ones are protected, and the folders the file
// chooser last visited: readable by their owner only, like the data files.

// Makes path readable and writable by its owner only, creating it empty when it is missing (and
// its folder, owner-only too), so that the settings writer, which keeps a file's permissions,
// never writes it readable by others. False when it cannot.
bool makeOwnerOnly(const QString &path);

// The file where Qt's own file chooser keeps its history (QSettings' "QtProject" file).
QString qtOwnSettingsPath();
