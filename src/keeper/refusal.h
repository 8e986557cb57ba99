#pragma once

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
inline const QString MaxItemsReached =
    QStringLiteral("You cannot add items because of the max limit.");
inline const QString GroupFull =
    QStringLiteral("You cannot add items to this group: a group holds at most 100 items.");
inline const QString EmptyValue =
    QStringLiteral("Title and Login Name and Password should not be empty!");
inline const QString UnstorableLine =
    QStringLiteral("A description line cannot read \"</Dscp>\". Change that line, please.");
inline const QString GroupLimit = QStringLiteral("Group number exceeds limit");
inline const QString GroupHasItems =
    QStringLiteral("This Group still has info itmes, delete the items first.");
inline const QString LastGroup = QStringLiteral("Cannot delete the last group");
inline const QString GroupExists = QStringLiteral("There is already a group with this name.");
inline const QString EmptyGroupName = QStringLiteral("A group name cannot be empty.");
inline const QString EmptyTitle = QStringLiteral("An item title cannot be empty.");
inline const QString NoCondition = QStringLiteral("You must choose one search condiction.");
inline const QString NoKeyword = QStringLiteral("Please input some Keyword.");
} // namespace KeeperText
