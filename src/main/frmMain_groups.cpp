// Adding, renaming and deleting groups, and renaming items in place.
#include "main/frmMain.h"

#include "main/nodeeditdelegate.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"

#include <QTimer>

namespace MainText
{
const QString NewGroup = QStringLiteral("Input Group Name Here");
const QString GroupLimit = QStringLiteral("Group number exceeds limit");
const QString GroupHasItems =
    QStringLiteral("This Group still has info itmes, delete the items first.");
const QString LastGroup = QStringLiteral("Cannot delete the last group");
const QString GroupExists = QStringLiteral("There is already a group with this name.");
const QString EmptyGroupName = QStringLiteral("A group name cannot be empty.");
const QString EmptyTitle = QStringLiteral("An item title cannot be empty.");
} // namespace MainText

namespace
{
// Closes the in-place editor open on node, if any, without taking its text.
void dropEdit(QTreeWidget *tree, QTreeWidgetItem *node)
{
    if (QWidget *editor = tree->itemWidget(node, 0))
        emit tree->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}
} // namespace

void TfrmMain::setUpRenaming()
{
    auto *delegate = new NodeEditDelegate(
        [this](const QModelIndex &index, const QByteArray &name) {
            return treCntnEdited(ui->treCntn->itemFromIndex(index), name);
        },
        // F2 acts on the tree's current node, which need not be the one drawn selected.
        [this](const QModelIndex &index) {
            return ui->treCntn->itemFromIndex(index) == selectedNode();
        },
        ui->treCntn);
    ui->treCntn->setItemDelegate(delegate);
    ui->treCntn->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    // A new group whose name never came (Esc, or a refused name) must not stay as a group
    // without an entry. Queued: the view is still closing the editor.
    connect(delegate, &NodeEditDelegate::editEnded, this, [this](const QModelIndex &index) {
        if (!m_pendingNewGroup || ui->treCntn->itemFromIndex(index) != m_pendingNewGroup)
            return;
        m_pendingNewGroup = nullptr;
        QTimer::singleShot(0, this, [this, orphan = QPersistentModelIndex(index)] {
            if (orphan.isValid())
                removeNode(ui->treCntn->itemFromIndex(orphan));
        });
    });
}

void TfrmMain::btnAddGrpClick()
{
    auto *node = TreeWidgetNodeTree::item(m_tree.addRoot(toBytes(MainText::NewGroup)));
    updatePicture(node);
    ui->treCntn->setFocus();
    ui->treCntn->setCurrentItem(node);
    if (selectedNode() != node) {
        // The item being edited refused to let the selection go: no group to name.
        delete node;
        return;
    }
    ui->treCntn->editItem(node);
    m_keeper->tables.HeldNodeText.clear();
    m_pendingNewGroup = node;
}

void TfrmMain::btnEditGrpClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    ui->treCntn->setFocus();
    ui->treCntn->editItem(node);
}

bool TfrmMain::treCntnEdited(QTreeWidgetItem *node, const QByteArray &s)
{
    if (!node)
        return false;
    if (node->parent())
        return renameItem(node, s);

    // The edited node names its own entry: the selection may already have moved on (an edit
    // confirmed by selecting another node), and with it HeldNodeText.
    const bool isNew = node == m_pendingNewGroup;
    const QByteArray held = isNew ? QByteArray() : TreeWidgetNodeTree::bytesOf(node);
    if (s.isEmpty()) {
        m_platform.dialogs.showMessage(MainText::EmptyGroupName);
        return false;
    }
    const int entry = isNew ? 0 : FindGroup(m_keeper->tables, held);
    // Items are tied to their group by its name: two groups of one name would share them.
    for (int j = 1; j <= m_keeper->tables.GroupCount; ++j) {
        if (j != entry && m_keeper->tables.Groups[j] == s) {
            m_platform.dialogs.showMessage(MainText::GroupExists);
            return false;
        }
    }
    if (entry) {
        m_keeper->tables.Groups[entry] = s;
        for (int k = 1; k <= m_keeper->tables.ItemCount; ++k) {
            if (m_keeper->tables.Items[k].Group == held)
                m_keeper->tables.Items[k].Group = s;
        }
    } else {
        if (m_keeper->tables.GroupCount + 1 > MaxGroups) {
            m_platform.dialogs.showMessage(MainText::GroupLimit);
            return false;
        }
        m_keeper->tables.Groups[++m_keeper->tables.GroupCount] = s;
        if (isNew)
            m_pendingNewGroup = nullptr;
        // Items added to the node before its name came carry its caption; they go with it.
        for (int i = 0; i < node->childCount(); ++i) {
            if (const auto k = FindItemForNode(m_keeper->tables, m_tree, node->child(i)))
                m_keeper->tables.Items[*k].Group = s;
        }
    }
    if (node == selectedNode())
        m_keeper->tables.HeldNodeText = s;
    SaveRecordFile();
    return true;
}

bool TfrmMain::renameItem(QTreeWidgetItem *node, const QByteArray &s)
{
    // The record file cannot keep an item without a title.
    if (s.isEmpty()) {
        m_platform.dialogs.showMessage(MainText::EmptyTitle);
        return false;
    }
    if (const auto k = FindItemForNode(m_keeper->tables, m_tree, node))
        m_keeper->tables.Items[*k].Title = s;
    SaveRecordFile();
    return true;
}

void TfrmMain::btnDelGrpClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node || node->parent())
        return;
    if (node->childCount() > 0) {
        m_platform.dialogs.showMessage(MainText::GroupHasItems);
        return;
    }
    // A new group still being named has no entry yet: only its node goes, whatever its caption.
    const bool isNew = node == m_pendingNewGroup;
    if (!isNew && m_keeper->tables.GroupCount == 1) {
        m_platform.dialogs.showMessage(MainText::LastGroup);
        return;
    }
    // Moving the selection off the node would otherwise confirm a name it is about to lose.
    dropEdit(ui->treCntn, node);
    const QByteArray name = TreeWidgetNodeTree::bytesOf(node);
    if (const int j = isNew ? 0 : FindGroup(m_keeper->tables, name)) {
        for (int later = j; later < m_keeper->tables.GroupCount; ++later)
            m_keeper->tables.Groups[later] = m_keeper->tables.Groups[later + 1];
        m_keeper->tables.Groups[m_keeper->tables.GroupCount--].clear();
    }
    const int d = ui->treCntn->indexOfTopLevelItem(node);
    for (int k = 1; k <= m_keeper->tables.ItemCount; ++k) {
        if (m_keeper->tables.Items[k].NodeKey >= MaxItemsPerGroup * (d + 1))
            m_keeper->tables.Items[k].NodeKey -= MaxItemsPerGroup;
    }
    if (isNew)
        m_pendingNewGroup = nullptr;
    removeNode(node);
    SaveRecordFile();
}
