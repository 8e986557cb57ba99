#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// Every modal box the forms show goes through this interface, so tests can script the answers
// and read the exact texts.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A plain message with one OK button; returns when the user has closed it.
    virtual void showMessage(const QString &text) = 0;
    // A question with the buttons Yes and No and a question icon; closing it counts as No.
    virtual bool confirm(const QString &text) = 0;
    // A question answered by one of several buttons, the first the default; returns the index
    // of the button pressed, or -1 when the box was closed without one.
    virtual int choose(const QString &text, const QStringList &buttons) = 0;
    // A masked single-line entry of at most 255 characters, empty on Cancel or close.
    virtual QString inputBox(const QString &caption, const QString &prompt) = 0;
    // A file chooser for a file to read; the path chosen, or empty on Cancel.
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    // A file chooser for a file to write, starting at suggested, which asks before replacing a
    // file; the path chosen, or empty on Cancel.
    virtual QString saveFileName(const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    virtual void beep() = 0;
};

// The real boxes: QMessageBox, QInputDialog, QFileDialog and QApplication::beep.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &buttons) override;
    QString inputBox(const QString &caption, const QString &prompt) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &suggested,
                         const QString &filter) override;
    void beep() override;

private:
    QWidget *owner() const;

    QPointer<QWidget> m_parent;
};
