#include "main/passwordhealthdialog.h"

#include "keeper/health.h"
#include "keeper/keeper.h"
#include "platform/dialogs.h"
#include "store/breachedlist.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace HealthText
{
static QString Caption()
{
    return QCoreApplication::translate("HealthText", "Password Health");
}
static QString CheckBreached()
{
    return QCoreApplication::translate("HealthText", "Check a &Breached-Password List...");
}
static QString ListCaption()
{
    return QCoreApplication::translate("HealthText", "Breached-Password List");
}
static QString ListFilter()
{
    return QCoreApplication::translate("HealthText", "Text files (*.txt);;All files (*)");
}
static QString CannotRead()
{
    return QCoreApplication::translate("HealthText", "Cannot read \"%1\": %2.");
}
} // namespace HealthText

PasswordHealthDialog::PasswordHealthDialog(const Keeper &keeper, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_keeper(keeper), m_dialogs(dialogs), m_report(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("dlgPasswordHealth"));
    setWindowTitle(HealthText::Caption());
    m_report->setObjectName(QStringLiteral("memHealth"));
    m_report->setReadOnly(true);
    m_report->setAccessibleName(HealthText::Caption());
    const RecordTables &tables = m_keeper.tables();
    m_report->setPlainText(passwordHealthText(checkPasswordHealth(tables), tables));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *breached =
        buttons->addButton(HealthText::CheckBreached(), QDialogButtonBox::ActionRole);
    breached->setObjectName(QStringLiteral("btnBreached"));
    connect(breached, &QPushButton::clicked, this, &PasswordHealthDialog::chooseBreachedList);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_report);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 24);
}

void PasswordHealthDialog::chooseBreachedList()
{
    const QString path =
        m_dialogs.openFileName(HealthText::ListCaption(), HealthText::ListFilter());
    if (!path.isEmpty())
        checkBreached(path);
}

bool PasswordHealthDialog::checkBreached(const QString &path)
{
    BreachedList list;
    QString error;
    if (!list.open(path, &error)) {
        m_dialogs.showMessage(HealthText::CannotRead().arg(path, error));
        return false;
    }
    const RecordTables &tables = m_keeper.tables();
    m_report->setPlainText(passwordHealthText(checkPasswordHealth(tables, &list), tables));
    return true;
}

QString PasswordHealthDialog::reportText() const
{
    return m_report->toPlainText();
}
