#pragma once

#include "store/importpreview.h"

#include <QDialog>
#include <QString>

#include <QCoreApplication>
#include <memory>
#include <optional>

class Dialogs;
class QComboBox;
class QPushButton;

namespace Ui
{
class TfrmImportPreview;
}

namespace PreviewText
{
inline QString Intro()
{
    return QCoreApplication::translate(
        "PreviewText", "Choose what each column of \"%1\" holds, then Import. Columns kept as "
                       "description lines become lines \"Name: value\" of their item.");
}
inline QString NotReadable()
{
    return QCoreApplication::translate(
        "PreviewText", "Read this way, line %1 holds a quote out of place or a quoted field that "
                       "is never closed. Choose another separator or encoding.");
}
inline QString NoLoginOrPassword()
{
    return QCoreApplication::translate(
        "PreviewText",
        "Choose a column for the login name and one for the password: every item needs both.");
}
inline QString Import()
{
    return QCoreApplication::translate("PreviewText", "&Import");
}
inline QString NoRows()
{
    return QCoreApplication::translate("PreviewText", "\"%1\" holds no rows to import.");
}
} // namespace PreviewText

// The preview of an import: the first rows of a file, a role for each column (guessed from the
// names, else from the values), the separator, the encoding and whether the first row holds
// names. Every change reads the file again; Import takes the layout shown.
class TfrmImportPreview : public QDialog
{
    Q_OBJECT

public:
    TfrmImportPreview(const QByteArray &csv, const QString &shownPath, Dialogs &dialogs,
                      QWidget *parent = nullptr);
    ~TfrmImportPreview() override;

    // The layout chosen.
    ImportLayout layout() const;

    Ui::TfrmImportPreview *form() const { return ui.get(); }
    QList<QComboBox *> roleBoxes() const { return m_roleBoxes; }
    QPushButton *importButton() const { return m_import; }

    // The label of a role in the boxes.
    static QString roleText(ColumnRole role);

public slots:
    void btnImportClick();

private:
    // Reads the file with the choices shown; firstRowNames left open guesses it.
    void reread(std::optional<bool> firstRowNames);
    void showRows();

    std::unique_ptr<Ui::TfrmImportPreview> ui;
    // A copy: the caller's bytes may not outlive the dialog.
    const QByteArray m_csv;
    Dialogs &m_dialogs;
    QString m_intro;
    ImportPreview m_preview;
    QList<QComboBox *> m_roleBoxes;
    QPushButton *m_import = nullptr;
};

// Shows the preview over parent; the layout chosen, or none when the user cancelled.
std::optional<ImportLayout> askImportLayout(const QByteArray &csv, const QString &shownPath,
                                            Dialogs &dialogs, QWidget *parent);
