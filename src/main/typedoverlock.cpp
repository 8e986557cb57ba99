#include "main/typedoverlock.h"

#include "store/wipe.h"

#include <QDataStream>
#include <QIODevice>

QByteArray TypedOverLock::toBytes() const
{
    QByteArray bytes;
    // Room for all of it at once: a buffer that grew would leave its old copies unwiped.
    qsizetype size = 4096 + editTitle.size() + addTitle.size() + addLogin.size() +
                     addPassword.size() + addURL.size() +
                     2 * (addGroup.size() + editLogin.size() + editPw.size() + editURL.size());
    for (const QString &message : messages)
        size += 2 * message.size() + 8;
    for (const QList<QByteArray> *lines : {&addDscp, &editDscp}) {
        for (const QByteArray &line : *lines)
            size += line.size() + 8;
    }
    bytes.reserve(size);
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << messages << adding << addGroup << addTitle << addLogin << addPassword << addURL << addDscp
      << editing << editTitle << editLogin << editPw << editURL << dscpModified << editDscp;
    return bytes;
}

TypedOverLock TypedOverLock::fromBytes(const QByteArray &bytes)
{
    TypedOverLock held;
    QDataStream s(bytes);
    s >> held.messages >> held.adding >> held.addGroup >> held.addTitle >> held.addLogin >>
        held.addPassword >> held.addURL >> held.addDscp >> held.editing >> held.editTitle >>
        held.editLogin >> held.editPw >> held.editURL >> held.dscpModified >> held.editDscp;
    if (s.status() != QDataStream::Ok) {
        held.wipe();
        return {};
    }
    return held;
}

void TypedOverLock::wipe()
{
    for (QString &message : messages)
        wipeHeld(message);
    for (QString *text : {&addGroup, &editLogin, &editPw, &editURL})
        wipeHeld(*text);
    for (QByteArray *bytes : {&addTitle, &addLogin, &addPassword, &addURL, &editTitle})
        wipeHeld(*bytes);
    for (QList<QByteArray> *lines : {&addDscp, &editDscp}) {
        for (QByteArray &line : *lines)
            wipeHeld(line);
    }
    *this = {};
}
