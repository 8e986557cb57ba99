#include "generator/frmGenerate.h"

#include "platform/dialogs.h"
#include "platform/secretfields.h"
#include "platform/usersettings.h"
#include "store/generatorentropy.h"
#include "store/passwordgenerator.h"
#include "store/strength.h"
#include "ui_frmGenerate.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>

namespace
{

class StrengthOnHover : public QObject
{
public:
    StrengthOnHover(QLineEdit *edit, std::function<QString()> password)
        : QObject(edit), m_edit(edit), m_password(std::move(password))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip)
            m_edit->setToolTip(strengthToolTip(m_password()));
        return false;
    }

private:
    QLineEdit *m_edit;
    std::function<QString()> m_password;
};

PasswordRecipe recipeOf(const GeneratorSettings &s)
{
    return {s.Length, s.UpperCase, s.LowerCase, s.Digits, s.Symbols, s.LeaveOutLookAlikes};
}

} // namespace

TfrmGenerate::TfrmGenerate(Dialogs &dialogs, UserSettings &settings, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmGenerate>()), m_dialogs(dialogs),
      m_settings(settings)
{
    ui->setupUi(this);
    ui->edtPassword->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    markSecretField(ui->edtPassword);
    ui->spnLength->setRange(SettingsRange::GeneratorLengthMin, SettingsRange::GeneratorLengthMax);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const GeneratorSettings &last = m_settings.generator();
    ui->spnLength->setValue(last.Length);
    ui->cbUpperCase->setChecked(last.UpperCase);
    ui->cbLowerCase->setChecked(last.LowerCase);
    ui->cbDigits->setChecked(last.Digits);
    ui->cbSymbols->setChecked(last.Symbols);
    ui->cbLookAlikes->setChecked(last.LeaveOutLookAlikes);
    regenerate();

    connect(ui->spnLength, &QSpinBox::valueChanged, this, &TfrmGenerate::regenerate);
    for (QCheckBox *box :
         {ui->cbUpperCase, ui->cbLowerCase, ui->cbDigits, ui->cbSymbols, ui->cbLookAlikes})
        connect(box, &QCheckBox::toggled, this, &TfrmGenerate::regenerate);
    connect(ui->btnGenerate, &QPushButton::clicked, this, &TfrmGenerate::btnGenerateClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmGenerate::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmGenerate::reject);
}

// The password leaves with the dialog rather than staying in a field nobody sees.
TfrmGenerate::~TfrmGenerate()
{
    ui->edtPassword->clear();
}

QString TfrmGenerate::password() const
{
    return ui->edtPassword->text();
}

GeneratorSettings TfrmGenerate::choices() const
{
    GeneratorSettings s;
    s.Length = ui->spnLength->value();
    s.UpperCase = ui->cbUpperCase->isChecked();
    s.LowerCase = ui->cbLowerCase->isChecked();
    s.Digits = ui->cbDigits->isChecked();
    s.Symbols = ui->cbSymbols->isChecked();
    s.LeaveOutLookAlikes = ui->cbLookAlikes->isChecked();
    return s;
}

// Each change of the choices draws at once, so the password shown always fits them; choices
// that cannot be met leave the field empty until Generate or OK says why.
void TfrmGenerate::regenerate()
{
    ui->edtPassword->setText(generatePassword(recipeOf(choices())).value_or(QString()));
    showStrength();
}

// The field only ever holds a password drawn here, so its strength is known exactly; the
// estimate, which judges a text without knowing how it was made, would read it as weaker.
void TfrmGenerate::showStrength()
{
    const QString text =
        ui->edtPassword->text().isEmpty() ? QString() : generatedStrengthText(recipeOf(choices()));
    ui->lblStrength->setText(text);
    ui->lblStrength->setAccessibleName(text.isEmpty() ? tr("Strength") : text);
}

void TfrmGenerate::btnGenerateClick()
{
    QString refusal;
    const auto drawn = generatePassword(recipeOf(choices()), &refusal);
    if (!drawn) {
        m_dialogs.showMessage(refusal);
        return;
    }
    ui->edtPassword->setText(*drawn);
    showStrength();
}

void TfrmGenerate::btnOKClick()
{
    const QString refusal = recipeRefusal(recipeOf(choices()));
    if (!refusal.isEmpty()) {
        m_dialogs.showMessage(refusal);
        return;
    }
    // A file that cannot be written keeps the choices for this run only; nothing to ask.
    m_settings.setGenerator(choices());
    accept();
}

void generateInto(QLineEdit *edit, Dialogs &dialogs, UserSettings &settings)
{
    TfrmGenerate dialog(dialogs, settings, edit->window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    edit->setText(dialog.password());
    edit->setFocus();
}

QString strengthToolTip(const QString &password)
{
    return password.isEmpty() ? QString() : estimateStrength(password).text();
}

void showStrengthOnHover(QLineEdit *edit, std::function<QString()> password)
{
    new StrengthOnHover(edit, std::move(password));
}
