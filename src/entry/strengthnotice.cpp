/*
 * Turns an entry password into a sentence on its estimated strength, adding the warning below the
 * Fair bound.
 */
#include "entry/strengthnotice.h"

#include "entry/secret.h"
#include "platform/text.h"
#include "store/strength.h"

QString strengthNotice(const QByteArray &entryPassword)
{
    QString typed = toText(entryPassword);
    const Strength strength = estimateStrength(typed);
    // The estimate is all the notice needs, so the decoded copy is wiped before any text is built.
    wipe(typed);
    QString notice = StrengthNoticeText::Estimate().arg(strength.bits).arg(strength.word);
    if (strength.bits < StrengthBounds::Fair)
        notice += StrengthNoticeText::Weak();
    return notice + QStringLiteral("\n\n");
}

QString strengthNoticeFor(const QString &entryFile)
{
    auto stored = ReadEntryPassword(entryFile);
    if (!stored)
        return {};
    const QString notice = strengthNotice(*stored);
    wipe(*stored);
    return notice;
}
