// What assistive tools read of the window, and the keys that reach what the mouse reaches.
#include "main/frmMain.h"

#include "platform/accessibility.h"
#include "ui_frmMain.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include <utility>

namespace
{

// The tree's own keys. Space or Enter selects the node that has the focus frame while none is
// selected: the tree makes a node current when it takes the focus without selecting it, and a
// keyboard user needs a way to take that node without moving off it and back.
class TreeKeys : public QObject
{
public:
    explicit TreeKeys(QTreeWidget *tree) : QObject(tree), m_tree(tree)
    {
        tree->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_tree || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            openMenuAtCurrentNode();
            return true;
        }
        const bool selectKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                               key->key() == Qt::Key_Enter;
        if (!selectKey || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        QTreeWidgetItem *current = m_tree->currentItem();
        if (!current || !m_tree->selectedItems().isEmpty())
            return false;
        m_tree->setCurrentItem(current);
        return true;
    }

private:
    // Shift+F10 is the desktop's other key for a context menu, beside the menu key that Qt
    // turns into one; the menu opens at the node with the focus frame.
    void openMenuAtCurrentNode()
    {
        QRect at = m_tree->visualItemRect(m_tree->currentItem());
        if (at.isEmpty())
            at = m_tree->viewport()->rect();
        // In the viewport's coordinates, as for a click.
        emit m_tree->customContextMenuRequested(at.center());
    }

    QTreeWidget *m_tree;
};

} // namespace

void TfrmMain::setUpAccessibility()
{
    // A caption beside a control names it, as a sighted user reads it.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {ui->Label2, ui->cbModify},   {ui->Label3, ui->cbShowPw},   {ui->Label5, ui->edtLogin},
        {ui->Label6, ui->edtPw},      {ui->Label7, ui->edtURL},     {ui->Label11, ui->memoDscp},
        {ui->Label1, ui->edtKeyword}, {ui->Label9, ui->cbSchTitle}, {ui->Label4, ui->cbSchLogin},
        {ui->Label8, ui->cbSchURL},   {ui->Label12, ui->cbSchDscp},
    };
    for (const auto &[label, control] : captions)
        label->setBuddy(control);

    // Controls whose caption alone would not tell one from another, or that have none.
    ui->treCntn->setAccessibleName(tr("Groups and items"));
    ui->btnLgnCpy->setAccessibleName(tr("Copy Login"));
    ui->btnPwCpy->setAccessibleName(tr("Copy Password"));
    ui->btnLch->setAccessibleName(tr("Open URL"));
    // The tree's header is hidden, yet Qt still offers its one column header to assistive tools;
    // without a text it has nothing to read out.
    ui->treCntn->headerItem()->setText(0, QString());

    ui->treCntn->setAccessibleDescription(
        tr("Space or Enter selects the item; F2 renames it; the menu key opens its commands"));
    ui->cbModify->setAccessibleDescription(
        tr("Lets you change the login, password, URL and description of the selected item"));
    ui->cbShowPw->setAccessibleDescription(tr("Shows the password instead of asterisks"));
    ui->btnLgnCpy->setAccessibleDescription(tr("Copies the login name to the clipboard"));
    ui->btnPwCpy->setAccessibleDescription(tr("Copies the password to the clipboard"));
    ui->btnLch->setAccessibleDescription(tr("Opens the URL in the web browser"));
    ui->btnChg->setAccessibleDescription(tr("Saves the changes made to the item"));
    ui->edtKeyword->setAccessibleDescription(tr("The text to search the items for"));
    ui->cbSchTitle->setAccessibleDescription(tr("Search in titles"));
    ui->cbSchLogin->setAccessibleDescription(tr("Search in login names"));
    ui->cbSchURL->setAccessibleDescription(tr("Search in URLs"));
    ui->cbSchDscp->setAccessibleDescription(tr("Search in descriptions"));
    ui->btnPrev->setAccessibleDescription(tr("Selects the previous item found"));
    ui->btnNext->setAccessibleDescription(tr("Selects the next item found"));

    // The real password, kept for copying, is read by no one: while "Show password" is unticked
    // the window shows only the mask, and so do the assistive tools.
    ui->edtHide->setFocusPolicy(Qt::NoFocus);
    hideFromAssistiveTools(ui->edtHide);

    new TreeKeys(ui->treCntn);

    // The menu bar has no accelerator letters: F10 opens its first menu, as elsewhere on the
    // desktop, and the arrow keys go on from there.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { ui->MainMenu->setActiveAction(ui->mnuFile->menuAction()); });
}
