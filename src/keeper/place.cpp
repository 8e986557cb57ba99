#include "keeper/place.h"

Place placeOf(const NodeTree &tree, NodeTree::Node selected, QList<QByteArray> expanded)
{
    Place place;
    place.expanded = std::move(expanded);
    if (!selected)
        return place;
    const NodeTree::Node group = tree.parent(selected) ? tree.parent(selected) : selected;
    place.group = tree.text(group);
    if (group == selected)
        return place;
    place.title = tree.text(selected);
    place.occurrence = 0;
    for (int i = 0; i < tree.indexOf(selected); ++i)
        place.occurrence += tree.text(tree.child(group, i)) == place.title ? 1 : 0;
    return place;
}

NodeTree::Node findPlace(const NodeTree &tree, const Place &place)
{
    for (int g = 0; g < tree.rootCount(); ++g) {
        const NodeTree::Node group = tree.root(g);
        if (tree.text(group) != place.group)
            continue;
        int occurrence = place.occurrence;
        for (int i = 0; occurrence >= 0 && i < tree.childCount(group); ++i) {
            const NodeTree::Node item = tree.child(group, i);
            if (tree.text(item) == place.title && occurrence-- == 0)
                return item;
        }
        return group;
    }
    return nullptr;
}
