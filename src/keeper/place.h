#pragma once

#include "store/nodetree.h"

#include <QByteArray>
#include <QList>

// Where the user was in the tree: the selected node by its group's name, its title and its
// occurrence among the group's items of that title (-1: the group itself; no group: nothing
// selected), and the names of the open groups. It is found again in a tree built anew, after a
// reload or an unlock, wherever it still exists.
struct Place {
    QByteArray group;
    QByteArray title;
    int occurrence = -1;
    QList<QByteArray> expanded;
};

Place placeOf(const NodeTree &tree, NodeTree::Node selected, QList<QByteArray> expanded);
// The item where it still exists, else its group where that does, else none.
NodeTree::Node findPlace(const NodeTree &tree, const Place &place);
