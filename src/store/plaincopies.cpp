#include "store/plaincopies.h"

#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/wipe.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace
{

// Records and the entry password are scrambled text lines: a file of ours that is neither sealed
// nor empty and holds no NUL byte is such a copy; a picture or a document of the same stem is not.
bool holdsPlainText(const QString &path)
{
    QFile copy(path);
    if (!openRegularFile(copy))
        return false;
    QByteArray data = copy.readAll();
    const bool plain = !data.isEmpty() && !isProtectedFile(data) && !data.contains('\0');
    wipeHeld(data);
    return plain;
}

} // namespace

QStringList plainCopiesBeside(const QString &recordFile, const QString &entryFile)
{
    const QFileInfo file(recordFile);
    const QDir folder = file.absoluteDir();
    const QString ours[] = {file.fileName(), QFileInfo(entryFile).fileName()};
    const QString stems[] = {file.completeBaseName(), QFileInfo(entryFile).completeBaseName()};
    const QRegularExpression backup(
        QStringLiteral("^%1\\.[0-9]+\\.bak$").arg(QRegularExpression::escape(file.fileName())));
    QStringList backups;
    QStringList others;
    for (const QString &name :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        if (name == ours[0] || name == ours[1])
            continue;
        if (!std::any_of(std::begin(stems), std::end(stems), [&](const QString &stem) {
                return !stem.isEmpty() && name.startsWith(stem);
            }))
            continue;
        if (!holdsPlainText(folder.filePath(name)))
            continue;
        (backup.match(name).hasMatch() ? backups : others) << name;
    }
    // Numbered backups in their order: "Info.trm.2.bak" before "Info.trm.10.bak".
    std::sort(backups.begin(), backups.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return backups + others;
}

bool sealCopy(const QString &path, const ProtectionKey &key)
{
    std::optional<QByteArray> plain = readRegularFile(path);
    const WipeAtExit wipePlain(plain);
    if (!plain || isProtectedFile(*plain))
        return false;
    return writeFileAtomically(path, sealProtectedFile(*plain, key)) == WriteResult::Written;
}
