#include "store/memorytree.h"

#include <algorithm>

NodeTree::Node MemoryNodeTree::addRoot(const QByteArray &text)
{
    auto e = std::make_unique<Entry>();
    e->text = text;
    m_roots.push_back(std::move(e));
    return m_roots.back().get();
}

NodeTree::Node MemoryNodeTree::addChild(Node parent, const QByteArray &text)
{
    auto e = std::make_unique<Entry>();
    e->text = text;
    e->parent = entry(parent);
    entry(parent)->children.push_back(std::move(e));
    return entry(parent)->children.back().get();
}

const std::vector<std::unique_ptr<MemoryNodeTree::Entry>> &
MemoryNodeTree::siblingsOf(const Entry *e) const
{
    return e->parent ? e->parent->children : m_roots;
}

int MemoryNodeTree::indexOf(Node node) const
{
    const auto &siblings = siblingsOf(entry(node));
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [node](const auto &s) { return s.get() == node; });
    return int(it - siblings.begin());
}

NodeTree::Node MemoryNodeTree::parent(Node node) const
{
    return entry(node)->parent;
}

int MemoryNodeTree::level(Node node) const
{
    return entry(node)->parent ? 1 : 0;
}

int MemoryNodeTree::count() const
{
    int n = 0;
    for (const auto &r : m_roots)
        n += 1 + int(r->children.size());
    return n;
}

NodeTree::Node MemoryNodeTree::nodeAt(int preorder) const
{
    for (const auto &r : m_roots) {
        if (preorder == 0)
            return r.get();
        --preorder;
        if (preorder < int(r->children.size()))
            return r->children[preorder].get();
        preorder -= int(r->children.size());
    }
    return nullptr;
}

QByteArray MemoryNodeTree::text(Node node) const
{
    return entry(node)->text;
}

void MemoryNodeTree::remove(Node node)
{
    auto &siblings = const_cast<std::vector<std::unique_ptr<Entry>> &>(siblingsOf(entry(node)));
    siblings.erase(siblings.begin() + indexOf(node));
}

int MemoryNodeTree::childCount(Node node) const
{
    return int(entry(node)->children.size());
}

NodeTree::Node MemoryNodeTree::child(Node node, int index) const
{
    return entry(node)->children.at(index).get();
}
