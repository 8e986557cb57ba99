#pragma once

#include <QCoreApplication>
#include <QString>

// Why the keeper refused a change: the text to show, and whether the refusal also beeps. An
// empty text is no refusal: the change was made.
struct Refusal {
    QString text;
    bool beep = false;

    explicit operator bool() const { return !text.isEmpty(); }
};

// The texts of the record rules' refusals.
namespace KeeperText
{
inline QString MaxItemsReached()
{
    return QCoreApplication::translate("KeeperText",
                                       "You cannot add items because of the max limit.");
}
inline QString GroupFull()
{
    return QCoreApplication::translate(
        "KeeperText", "You cannot add items to this group: a group holds at most 100 items.");
}
inline QString EmptyValue()
{
    return QCoreApplication::translate("KeeperText",
                                       "Title and Login Name and Password should not be empty!");
}
inline QString UnstorableLine()
{
    return QCoreApplication::translate(
        "KeeperText", "A description line cannot read \"</Dscp>\". Change that line, please.");
}
inline QString GroupLimit()
{
    return QCoreApplication::translate("KeeperText", "Group number exceeds limit");
}
inline QString GroupHasItems()
{
    return QCoreApplication::translate("KeeperText",
                                       "This Group still has info itmes, delete the items first.");
}
inline QString LastGroup()
{
    return QCoreApplication::translate("KeeperText", "Cannot delete the last group");
}
inline QString GroupExists()
{
    return QCoreApplication::translate("KeeperText", "There is already a group with this name.");
}
inline QString EmptyGroupName()
{
    return QCoreApplication::translate("KeeperText", "A group name cannot be empty.");
}
inline QString EmptyTitle()
{
    return QCoreApplication::translate("KeeperText", "An item title cannot be empty.");
}
inline QString NoCondition()
{
    return QCoreApplication::translate("KeeperText", "You must choose one search condiction.");
}
inline QString NoKeyword()
{
    return QCoreApplication::translate("KeeperText", "Please input some Keyword.");
}
} // namespace KeeperText
