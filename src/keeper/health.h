#pragma once

#include "store/strength.h"
#include "store/tables.h"

#include <QList>
#include <QString>

#include <optional>

class BreachedList;

// How sound the items' passwords are: the weak ones (estimated below the strength the protection
// notice warns under), those used by more than one item, and, given a local breached-password
// list, those in it. Nothing leaves the computer.
struct PasswordHealth {
    struct Weak {
        int item = 0;
        Strength strength;
    };
    struct Breached {
        int item = 0;
        qint64 count = 0;
    };
    int items = 0;
    QList<Weak> weak;
    // Items sharing one password, in the items' order; the groups in the order of their first.
    QList<QList<int>> reused;
    bool breachedChecked = false;
    QList<Breached> breached;
    // Why the list could not be read to the end; the findings before stand.
    QString breachedProblem;
};

// The health of the tables' passwords; breached, when given, is looked up for each.
PasswordHealth checkPasswordHealth(const RecordTables &tables, BreachedList *breached = nullptr);

// The report as the window and the command line show it; shown gives an item's name
// ("Group/Title").
QString passwordHealthText(const PasswordHealth &health, const RecordTables &tables);

// "Group/Title" of item k, as the user sees its names.
QString itemName(const RecordTables &tables, int k);
