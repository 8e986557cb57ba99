#pragma once

#include "store/nodetree.h"

#include <QItemSelectionModel>

#include <functional>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

// The stored bytes of a node's name, kept beside the caption: the caption is what the detail
// panel would show for them (single-byte text as its Windows-1252 characters), which does not
// always lead back to the same bytes.
inline constexpr int NodeBytesRole = Qt::UserRole + 1;

// The main window's tree widget seen as the store's NodeTree. A node's text is the stored bytes;
// its caption shows them as the panel does.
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
    int rootCount() const override;
    Node root(int index) const override;
    int childCount(Node node) const override;
    Node child(Node node, int index) const override;

    static QTreeWidgetItem *item(Node node) { return static_cast<QTreeWidgetItem *>(node); }
    // The name a node stands for, as stored; renaming, search and lookups by name work on these.
    static QByteArray bytesOf(const QTreeWidgetItem *node);
    static void setBytes(QTreeWidgetItem *node, const QByteArray &bytes);

private:
    QTreeWidget *m_tree;
};

// The tree's one notion of "the selected node": the node drawn selected, which is not always Qt's
// current node (the tree makes a node current when it takes the focus, with nothing drawn
// selected). Every change of it, made by a click, a key or code, is announced before it happens,
// and the announcement may refuse it; then the selection stays as it is.
class AnnouncingSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    // Asked with the node about to be selected (invalid for none); false keeps the selection.
    using Gate = std::function<bool(const QModelIndex &next)>;

    using QItemSelectionModel::QItemSelectionModel;
    void setGate(Gate gate) { m_gate = std::move(gate); }
    QModelIndex selectedNode() const;

    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override;
    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, SelectionFlags command) override;

signals:
    // The selected node has changed to node (invalid for none).
    void selectedNodeChanged(const QModelIndex &node);

private:
    QModelIndex predicted(const QItemSelection &selection, SelectionFlags command) const;
    bool allowed(const QModelIndex &next);
    void announceChange(const QModelIndex &before);

    Gate m_gate;
    bool m_changing = false;
    // A move refused during the event being handled.
    std::optional<QPersistentModelIndex> m_refused;
};
