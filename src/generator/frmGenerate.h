#pragma once

#include <QDialog>
#include <QString>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>

class Dialogs;
struct GeneratorSettings;
class QLineEdit;
class UserSettings;

namespace Ui
{
class TfrmGenerate;
}

namespace GenerateText
{
inline QString Command()
{
    return QCoreApplication::translate("GenerateText", "Generate Password...");
}
} // namespace GenerateText

// "Generate Password": the length and the kinds of characters, a password drawn to them, the
// exact entropy of such a draw, and OK to take it. It opens with the choices last taken with OK and
// remembers them at the next OK.
class TfrmGenerate : public QDialog
{
    Q_OBJECT

public:
    TfrmGenerate(Dialogs &dialogs, UserSettings &settings, QWidget *parent = nullptr);
    ~TfrmGenerate() override;

    // The password shown.
    QString password() const;

    Ui::TfrmGenerate *form() const { return ui.get(); }

public slots:
    void btnGenerateClick();
    void btnOKClick();

private:
    GeneratorSettings choices() const;
    // A new password for the choices shown, or an empty field where they cannot be met.
    void regenerate();
    void showStrength();

    std::unique_ptr<Ui::TfrmGenerate> ui;
    Dialogs &m_dialogs;
    UserSettings &m_settings;
};

// Opens "Generate Password" over edit's window and, on OK, puts the password into edit in place
// of what it held.
void generateInto(QLineEdit *edit, Dialogs &dialogs, UserSettings &settings);

// The estimate of password as a tool tip: "Strength: N bits (word)", or none for no password.
QString strengthToolTip(const QString &password);

// Gives edit the estimate of password() as its tool tip, worked out each time the tool tip is
// about to show rather than at every change, so typing and filling the field cost nothing.
void showStrengthOnHover(QLineEdit *edit, std::function<QString()> password);
