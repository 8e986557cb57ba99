#include "main/treeadapter.h"

#include "platform/text.h"

#include <QTreeWidget>

NodeTree::Node TreeWidgetNodeTree::addRoot(const QByteArray &text)
{
    auto *item = new QTreeWidgetItem(m_tree, QStringList{toText(text)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

NodeTree::Node TreeWidgetNodeTree::addChild(Node parent, const QByteArray &text)
{
    auto *child = new QTreeWidgetItem(item(parent), QStringList{toText(text)});
    child->setFlags(child->flags() | Qt::ItemIsEditable);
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

QByteArray TreeWidgetNodeTree::text(Node node) const
{
    return toBytes(item(node)->text(0));
}

void TreeWidgetNodeTree::remove(Node node)
{
    QTreeWidgetItem *doomed = item(node);
    QTreeWidgetItem *current = m_tree->currentItem();
    bool selectionInside = false;
    for (QTreeWidgetItem *i = current; i; i = i->parent())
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

void AnnouncingSelectionModel::setCurrentIndex(const QModelIndex &index, SelectionFlags command)
{
    if (index != currentIndex())
        emit currentAboutToChange(index);
    QItemSelectionModel::setCurrentIndex(index, command);
}
