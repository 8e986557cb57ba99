#include "options/frmOptions.h"

#include "ui_frmOptions.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace
{
// What a spin box shows while its tick is off, and takes when ticked.
constexpr int ShownClearSeconds = 10;
constexpr int ShownIdleMinutes = 5;

int minutesOf(int seconds)
{
    return std::clamp((seconds + 59) / 60, SettingsRange::LockAfterIdleMinutesMin,
                      SettingsRange::LockAfterIdleMinutesMax);
}
} // namespace

TfrmOptions::TfrmOptions(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmOptions>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->seClearClipboard->setRange(SettingsRange::ClearClipboardMin,
                                   SettingsRange::ClearClipboardMax);
    ui->seLockIdle->setRange(SettingsRange::LockAfterIdleMinutesMin,
                             SettingsRange::LockAfterIdleMinutesMax);
    connect(ui->cbClearClipboard, &QCheckBox::toggled, ui->seClearClipboard, &QWidget::setEnabled);
    connect(ui->cbLockIdle, &QCheckBox::toggled, ui->seLockIdle, &QWidget::setEnabled);
    connect(ui->btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

TfrmOptions::~TfrmOptions() = default;

void TfrmOptions::setValues(const SecuritySettings &values, bool busThere)
{
    m_shown = values;
    ui->cbClearClipboard->setChecked(values.ClearClipboardSeconds > 0);
    ui->seClearClipboard->setValue(values.ClearClipboardSeconds > 0 ? values.ClearClipboardSeconds
                                                                    : ShownClearSeconds);
    ui->seClearClipboard->setEnabled(values.ClearClipboardSeconds > 0);
    ui->cbLockIdle->setChecked(values.LockAfterIdleSeconds > 0);
    ui->seLockIdle->setValue(values.LockAfterIdleSeconds > 0
                                 ? minutesOf(values.LockAfterIdleSeconds)
                                 : ShownIdleMinutes);
    ui->seLockIdle->setEnabled(values.LockAfterIdleSeconds > 0);
    ui->cbLockOnScreenLock->setChecked(values.LockOnScreenLock);
    ui->lblNoBus->setVisible(!busThere);
    ui->cbLockOnHide->setChecked(values.LockOnHide);
}

SecuritySettings TfrmOptions::values() const
{
    SecuritySettings values;
    values.ClearClipboardSeconds =
        ui->cbClearClipboard->isChecked() ? ui->seClearClipboard->value() : 0;
    if (!ui->cbLockIdle->isChecked())
        values.LockAfterIdleSeconds = 0;
    else if (m_shown.LockAfterIdleSeconds > 0 &&
             ui->seLockIdle->value() == minutesOf(m_shown.LockAfterIdleSeconds))
        values.LockAfterIdleSeconds = m_shown.LockAfterIdleSeconds;
    else
        values.LockAfterIdleSeconds = ui->seLockIdle->value() * 60;
    values.LockOnScreenLock = ui->cbLockOnScreenLock->isChecked();
    values.LockOnHide = ui->cbLockOnHide->isChecked();
    return values;
}

void TfrmOptions::setDesktopValues(const DesktopSettings &values, bool trayThere)
{
    ui->cbStartAtLogin->setChecked(values.StartAtLogin);
    ui->cbCloseToTray->setChecked(values.CloseHidesToTray);
    ui->cbCloseToTray->setEnabled(trayThere);
    ui->cbCloseToTray->setToolTip(trayThere ? QString() : OptionsText::NoTray());
}

DesktopSettings TfrmOptions::desktopValues() const
{
    return {ui->cbStartAtLogin->isChecked(), ui->cbCloseToTray->isChecked()};
}
