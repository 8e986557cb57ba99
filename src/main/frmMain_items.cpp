// Adding and deleting items.
#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"

namespace MainText
{
const QString MaxItemsReached = QStringLiteral("You cannot add items because of the max limit.");
const QString GroupFull =
    QStringLiteral("You cannot add items to this group: a group holds at most 100 items.");
const QString DeleteItem = QStringLiteral("Delete this item?");
} // namespace MainText

void TfrmMain::btnAddItemClick()
{
    QTreeWidgetItem *group = selectedNode();
    if (!group || group->parent())
        return;
    TfrmAddItem *frmAddItem = addItemForm();
    if (frmAddItem->execFor(group->text(0)) != QDialog::Accepted)
        return;
    if (m_keeper->tables.ItemCount + 1 > MaxItems) {
        m_platform.dialogs.beep();
        m_platform.dialogs.showMessage(MainText::MaxItemsReached);
        return;
    }
    // Keys leave room for 100 items a group; one more would take the next group's first key.
    if (group->childCount() >= MaxItemsPerGroup) {
        m_platform.dialogs.beep();
        m_platform.dialogs.showMessage(MainText::GroupFull);
        return;
    }

    const int n = ++m_keeper->tables.ItemCount;
    TDetail &item = m_keeper->tables.Items[n];
    item.Group = TreeWidgetNodeTree::bytesOf(group);
    item.Title = frmAddItem->title();
    item.Login = frmAddItem->login();
    item.Password = frmAddItem->password();
    item.URL = frmAddItem->url();
    item.Dscp = frmAddItem->dscp();

    auto *node = TreeWidgetNodeTree::item(m_tree.addChild(group, item.Title));
    updatePicture(node);
    item.NodeKey = NodeKeyOf(m_tree, node);

    revealAndSelect(node);
    SaveRecordFile();
}

void TfrmMain::btnDelItemClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    if (!m_platform.dialogs.confirm(MainText::DeleteItem))
        return;
    if (!node->parent())
        return;
    const auto found = FindItemForNode(m_keeper->tables, m_tree, node);
    if (!found)
        return;
    const int k = *found;
    const int key = NodeKeyOf(m_tree, node);
    const int groupBase = key - key % MaxItemsPerGroup;

    // The node goes first: the tree moves the selection to a neighbour while the deleted node
    // still stands before it, and the panel must find that neighbour under its present key. The
    // panel's pending edit belonged to the deleted item, so that selection change writes nothing.
    m_keeper->tables.Items[k].NodeKey = -1;
    removeNode(node);

    for (int j = 1; j <= m_keeper->tables.ItemCount; ++j) {
        const int other = m_keeper->tables.Items[j].NodeKey;
        if (other > key && other < groupBase + MaxItemsPerGroup)
            m_keeper->tables.Items[j].NodeKey = other - 1;
    }
    for (int j = k; j < m_keeper->tables.ItemCount; ++j)
        m_keeper->tables.Items[j] = std::move(m_keeper->tables.Items[j + 1]);
    m_keeper->tables.Items[m_keeper->tables.ItemCount] = TDetail();
    --m_keeper->tables.ItemCount;

    // Hit numbers from an earlier search would now name other items.
    clearSearch();
    SaveRecordFile();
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
