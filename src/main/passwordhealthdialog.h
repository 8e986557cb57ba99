#pragma once

#include <QDialog>

class Dialogs;
class QPlainTextEdit;
class Keeper;

// File > Password Health...: the keeper's password health report, read-only, and the same
// report again with a local breached-password list the user picks. Nothing leaves the computer.
class PasswordHealthDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordHealthDialog(const Keeper &keeper, Dialogs &dialogs, QWidget *parent = nullptr);

    // Looks the passwords up in the list at path as well; false after saying why it cannot.
    bool checkBreached(const QString &path);
    QString reportText() const;

private:
    void chooseBreachedList();

    // Read at each look: the records may have changed or closed meanwhile.
    const Keeper &m_keeper;
    Dialogs &m_dialogs;
    QPlainTextEdit *m_report;
};
