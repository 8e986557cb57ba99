// Adding, renaming and deleting groups, and renaming items in place.
#include "main/frmMain.h"

#include "main/nodeeditdelegate.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"

#include <QCoreApplication>
#include <QTimer>

namespace MainText
{
static QString NewGroup()
{
    return QCoreApplication::translate("MainText", "Input Group Name Here");
}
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
    auto *node = TreeWidgetNodeTree::item(m_tree.addRoot(toBytes(MainText::NewGroup())));
    updatePicture(node);
    ui->treCntn->setFocus();
    ui->treCntn->setCurrentItem(node);
    if (selectedNode() != node) {
        // The item being edited refused to let the selection go: no group to name.
        delete node;
        return;
    }
    ui->treCntn->editItem(node);
    m_keeper->holdNodeText({});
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
    // confirmed by selecting another node), and with it the held node text.
    const bool isNew = node == m_pendingNewGroup;
    if (const Refusal refused = m_keeper->nameGroup(m_tree, node, s, isNew)) {
        showRefusal(refused);
        return false;
    }
    if (isNew)
        m_pendingNewGroup = nullptr;
    if (node == selectedNode())
        m_keeper->holdNodeText(s);
    return true;
}

bool TfrmMain::renameItem(QTreeWidgetItem *node, const QByteArray &s)
{
    if (const Refusal refused = m_keeper->renameItem(m_tree, node, s)) {
        showRefusal(refused);
        return false;
    }
    return true;
}

void TfrmMain::btnDelGrpClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node || node->parent())
        return;
    const bool isNew = node == m_pendingNewGroup;
    if (const Refusal refused = m_keeper->groupDeleteRefusal(m_tree, node, isNew)) {
        showRefusal(refused);
        return;
    }
    // Moving the selection off the node would otherwise confirm a name it is about to lose.
    dropEdit(ui->treCntn, node);
    if (isNew)
        m_pendingNewGroup = nullptr;
    m_dropPendingEdit = true;
    m_keeper->deleteGroup(m_tree, node, isNew);
    m_dropPendingEdit = false;
}
