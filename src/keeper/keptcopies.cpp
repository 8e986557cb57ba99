// The copies kept outside the data folder once their records are back in Info File.
#include "keeper/keeper.h"

#include "store/regularfile.h"
#include "store/unsavedplace.h"
#include "store/wipe.h"

#include <QFileInfo>

namespace
{
bool sameValues(const TDetail &a, const TDetail &b)
{
    return a.Login == b.Login && a.Password == b.Password && a.URL == b.URL && a.Dscp == b.Dscp;
}

// Whether tables hold every group of part, and each of its items, by group and title, with the
// same values.
bool holdsAllOf(const RecordTables &tables, const RecordTables &part)
{
    for (int j = 1; j <= part.GroupCount; ++j) {
        if (!FindGroup(tables, part.Groups[j]))
            return false;
    }
    for (int k = 1; k <= part.ItemCount; ++k) {
        const TDetail &wanted = part.Items[k];
        bool found = false;
        for (int i = 1; i <= tables.ItemCount && !found; ++i) {
            const TDetail &item = tables.Items[i];
            found = item.Group == wanted.Group && item.Title == wanted.Title &&
                    sameValues(item, wanted);
        }
        if (!found)
            return false;
    }
    return true;
}
} // namespace

QStringList Keeper::keptCopiesTakenUp() const
{
    if (!isOpen() || file().hasUnsavedChanges() || file().savesRefused())
        return {};
    const QFileInfo recordFile(m_path);
    QStringList takenUp;
    for (const QString &path :
         keptOutsideCopies(recordFile.absolutePath(), recordFile.fileName())) {
        std::optional<QByteArray> bytes = readRegularFile(path);
        const WipeAtExit wipeBytes(bytes);
        // Read as a conflict copy is: opened with the key held, never plain while one is.
        const std::optional<RecordTables> kept = bytes ? file().readCopy(*bytes) : std::nullopt;
        if (kept && holdsAllOf(tables(), *kept))
            takenUp << path;
    }
    return takenUp;
}
