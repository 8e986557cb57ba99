#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a lock found on screen and not yet stored or read: the Add Item dialog's fields, a change
// in the panel that could not be committed, and messages the user had not closed. The lock keeps
// it through the keeper (sealed while the files are protected) and the unlock offers it again.
struct TypedOverLock {
    QStringList messages;

    bool adding = false;
    QString addGroup;
    QByteArray addTitle, addLogin, addPassword, addURL;
    QList<QByteArray> addDscp;

    // The panel's fields as shown, so the commit after the unlock reads them as before.
    bool editing = false;
    QByteArray editTitle;
    QString editLogin, editPw, editURL;
    bool dscpModified = false;
    QList<QByteArray> editDscp;

    bool isEmpty() const { return messages.isEmpty() && !adding && !editing; }
    QByteArray toBytes() const;
    static TypedOverLock fromBytes(const QByteArray &bytes);
    // Overwrites every value and empties it.
    void wipe();
};
