#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Opens file, by its name, for reading when it is a regular file or a symbolic link to one.
// Anything else of that name (a named pipe, a socket, a device) is refused without being opened,
// so that reading a data file never waits for a writer that will not come or touches hardware.
// A directory is refused by the open as ever. On failure the reason is in *error. The file is
// opened by its handle, so it forgets its name: remove or rename it by name.
bool openRegularFile(QFile &file, QString *error = nullptr);

// The whole of the regular file at path, opened as openRegularFile() does; none when it cannot be
// opened or read, with the reason in *error.
std::optional<QByteArray> readRegularFile(const QString &path, QString *error = nullptr);
