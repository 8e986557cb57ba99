#include "store/plaincopies.h"

#include "store/conflictcopies.h"
#include "store/regularfile.h"
#include "store/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QStringList plainCopiesBeside(const QString &recordFile)
{
    const QFileInfo file(recordFile);
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const QRegularExpression backup(
        QStringLiteral("^%1\\.[0-9]+\\.bak$").arg(QRegularExpression::escape(file.fileName())));
    QStringList candidates = names.filter(backup);
    // Numbered backups in their order: "Info.trm.2.bak" before "Info.trm.10.bak".
    std::sort(candidates.begin(), candidates.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    candidates << conflictCopies(names, file.fileName());
    QStringList plain;
    for (const QString &name : candidates) {
        QFile copy(folder.filePath(name));
        if (openRegularFile(copy) && !isProtectedFile(copy.read(Protected::MagicSize)))
            plain << name;
    }
    return plain;
}

bool sealCopy(const QString &path, const ProtectionKey &key)
{
    const std::optional<QByteArray> plain = readRegularFile(path);
    if (!plain || isProtectedFile(*plain))
        return false;
    return writeFileAtomically(path, sealProtectedFile(*plain, key)) == WriteResult::Written;
}
