#include "keeper/entrypassword.h"

#include "store/regularfile.h"
#include "store/scrambler.h"
#include "store/wipe.h"

#include <QFile>

std::optional<QByteArray> ReadEntryPassword(const QString &path, QString *error)
{
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        wipeHeld(data);
        return std::nullopt;
    }
    // A line ends at CR or LF: a file saved with bare LF ends still has its password on line 1,
    // and a scrambled line never holds either byte.
    qsizetype end = 0;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n')
        ++end;
    QByteArray stored = data.left(end);
    wipeHeld(data);
    QByteArray password = UnscrambleLine(LineKey(), stored);
    wipeHeld(stored);
    return password;
}

WriteResult WriteEntryPassword(const QByteArray &password, const QString &path)
{
    QByteArray line = ScrambleLine(LineKey(), password) + "\r\n";
    const WriteResult result = writeFileAtomically(path, line);
    wipeHeld(line);
    return result;
}
