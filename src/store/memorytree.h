#pragma once

#include "store/nodetree.h"

#include <memory>
#include <vector>

// A plain in-memory NodeTree, for tests, benchmarks and the fuzzer.
class MemoryNodeTree : public NodeTree
{
public:
    Node addRoot(const QByteArray &text) override;
    Node addChild(Node parent, const QByteArray &text) override;
    int indexOf(Node node) const override;
    Node parent(Node node) const override;
    int level(Node node) const override;
    int count() const override;
    Node nodeAt(int preorder) const override;
    QByteArray text(Node node) const override;
    void remove(Node node) override;

    int rootCount() const override { return int(m_roots.size()); }
    Node root(int index) const override { return m_roots.at(index).get(); }
    int childCount(Node node) const override;
    Node child(Node node, int index) const override;

private:
    struct Entry {
        QByteArray text;
        Entry *parent = nullptr;
        std::vector<std::unique_ptr<Entry>> children;
    };
    static Entry *entry(Node node) { return static_cast<Entry *>(node); }
    const std::vector<std::unique_ptr<Entry>> &siblingsOf(const Entry *e) const;

    std::vector<std::unique_ptr<Entry>> m_roots;
};
