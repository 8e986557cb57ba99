#pragma once

#include "store/nodetree.h"

#include <QItemSelectionModel>

class QTreeWidget;
class QTreeWidgetItem;

// The main window's tree widget seen as the store's NodeTree. Captions go through the lossless
// text conversion, so a node's text is the stored bytes.
class TreeWidgetNodeTree : public NodeTree
{
public:
    explicit TreeWidgetNodeTree(QTreeWidget *tree) : m_tree(tree) {}

    Node addRoot(const QByteArray &text) override;
    Node addChild(Node parent, const QByteArray &text) override;
    int indexOf(Node node) const override;
    Node parent(Node node) const override;
    int level(Node node) const override;
    int count() const override;
    Node nodeAt(int preorder) const override;
    QByteArray text(Node node) const override;
    // Moves the selection away first, so that the changing and changed handlers run for it in
    // order, then deletes the node.
    void remove(Node node) override;

    static QTreeWidgetItem *item(Node node) { return static_cast<QTreeWidgetItem *>(node); }

private:
    QTreeWidget *m_tree;
};

// Announces a change of the current index before it happens, whatever makes it (a click, a key,
// code), so the tree has a "changing" event before its "changed" one.
class AnnouncingSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    using QItemSelectionModel::QItemSelectionModel;
    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override;

signals:
    void currentAboutToChange(const QModelIndex &next);
};
