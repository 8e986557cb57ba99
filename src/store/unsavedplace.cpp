#include "store/unsavedplace.h"

#include "store/plaincopies.h"

#include "store/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
QString baseFolder(const char *variable, const QString &fallback)
{
    const QString base = qEnvironmentVariable(variable);
    return base.isEmpty() || !QDir::isAbsolutePath(base) ? QDir::homePath() + fallback : base;
}

// The path with symbolic links resolved as far as it exists, so that two names of one folder
// compare equal.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QStringLiteral("/")) {
        const QFileInfo info(existing);
        rest = u'/' + info.fileName() + rest;
        existing = info.absolutePath();
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

bool isInside(const QString &path, const QString &folder)
{
    const QString inner = resolved(path);
    const QString outer = resolved(folder);
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}
} // namespace

QString unsavedChangesFolder(const QString &dataFolder)
{
    for (const QString &candidate :
         {baseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")),
          baseFolder("XDG_STATE_HOME", QStringLiteral("/.local/state"))}) {
        const QString folder = candidate + QStringLiteral("/tresmora/unsaved");
        if (!isInside(folder, dataFolder))
            return folder;
    }
    return {};
}

QString keepOutsideDataFolder(const QString &dataFolder, const QString &recordFileName,
                              const QByteArray &bytes)
{
    const QString folder = unsavedChangesFolder(dataFolder);
    if (folder.isEmpty() || !QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        return {};
    const QString kept = writeBackupCopy(folder + u'/' + recordFileName, bytes);
    return kept.isEmpty() ? QString() : QFileInfo(kept).absoluteFilePath();
}

QStringList keptOutsideCopies(const QString &dataFolder, const QString &recordFileName)
{
    const QString folder = unsavedChangesFolder(dataFolder);
    if (folder.isEmpty())
        return {};
    const QRegularExpression kept(
        QStringLiteral("^%1\\.[0-9]+\\.bak$").arg(QRegularExpression::escape(recordFileName)));
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoSymLinks)) {
        if (kept.match(name).hasMatch())
            paths << dir.absoluteFilePath(name);
    }
    return paths;
}

QStringList sealKeptOutside(const QString &dataFolder, const QString &recordFileName,
                            const ProtectionKey &key)
{
    QStringList sealed;
    for (const QString &path : keptOutsideCopies(dataFolder, recordFileName)) {
        // sealCopy leaves a copy that is sealed already (or cannot be read) as it is.
        if (sealCopy(path, key))
            sealed << path;
    }
    return sealed;
}
