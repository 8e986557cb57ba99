#pragma once

#include "entry/entrypassword.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace StrengthNoticeText
{
// %1: bits, %2: the word.
inline QString Estimate()
{
    return QCoreApplication::translate("StrengthNoticeText",
                                       "Your entry password's strength: %1 bits (%2).");
}
inline QString Weak()
{
    return QCoreApplication::translate(
        "StrengthNoticeText",
        " A stolen copy of Info.trm could be opened by guessing it. Consider choosing a stronger "
        "one with File > \"Change Entry Password\" first.");
}
} // namespace StrengthNoticeText

// The opening of the box that switches protection on: how strong the entry password is, since
// from then on it alone keeps a stolen Info.trm shut, and below 40 bits a plain warning. Ends in
// a blank line.
QString strengthNotice(const QByteArray &entryPassword);

// The same for the entry password stored in entryFile; empty when that cannot be read (the switch
// itself then says why).
QString strengthNoticeFor(const QString &entryFile = EntryPasswordFile);
