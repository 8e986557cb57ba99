#pragma once

#include "keeper/keeper.h"
#include "keeper/refusal.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

#include <QCoreApplication>
#include <memory>
#include <optional>

class Dialogs;
class QAction;
class UserSettings;

namespace Ui
{
class TfrmAddItem;
}

namespace AddItemText
{
// The dialog refuses what the keeper would, with the same words.
inline QString EmptyValue()
{
    return KeeperText::EmptyValue();
}
inline QString Discard()
{
    return QCoreApplication::translate("AddItemText", "Discard all your input?");
}
inline QString UnstorableLine()
{
    return KeeperText::UnstorableLine();
}
} // namespace AddItemText

// The Add Item dialog: one instance for the whole run, reused for every addition.
class TfrmAddItem : public QDialog
{
    Q_OBJECT

public:
    TfrmAddItem(Dialogs &dialogs, UserSettings &settings, QWidget *parent = nullptr);
    ~TfrmAddItem() override;

    // Shows the dialog modally for the named group; Accepted only through a successful OK.
    int execFor(const QString &groupName);
    // The same with the fields filled in: what the user had typed when a lock came.
    int execWith(const QString &groupName, const ItemValues &typed);
    const QString &groupName() const { return m_groupName; }
    // Whether any field holds something.
    bool hasInput() const;
    // Closes the dialog as cancelled, without asking: a lock has kept what its fields held.
    void dropForLock();

    // The input, as stored bytes.
    QByteArray title() const;
    QByteArray login() const;
    QByteArray password() const;
    QByteArray url() const;
    QList<QByteArray> dscp() const;

    Ui::TfrmAddItem *form() const { return ui.get(); }

public slots:
    void btnOKClick();
    void btnClearClick();
    void btnCancelClick();
    void mnuGenerateClick();
    // Every request to close goes through the close check, Esc included.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormActivate();
    // Whether the dialog may close; sets the dialog's result.
    bool FormCloseQuery();

    std::unique_ptr<Ui::TfrmAddItem> ui;
    Dialogs &m_dialogs;
    UserSettings &m_settings;
    // "Generate Password..." in the password field's menu, Ctrl+G there.
    QAction *m_generate = nullptr;
    QString m_groupName;
    std::optional<ItemValues> m_typed;
    bool ConfirmOnClose = false;
    int m_result = Rejected;
};
