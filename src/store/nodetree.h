#pragma once

#include <QByteArray>

// The two-level ordered tree of captioned nodes that shows the tables: group nodes at the root,
// item nodes below them. The store builds and reads the tree only through this interface; the
// main window adapts its tree widget to it, and tests use MemoryNodeTree.
class NodeTree
{
public:
    // An opaque handle owned by the tree; nullptr means "no node".
    using Node = void *;

    virtual ~NodeTree() = default;

    virtual Node addRoot(const QByteArray &text) = 0;
    virtual Node addChild(Node parent, const QByteArray &text) = 0;
    virtual int indexOf(Node node) const = 0; // among its siblings, from 0
    virtual Node parent(Node node) const = 0; // nullptr for a root node
    virtual int level(Node node) const = 0;   // 0 for a root node, 1 for a child
    virtual int count() const = 0;            // all nodes
    virtual Node nodeAt(int preorder) const = 0;
    virtual QByteArray text(Node node) const = 0;
    virtual void remove(Node node) = 0; // with its children

    virtual int rootCount() const = 0;
    virtual Node root(int index) const = 0;
    virtual int childCount(Node node) const = 0;
    virtual Node child(Node node, int index) const = 0;
};
