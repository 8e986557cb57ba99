// Importing a CSV password list and exporting the items as one.
#include "main/frmMain.h"

#include "import/frmImportPreview.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "store/csvexport.h"
#include "store/csvimport.h"
#include "store/importsummary.h"
#include "store/regularfile.h"
#include "store/safefile.h"
#include "store/wipe.h"
#include "ui_frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace MainText
{
static QString ImportCaption()
{
    return QCoreApplication::translate("MainText", "Import");
}
static QString ExportCaption()
{
    return QCoreApplication::translate("MainText", "Export");
}
static QString CsvFilter()
{
    return QCoreApplication::translate("MainText", "CSV files (*.csv);;All files (*)");
}
static QString ImportFilter()
{
    return QCoreApplication::translate("MainText", "CSV files (*.csv *.tsv *.txt);;All files (*)");
}
const QString ExportName = QStringLiteral("tresmora-export.csv");
} // namespace MainText

namespace
{

// Whether path is folder or lies below it; both are canonical.
bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The data folder is the working directory.
QString dataFolder()
{
    return QDir::current().canonicalPath();
}

// Where the export's chooser starts: the documents folder, else the home folder, never in the
// data folder, which a sync program or a backup may copy elsewhere.
QString exportFolder()
{
    const QString data = dataFolder();
    for (const QString &folder :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()}) {
        // Empty for a folder that does not exist.
        const QString canonical = QDir(folder).canonicalPath();
        if (!canonical.isEmpty() && !isWithin(canonical, data))
            return folder;
    }
    // Both are the data folder or inside it: the folder that holds it.
    return QFileInfo(data).absolutePath();
}

// Whether a file about to be written lands in the data folder or below it, by whatever path.
bool isInDataFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    return !folder.isEmpty() && isWithin(folder, dataFolder());
}

// What the user sees, as UTF-8: single-byte text as its Windows-1252 characters.
QByteArray asShown(const QByteArray &stored)
{
    QString shown = toDisplayText(stored);
    QByteArray bytes = shown.toUtf8();
    wipeHeld(shown);
    return bytes;
}

} // namespace

bool TfrmMain::commitPendingEdit()
{
    return !ui->cbModify->isChecked() || commit();
}

void TfrmMain::mnuImportClick()
{
    importCsv(false);
}

void TfrmMain::mnuImportPreviewClick()
{
    importCsv(true);
}

void TfrmMain::importCsv(bool preview)
{
    if (!commitPendingEdit())
        return;
    const QString path =
        m_platform.dialogs.openFileName(MainText::ImportCaption(), MainText::ImportFilter());
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);

    // Only a regular file: a device or a pipe chosen by mistake could be read for ever.
    const std::optional<QByteArray> data = readRegularFile(path);
    if (!data) {
        m_platform.dialogs.showMessage(ImportText::CannotRead().arg(shownPath));
        return;
    }

    ImportPlan plan = planImport(*data, m_keeper->tables());
    // A file without names, or whose names are not known, is shown for the user to say.
    if (plan.status == ImportStatus::NoKnownHeader || preview) {
        const auto layout = askImportLayout(*data, shownPath, m_platform.dialogs, this);
        if (!layout)
            return;
        plan = planImport(*data, m_keeper->tables(), *layout);
    }
    if (plan.status == ImportStatus::NotCsv) {
        m_platform.dialogs.showMessage(
            ImportText::NotCsv().arg(shownPath, QString::number(plan.errorLine)));
        return;
    }
    if (plan.status == ImportStatus::NoKnownHeader) {
        m_platform.dialogs.showMessage(ImportText::UnknownColumns().arg(shownPath));
        return;
    }
    if (plan.status == ImportStatus::TooLarge) {
        m_platform.dialogs.showMessage(ImportText::tooLarge(shownPath, plan));
        return;
    }

    if (!plan.items.isEmpty()) {
        // The import saves once.
        auto *last = TreeWidgetNodeTree::item(m_keeper->applyImport(plan, m_tree));
        updatePictures();
        // The pending edit was committed above: the selection change has nothing to write.
        m_dropPendingEdit = true;
        revealAndSelect(last);
        m_dropPendingEdit = false;
    }
    m_platform.dialogs.showMessage(importSummary(plan, toDisplayText));
    offerNotLogins(plan);
}

// Entries the record file cannot keep go, when the user wants, to a file of their own outside
// the data folder, as an export does.
void TfrmMain::offerNotLogins(const ImportPlan &plan)
{
    if (plan.notLogins.isEmpty() ||
        !m_platform.dialogs.confirm(ImportText::offerNotLogins(plan.notLogins.size())))
        return;
    const QString path = m_platform.dialogs.saveFileName(
        ImportText::NotLoginsCaption(), QDir(exportFolder()).filePath(ImportText::NotLoginsName),
        MainText::CsvFilter());
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (isInDataFolder(path) &&
        !m_platform.dialogs.confirm(ExportText::ExportInDataFolder().arg(shownPath)))
        return;
    if (writeFileAtomically(path, csvOf(plan.header, plan.notLogins)) != WriteResult::Written) {
        m_platform.dialogs.showMessage(ImportText::CannotWriteNotLogins().arg(shownPath));
        return;
    }
    m_platform.dialogs.showMessage(ImportText::wroteNotLogins(plan.notLogins.size(), shownPath));
}

void TfrmMain::mnuExportClick()
{
    if (!commitPendingEdit())
        return;
    if (!m_platform.dialogs.confirm(ExportText::ExportWarning()))
        return;
    const QString suggested = QDir(exportFolder()).filePath(MainText::ExportName);
    const QString path = m_platform.dialogs.saveFileName(MainText::ExportCaption(), suggested,
                                                         MainText::CsvFilter());
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (isInDataFolder(path) &&
        !m_platform.dialogs.confirm(ExportText::ExportInDataFolder().arg(shownPath)))
        return;

    // Every password in plain: overwritten once written, not left to the heap.
    QByteArray csv = exportCsv(m_keeper->tables(), asShown);
    const WriteResult written = writeFileAtomically(path, csv);
    wipeHeld(csv);
    if (written != WriteResult::Written) {
        m_platform.dialogs.showMessage(ExportText::CannotWrite().arg(shownPath));
        return;
    }
    m_platform.dialogs.showMessage(ExportText::Exported().arg(
        counted(m_keeper->tables().ItemCount, "item", "items"), shownPath));
}
