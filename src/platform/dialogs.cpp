#include "dialogs.h"
#include "platform/owneronly.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace
{

constexpr int InputMaxLength = 255;

// Texts shown in boxes may quote the user's data, which must never be read as markup.
void setUpBox(QMessageBox &box, const QString &text)
{
    box.setWindowTitle(QGuiApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

} // namespace

void QtDialogs::showMessage(const QString &text)
{
    QMessageBox box(owner());
    setUpBox(box, text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtDialogs::confirm(const QString &text)
{
    QMessageBox box(owner());
    setUpBox(box, text);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int QtDialogs::choose(const QString &text, const QStringList &buttons)
{
    QMessageBox box(owner());
    setUpBox(box, text);
    box.setIcon(QMessageBox::Question);
    QList<QPushButton *> pushButtons;
    for (const QString &label : buttons)
        pushButtons << box.addButton(label, QMessageBox::ActionRole);
    if (!pushButtons.isEmpty())
        box.setDefaultButton(pushButtons.first());
    // Esc and the title bar's close button need an escape button; a hidden one answers -1.
    QPushButton *closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.exec();
    return int(pushButtons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
}

QString QtDialogs::inputBox(const QString &caption, const QString &prompt)
{
    QInputDialog box(owner());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Password);
    if (auto *label = box.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (auto *edit = box.findChild<QLineEdit *>())
        edit->setMaxLength(InputMaxLength);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

// Qt's own chooser writes the folders it visited into its settings file as it closes.
QString QtDialogs::openFileName(const QString &caption, const QString &filter)
{
    makeOwnerOnly(qtOwnSettingsPath());
    return QFileDialog::getOpenFileName(owner(), caption, QString(), filter);
}

QString QtDialogs::saveFileName(const QString &caption, const QString &suggested,
                                const QString &filter)
{
    makeOwnerOnly(qtOwnSettingsPath());
    return QFileDialog::getSaveFileName(owner(), caption, suggested, filter);
}

QWidget *QtDialogs::owner() const
{
    // A box over a window that is not shown (before the first show, or while in the tray) would
    // be placed over nothing; without an owner it is centred on the screen.
    return m_parent && m_parent->isVisible() ? m_parent : nullptr;
}

void QtDialogs::beep()
{
    QApplication::beep();
}
