#include "store/conflictcopies.h"

#include <QFileInfo>

namespace
{
// The text between the file's name and what follows it starts with one of these.
bool startsWithSeparator(QStringView rest)
{
    return !rest.isEmpty() && QStringView(u" ._-(~[").contains(rest.front());
}

bool namesAConflict(QStringView rest)
{
    return startsWithSeparator(rest) && rest.contains(u"conflict", Qt::CaseInsensitive);
}
} // namespace

QStringList conflictCopies(const QStringList &fileNames, const QString &recordFile)
{
    const QFileInfo file(recordFile);
    const QString stem = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    QStringList copies;
    for (const QString &name : fileNames) {
        if (name == recordFile || name.endsWith(QStringLiteral(".bak")) ||
            name.endsWith(QStringLiteral(".merged")))
            continue;
        // A mark put before the suffix ("Info.sync-conflict-....trm") or after the whole name
        // ("Info.trm.conflict").
        const bool beforeSuffix = name.size() > stem.size() + suffix.size() &&
                                  name.startsWith(stem) && name.endsWith(suffix) &&
                                  namesAConflict(QStringView(name).mid(
                                      stem.size(), name.size() - stem.size() - suffix.size()));
        const bool afterName =
            name.startsWith(recordFile) && namesAConflict(QStringView(name).mid(recordFile.size()));
        if (beforeSuffix || afterName)
            copies << name;
    }
    copies.sort();
    return copies;
}
