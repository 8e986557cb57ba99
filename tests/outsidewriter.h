#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// Another writer of a data file, writing as sync tools do: a new file beside it renamed over the
// old one, or the old file rewritten in place.
enum class OutsideWrite { ThenRename, InPlace };

inline bool writeAsOutsider(const QString &path, const QByteArray &data, OutsideWrite how)
{
    if (how == OutsideWrite::InPlace) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(data) == data.size();
    }
    const QString temporary = path + QStringLiteral(".sync-tmp");
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(data) != data.size())
            return false;
    }
    return std::rename(QFile::encodeName(temporary).constData(),
                       QFile::encodeName(path).constData()) == 0;
}
