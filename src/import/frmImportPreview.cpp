/*
 * Shows rows of a CSV file and lets the user settle how it is read and what each column holds.
 * Changing the separator, the encoding or the first-row box runs reread, which parses the kept
 * bytes again, rebuilds one role box per column and ends in showRows. Changing a role only redraws
 * the table, as the parsed rows stay the same. The reading lives in m_preview and the roles in the
 * boxes' item data; layout joins the two for the check on Import and for the caller.
 */
#include "import/frmImportPreview.h"

#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmImportPreview.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>

namespace
{

// A place in either array is also the index in its combo box, so the arrays and the boxes' items
// must keep the same order.
constexpr std::array<char, 3> Separators{',', ';', '\t'};
constexpr std::array<CsvEncoding, 3> Encodings{CsvEncoding::Bytes, CsvEncoding::Utf16LE,
                                               CsvEncoding::Utf16BE};
// A value in the table of rows is cut here.
constexpr int ShownLength = 60;

// One fixed text for every hidden value, so not even its length shows.
const QString Mask = QStringLiteral("******");

// The values the window would not show in plain.
bool secret(ColumnRole role)
{
    return role == ColumnRole::Password || role == ColumnRole::Packed;
}

} // namespace

QString TfrmImportPreview::roleText(ColumnRole role)
{
    switch (role) {
    case ColumnRole::Unread:
        return tr("Not read");
    case ColumnRole::Group:
        return tr("Group");
    case ColumnRole::Title:
        return tr("Title");
    case ColumnRole::Login:
        return tr("Login name");
    case ColumnRole::Password:
        return tr("Password");
    case ColumnRole::Url:
        return tr("URL");
    case ColumnRole::Notes:
        return tr("Description");
    case ColumnRole::Line:
        return tr("Description line \"Name: value\"");
    case ColumnRole::Email:
        return tr("E-mail (the login name where none)");
    case ColumnRole::Kind:
        return tr("Kind of entry");
    case ColumnRole::Fields:
        return tr("Description lines as they are");
    case ColumnRole::Packed:
        return tr("Lines holding login name and password");
    case ColumnRole::FolderId:
        return tr("Folder id");
    case ColumnRole::ParentId:
        return tr("Parent folder id");
    case ColumnRole::CardNumber:
        return tr("Card number");
    }
    return {};
}

TfrmImportPreview::TfrmImportPreview(const QByteArray &csv, const QString &shownPath,
                                     Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmImportPreview>()), m_csv(csv), m_dialogs(dialogs)
{
    ui->setupUi(this);
    // m_intro and m_import must be set before the first reread below, which uses both.
    m_intro = PreviewText::Intro().arg(shownPath);
    m_import = ui->btnsPreview->addButton(PreviewText::Import(), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("btnImport"));
    m_import->setDefault(true);
    ui->tblRows->verticalHeader()->hide();
    connect(m_import, &QPushButton::clicked, this, &TfrmImportPreview::btnImportClick);
    connect(ui->btnsPreview, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->cmbSeparator, &QComboBox::currentIndexChanged, this,
            [this] { reread(ui->cbFirstRowNames->isChecked()); });
    connect(ui->cmbEncoding, &QComboBox::currentIndexChanged, this,
            [this] { reread(ui->cbFirstRowNames->isChecked()); });
    connect(ui->cbFirstRowNames, &QCheckBox::toggled, this, [this](bool on) { reread(on); });

    // The reader's guesses become the choices shown.
    reread(std::nullopt);
}

TfrmImportPreview::~TfrmImportPreview() = default;

ImportLayout TfrmImportPreview::layout() const
{
    // Separator, encoding and first-row choice come from the last reading; only the guessed roles
    // are replaced, by one role per box in column order.
    ImportLayout chosen = m_preview.layout;
    chosen.roles.clear();
    for (const QComboBox *box : m_roleBoxes)
        chosen.roles.append(ColumnRole(box->currentData().toInt()));
    return chosen;
}

void TfrmImportPreview::reread(std::optional<bool> firstRowNames)
{
    CsvReadOptions read;
    // The first reading guesses; later ones take what the boxes show.
    if (firstRowNames) {
        // A box with nothing selected has index -1, which is raised to 0 and so reads as a comma.
        read.separator = Separators[size_t(std::max(0, ui->cmbSeparator->currentIndex()))];
        read.encoding = Encodings[size_t(std::max(0, ui->cmbEncoding->currentIndex()))];
    }
    m_preview = previewImport(m_csv, read, firstRowNames);
    {
        // Setting the boxes would otherwise fire the handlers connected in the constructor and
        // start another reread inside this one.
        const QSignalBlocker a(ui->cmbSeparator);
        const QSignalBlocker b(ui->cmbEncoding);
        const QSignalBlocker c(ui->cbFirstRowNames);
        // The separator's place in the array becomes the index: a semicolon is found at place 1,
        // so index 1 is shown.
        ui->cmbSeparator->setCurrentIndex(
            int(std::find(Separators.begin(), Separators.end(), m_preview.layout.read.separator) -
                Separators.begin()));
        ui->cmbEncoding->setCurrentIndex(
            int(std::find(Encodings.begin(), Encodings.end(), m_preview.layout.read.encoding) -
                Encodings.begin()));
        ui->cbFirstRowNames->setChecked(m_preview.layout.firstRowNames);
    }

    // One box per column, named by the column and its first values.
    for (QComboBox *box : std::as_const(m_roleBoxes))
        ui->frmRoles->removeRow(box);
    // removeRow has deleted the boxes, so the list must drop its pointers before anything reads
    // them. Roles picked by hand go with them: each reading starts again from the roles in its own
    // layout.
    m_roleBoxes.clear();
    for (qsizetype col = 0; col < m_preview.names.size(); ++col) {
        auto *box = new QComboBox(ui->wdgRoles);
        box->setObjectName(QStringLiteral("cmbRole%1").arg(col + 1));
        // The roles anyone may choose, in their enum order; a role found from a column's name
        // alone (an id, a kind of entry) only in that column's box.
        const ColumnRole guessed = m_preview.layout.roles.value(col, ColumnRole::Line);
        for (int r = 0; r <= int(ColumnRole::Line); ++r)
            box->addItem(roleText(ColumnRole(r)), r);
        // Such a role comes directly after Line in the box whatever its enum value, so the
        // selection below looks it up by item data and not by index.
        if (guessed > ColumnRole::Line)
            box->addItem(roleText(guessed), int(guessed));
        box->setCurrentIndex(box->findData(int(guessed)));
        // Connected only after the box is filled and set: showRows looks up a box for every
        // column, and at this point the later ones do not exist yet.
        connect(box, &QComboBox::currentIndexChanged, this, &TfrmImportPreview::showRows);
        // Plain text, no shortcut letter: the file's names would clash with each other and with
        // the dialog's own.
        auto *label = new QLabel(QStringLiteral("%1:").arg(toDisplayText(m_preview.names.at(col))),
                                 ui->wdgRoles);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        ui->frmRoles->addRow(label, box);
        // Tab goes from the reading choices through the columns in order, then to the rows.
        setTabOrder(m_roleBoxes.isEmpty() ? static_cast<QWidget *>(ui->cbFirstRowNames)
                                          : m_roleBoxes.constLast(),
                    box);
        // Appended after the tab order is set, because constLast there has to be the previous
        // column's box.
        m_roleBoxes.append(box);
    }
    if (!m_roleBoxes.isEmpty())
        setTabOrder(m_roleBoxes.constLast(), ui->tblRows);
    ui->lblIntro->setText(
        m_preview.errorLine != 0 ? PreviewText::NotReadable().arg(m_preview.errorLine) : m_intro);
    // An errorLine of 0 means the whole file could be read; without columns there is nothing to
    // import either.
    m_import->setEnabled(m_preview.errorLine == 0 && !m_roleBoxes.isEmpty());
    showRows();
}

void TfrmImportPreview::showRows()
{
    // Skips the row of names: with 5 rows and names in the first, the table gets 4 rows and file
    // row 1 lands in table row 0. With no rows at all the difference is -1, which the max below
    // turns into 0.
    const qsizetype first = m_preview.layout.firstRowNames ? 1 : 0;
    const int columns = int(m_preview.names.size());
    QTableWidget *table = ui->tblRows;
    // This also removes the header items, so the labels are set again afterwards.
    table->clear();
    table->setColumnCount(columns);
    table->setRowCount(int(std::max<qsizetype>(0, m_preview.rows.size() - first)));
    QStringList headers;
    for (const QByteArray &name : std::as_const(m_preview.names))
        headers << toDisplayText(name);
    table->setHorizontalHeaderLabels(headers);
    for (qsizetype r = first; r < m_preview.rows.size(); ++r) {
        for (int col = 0; col < columns; ++col) {
            // The role comes from the box and not from the guess, so choosing Password masks the
            // column at once.
            const bool hidden = secret(ColumnRole(m_roleBoxes.at(col)->currentData().toInt()));
            // A row shorter than the list of names gives an empty value here instead of an index
            // out of range.
            const QByteArray value = m_preview.rows.at(r).value(col);
            // An empty secret stays empty, so the mask also tells that a value is there.
            auto *cell = new QTableWidgetItem(
                hidden && !value.isEmpty() ? Mask : toDisplayText(value).left(ShownLength));
            table->setItem(int(r - first), col, cell);
        }
    }
}

void TfrmImportPreview::btnImportClick()
{
    // Checked at the click because the roles can change without a reread; a refusal leaves the
    // dialog open with its choices.
    if (!layoutImportable(layout())) {
        m_dialogs.showMessage(PreviewText::NoLoginOrPassword());
        return;
    }
    accept();
}

std::optional<ImportLayout> askImportLayout(const QByteArray &csv, const QString &shownPath,
                                            Dialogs &dialogs, QWidget *parent)
{
    // The constructor already does the first reading, so the role boxes can be counted before the
    // dialog is shown.
    TfrmImportPreview preview(csv, shownPath, dialogs, parent);
    // Only a file of blank lines has no column to show; the handler refuses unreadable ones.
    if (preview.roleBoxes().isEmpty()) {
        dialogs.showMessage(PreviewText::NoRows().arg(shownPath));
        return std::nullopt;
    }
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.layout();
}
