#include "AddItem/frmAddItem.h"

#include "generator/frmGenerate.h"
#include "platform/dialogs.h"
#include "platform/memolines.h"
#include "platform/onelineedit.h"
#include "platform/secretfields.h"
#include "platform/text.h"
#include "store/recordformat.h"
#include "store/wipe.h"
#include "ui_frmAddItem.h"

#include <QAction>
#include <QCloseEvent>

#include <utility>

TfrmAddItem::TfrmAddItem(Dialogs &dialogs, UserSettings &settings, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAddItem>()), m_dialogs(dialogs),
      m_settings(settings)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(size().expandedTo(minimumSizeHint())); // a larger desktop font needs a larger dialog
    for (QPushButton *b : {ui->btnOK, ui->btnCancel, ui->btnClear}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QLineEdit *edit : {ui->edtTitle, ui->edtLogin, ui->edtPw, ui->edtURL})
        makeOneLineEdit(edit);
    // The caption beside each field names it for assistive tools.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {ui->Label6, ui->edtTitle}, {ui->Label2, ui->edtLogin}, {ui->Label3, ui->edtPw},
        {ui->Label4, ui->edtURL},   {ui->Label5, ui->memoDscp},
    };
    for (const auto &[label, field] : captions)
        label->setBuddy(field);
    ui->btnClear->setAccessibleDescription(tr("Empties every field"));
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmAddItem::btnOKClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TfrmAddItem::btnClearClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmAddItem::btnCancelClick);

    // An action of the field itself: its menu lists it and its shortcut works while it has focus.
    m_generate = new QAction(GenerateText::Command(), ui->edtPw);
    m_generate->setObjectName("mnuGenerate");
    m_generate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_generate->setShortcutContext(Qt::WidgetShortcut);
    ui->edtPw->addAction(m_generate);
    connect(m_generate, &QAction::triggered, this, &TfrmAddItem::mnuGenerateClick);
    showStrengthOnHover(ui->edtPw, [this] { return ui->edtPw->text(); });
    markSecretField(ui->edtPw);
}

void TfrmAddItem::mnuGenerateClick()
{
    generateInto(ui->edtPw, m_dialogs, m_settings);
}

TfrmAddItem::~TfrmAddItem() = default;

int TfrmAddItem::execFor(const QString &groupName)
{
    m_groupName = groupName;
    return exec();
}

int TfrmAddItem::execWith(const QString &groupName, const ItemValues &typed)
{
    m_typed = typed;
    const int result = execFor(groupName);
    for (QByteArray *value : {&m_typed->Title, &m_typed->Login, &m_typed->Password, &m_typed->URL})
        wipeHeld(*value);
    for (QByteArray &line : m_typed->Dscp)
        wipeHeld(line);
    m_typed.reset();
    return result;
}

bool TfrmAddItem::hasInput() const
{
    return !ui->edtTitle->text().isEmpty() || !ui->edtLogin->text().isEmpty() ||
           !ui->edtPw->text().isEmpty() || !ui->edtURL->text().isEmpty() ||
           !ui->memoDscp->document()->isEmpty();
}

void TfrmAddItem::dropForLock()
{
    m_result = Rejected;
    QDialog::done(Rejected);
}

void TfrmAddItem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window restored after minimising is shown again too, and must keep its input.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmAddItem::FormActivate()
{
    ui->lblGroup->setText(m_groupName);
    btnClearClick();
    if (m_typed) {
        ui->edtTitle->setText(toDisplayText(m_typed->Title));
        ui->edtLogin->setText(toDisplayText(m_typed->Login));
        ui->edtPw->setText(toDisplayText(m_typed->Password));
        ui->edtURL->setText(toDisplayText(m_typed->URL));
        showMemoLines(*ui->memoDscp, m_typed->Dscp);
    }
    ConfirmOnClose = true;
    m_result = Rejected;
    ui->edtTitle->setFocus();
}

void TfrmAddItem::btnOKClick()
{
    if (ui->edtLogin->text().isEmpty() || ui->edtPw->text().isEmpty() ||
        ui->edtTitle->text().isEmpty()) {
        m_dialogs.beep();
        m_dialogs.showMessage(AddItemText::EmptyValue());
        return;
    }
    for (const QByteArray &line : dscp()) {
        if (!isStorableDscpLine(line)) {
            m_dialogs.showMessage(AddItemText::UnstorableLine());
            return;
        }
    }
    ConfirmOnClose = false;
    close();
}

void TfrmAddItem::btnClearClick()
{
    ui->edtTitle->clear();
    ui->edtLogin->clear();
    ui->edtPw->clear();
    ui->edtURL->clear();
    ui->memoDscp->clear();
}

void TfrmAddItem::btnCancelClick()
{
    close();
}

void TfrmAddItem::reject()
{
    close();
}

void TfrmAddItem::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(m_result);
}

bool TfrmAddItem::FormCloseQuery()
{
    if (!ConfirmOnClose) {
        m_result = Accepted;
        return true;
    }
    m_result = Rejected;
    if (ui->edtTitle->text().isEmpty() && ui->edtLogin->text().isEmpty() &&
        ui->edtPw->text().isEmpty())
        return true;
    m_dialogs.beep();
    return m_dialogs.confirm(AddItemText::Discard());
}

QByteArray TfrmAddItem::title() const
{
    return toBytes(ui->edtTitle->text());
}

QByteArray TfrmAddItem::login() const
{
    return toBytes(ui->edtLogin->text());
}

QByteArray TfrmAddItem::password() const
{
    return toBytes(ui->edtPw->text());
}

QByteArray TfrmAddItem::url() const
{
    return toBytes(ui->edtURL->text());
}

// Read block by block: the memo's plain text would turn a no-break space into a blank and a
// line separator into a line break.
QList<QByteArray> TfrmAddItem::dscp() const
{
    return memoLines(*ui->memoDscp);
}
