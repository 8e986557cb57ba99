// Adding and deleting items.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"
#include <QCoreApplication>

namespace MainText
{
static QString DeleteItem()
{
    return QCoreApplication::translate("MainText", "Delete this item?");
}
} // namespace MainText

void TfrmMain::btnAddItemClick()
{
    QTreeWidgetItem *group = selectedNode();
    if (!group || group->parent())
        return;
    addItemTo(group, nullptr);
}

// The Add Item dialog for the group named, with what a lock kept typed in it: the group
// selected, or the first if it is gone meanwhile.
void TfrmMain::addItemTo(const QString &groupName, const ItemValues &typed)
{
    const QList<QTreeWidgetItem *> found =
        ui->treCntn->findItems(groupName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QTreeWidgetItem *group = found.isEmpty() ? ui->treCntn->topLevelItem(0) : found.first();
    if (!group)
        return;
    revealAndSelect(group);
    addItemTo(group, &typed);
}

void TfrmMain::addItemTo(QTreeWidgetItem *group, const ItemValues *typed)
{
    TfrmAddItem *form = addItemForm();
    const QString name = group->text(0);
    if ((typed ? form->execWith(name, *typed) : form->execFor(name)) != QDialog::Accepted)
        return;
    NodeTree::Node added = nullptr;
    if (const Refusal refused = m_keeper->addItem(
            m_tree, group,
            {form->title(), form->login(), form->password(), form->url(), form->dscp()}, &added)) {
        showRefusal(refused);
        return;
    }
    auto *node = TreeWidgetNodeTree::item(added);
    updatePicture(node);
    revealAndSelect(node);
}

void TfrmMain::btnDelItemClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    if (!m_platform.dialogs.confirm(MainText::DeleteItem()))
        return;
    if (!node->parent())
        return;
    // The panel's pending edit belonged to the deleted item, so the selection change that the
    // node's removal makes writes nothing.
    m_dropPendingEdit = true;
    m_keeper->deleteItem(m_tree, node);
    m_dropPendingEdit = false;
    clearSearch();
}

void TfrmMain::removeNode(QTreeWidgetItem *node)
{
    m_dropPendingEdit = true;
    m_tree.remove(node);
    m_dropPendingEdit = false;
}

void TfrmMain::revealAndSelect(QTreeWidgetItem *node)
{
    ui->treCntn->setFocus();
    if (node->parent())
        node->parent()->setExpanded(true);
    ui->treCntn->scrollToItem(node);
    ui->treCntn->setCurrentItem(node);
}
