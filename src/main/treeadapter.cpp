#include "main/treeadapter.h"

#include "platform/text.h"

#include <QTimer>
#include <QTreeWidget>

QByteArray TreeWidgetNodeTree::bytesOf(const QTreeWidgetItem *node)
{
    return node->data(0, NodeBytesRole).toByteArray();
}

void TreeWidgetNodeTree::setBytes(QTreeWidgetItem *node, const QByteArray &bytes)
{
    node->setData(0, NodeBytesRole, bytes);
    node->setText(0, toDisplayText(bytes));
}

NodeTree::Node TreeWidgetNodeTree::addRoot(const QByteArray &text)
{
    auto *root = new QTreeWidgetItem;
    setBytes(root, text);
    root->setFlags(root->flags() | Qt::ItemIsEditable);
    m_tree->addTopLevelItem(root);
    return root;
}

NodeTree::Node TreeWidgetNodeTree::addChild(Node parent, const QByteArray &text)
{
    auto *child = new QTreeWidgetItem;
    setBytes(child, text);
    child->setFlags(child->flags() | Qt::ItemIsEditable);
    item(parent)->addChild(child);
    return child;
}

int TreeWidgetNodeTree::indexOf(Node node) const
{
    QTreeWidgetItem *i = item(node);
    return i->parent() ? i->parent()->indexOfChild(i) : m_tree->indexOfTopLevelItem(i);
}

NodeTree::Node TreeWidgetNodeTree::parent(Node node) const
{
    return item(node)->parent();
}

int TreeWidgetNodeTree::level(Node node) const
{
    return item(node)->parent() ? 1 : 0;
}

int TreeWidgetNodeTree::count() const
{
    int n = m_tree->topLevelItemCount();
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        n += m_tree->topLevelItem(g)->childCount();
    return n;
}

NodeTree::Node TreeWidgetNodeTree::nodeAt(int preorder) const
{
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *root = m_tree->topLevelItem(g);
        if (preorder == 0)
            return root;
        --preorder;
        if (preorder < root->childCount())
            return root->child(preorder);
        preorder -= root->childCount();
    }
    return nullptr;
}

int TreeWidgetNodeTree::rootCount() const
{
    return m_tree->topLevelItemCount();
}

NodeTree::Node TreeWidgetNodeTree::root(int index) const
{
    return m_tree->topLevelItem(index);
}

int TreeWidgetNodeTree::childCount(Node node) const
{
    return item(node)->childCount();
}

NodeTree::Node TreeWidgetNodeTree::child(Node node, int index) const
{
    return item(node)->child(index);
}

QByteArray TreeWidgetNodeTree::text(Node node) const
{
    return bytesOf(item(node));
}

void TreeWidgetNodeTree::remove(Node node)
{
    QTreeWidgetItem *doomed = item(node);
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    bool selectionInside = false;
    for (QTreeWidgetItem *i = selected.value(0); i; i = i->parent())
        selectionInside = selectionInside || i == doomed;
    if (selectionInside) {
        // The node the tree would pick itself: the one below, else the one above.
        QTreeWidgetItem *next = m_tree->itemBelow(doomed);
        while (next && next->parent() == doomed)
            next = m_tree->itemBelow(next);
        if (!next)
            next = m_tree->itemAbove(doomed);
        if (next)
            m_tree->setCurrentItem(next);
        else
            m_tree->setCurrentItem(nullptr);
    }
    delete doomed;
}

QModelIndex AnnouncingSelectionModel::selectedNode() const
{
    for (const QModelIndex &index : selectedIndexes()) {
        if (index.column() == 0)
            return index;
    }
    return {};
}

// The selected node once the selection and command are applied; the tree selects one node at most.
QModelIndex AnnouncingSelectionModel::predicted(const QItemSelection &selection,
                                                SelectionFlags command) const
{
    QModelIndex node = command & Clear ? QModelIndex() : selectedNode();
    for (const QModelIndex &index : selection.indexes()) {
        if (index.column() != 0)
            continue;
        if (command & Select)
            node = index;
        else if (command & Deselect)
            node = index == node ? QModelIndex() : node;
        else if (command & Toggle)
            node = index == node ? QModelIndex() : index;
    }
    return node;
}

bool AnnouncingSelectionModel::allowed(const QModelIndex &next)
{
    if (next == selectedNode() || !m_gate)
        return true;
    // One key press or click can try the same move twice (the current index, then the
    // selection); the user hears about a refusal once.
    if (m_refused && *m_refused == next)
        return false;
    if (m_gate(next))
        return true;
    m_refused = QPersistentModelIndex(next);
    QTimer::singleShot(0, this, [this] { m_refused.reset(); });
    return false;
}

void AnnouncingSelectionModel::announceChange(const QModelIndex &before)
{
    const QModelIndex after = selectedNode();
    if (after != before)
        emit selectedNodeChanged(after);
}

void AnnouncingSelectionModel::setCurrentIndex(const QModelIndex &index, SelectionFlags command)
{
    const QModelIndex before = selectedNode();
    if (command != NoUpdate && !allowed(predicted(QItemSelection(index, index), command)))
        return;
    m_changing = true;
    QItemSelectionModel::setCurrentIndex(index, command);
    m_changing = false;
    announceChange(before);
}

void AnnouncingSelectionModel::select(const QItemSelection &selection, SelectionFlags command)
{
    if (m_changing) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    const QModelIndex before = selectedNode();
    if (!allowed(predicted(selection, command))) {
        // A click moves the current node before it selects; it goes back with the selection.
        if (before.isValid() && currentIndex() != before)
            QItemSelectionModel::setCurrentIndex(before, NoUpdate);
        return;
    }
    QItemSelectionModel::select(selection, command);
    announceChange(before);
}
