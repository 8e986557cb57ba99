#pragma once

#include "mainwindow.h"
#include "outsidewriter.h"

#include <QStringList>

// What the sync tests of the window share: another computer's version and the tree as shown.

// two-groups.txt as another computer changed it: "New mail" before the others of "Mail", the
// password of "Books" changed, a group "Games" added.
inline QByteArray elsewhere()
{
    return scrambledFixture("two-groups-elsewhere.txt");
}

// The node drawn selected, the one every command acts on.
inline QTreeWidgetItem *selected(const MainWindow &m)
{
    return m.tree().selectedItems().value(0);
}

// The tree's captions, a group's followed by its items' indented.
inline QStringList shown(const MainWindow &m)
{
    QStringList captions;
    for (int g = 0; g < m.tree().topLevelItemCount(); ++g) {
        captions << m.group(g)->text(0);
        for (int i = 0; i < m.group(g)->childCount(); ++i)
            captions << QStringLiteral("  ") + m.item(g, i)->text(0);
    }
    return captions;
}
