#include "store/importsummary.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <utility>

namespace
{

QString Imported()
{
    return QCoreApplication::translate("ImportText", "Imported %1 into %2.");
}
QString NothingImported()
{
    return QCoreApplication::translate("ImportText", "Nothing was imported.");
}
QString LeftOut()
{
    return QCoreApplication::translate("ImportText",
                                       "Left out, as the record file could not keep them:");
}
QString Continued()
{
    return QCoreApplication::translate("ImportText", "Groups full at 100 items went on in: %1.");
}
QString KeptAsLines()
{
    return QCoreApplication::translate("ImportText",
                                       "Kept as description lines \"Name: value\": %1.");
}
QString Unread()
{
    return QCoreApplication::translate("ImportText", "Not read: %1.");
}

// How many rows a reason lists by title; the rest are counted only.
constexpr int TitlesShown = 3;
// A title longer than this is cut in the summary, which must stay a box that fits the screen.
constexpr int TitleShownLength = 40;

QString reasonText(LeftOutReason reason, const QString &kind)
{
    switch (reason) {
    case LeftOutReason::NoLogin:
        return QCoreApplication::translate("ImportText", "No login name");
    case LeftOutReason::NoPassword:
        return QCoreApplication::translate("ImportText", "No password");
    case LeftOutReason::UnstorableLine:
        return QCoreApplication::translate("ImportText", "A notes line reading </Dscp>");
    case LeftOutReason::NotALogin:
        return QCoreApplication::translate("ImportText", "%1, not a login")
            .arg(kind.left(1).toUpper() + kind.mid(1));
    case LeftOutReason::TooManyGroups:
        return QCoreApplication::translate("ImportText", "No room for another group (50 groups)");
    case LeftOutReason::TooManyItems:
        return QCoreApplication::translate("ImportText", "No room for more items (500 items)");
    }
    return {};
}

QString listed(const QByteArrayList &names, const ShownText &shown)
{
    QStringList texts;
    for (const QByteArray &name : names)
        texts << shown(name);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// The words counted() is given, for the translations.
[[maybe_unused]] constexpr const char *CountedWords[] = {
    QT_TRANSLATE_NOOP("ImportText", "item"),  QT_TRANSLATE_NOOP("ImportText", "items"),
    QT_TRANSLATE_NOOP("ImportText", "group"), QT_TRANSLATE_NOOP("ImportText", "groups"),
    QT_TRANSLATE_NOOP("ImportText", "entry"), QT_TRANSLATE_NOOP("ImportText", "entries")};

QString counted(qsizetype n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(
        QCoreApplication::translate("ImportText", n == 1 ? one : many));
}

QString ImportText::tooLarge(const QString &shownPath, const ImportPlan &plan)
{
    return QCoreApplication::translate(
               "ImportText", "\"%1\" holds %2, which need %3 of at most 100 items; the record file "
                             "keeps at most 500 items in 50 groups. Nothing was imported.")
        .arg(shownPath, counted(plan.fileItems, "item", "items"),
             counted(plan.fileGroups, "group", "groups"));
}

QString ImportText::offerNotLogins(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate(
            "ImportText", "One entry was left out as not a login. Write it to a CSV file of its "
                          "own, outside the data folder, so that nothing is lost?");
    return QCoreApplication::translate(
               "ImportText", "%1 entries were left out as not logins. Write them to a CSV file of "
                             "their own, outside the data folder, so that nothing is lost?")
        .arg(count);
}

QString ImportText::wroteNotLogins(qsizetype count, const QString &shownPath)
{
    return QCoreApplication::translate("ImportText", "Wrote %1 to \"%2\".")
        .arg(counted(count, "entry", "entries"), shownPath);
}

QString importSummary(const ImportPlan &plan, const ShownText &shown)
{
    QString text = plan.items.isEmpty()
                       ? NothingImported()
                       : Imported().arg(counted(plan.items.size(), "item", "items"),
                                        counted(plan.groupsReceiving, "group", "groups"));

    QStringList columns;
    if (!plan.continuedGroups.isEmpty())
        columns << Continued().arg(listed(plan.continuedGroups, shown));
    if (!plan.keptAsLines.isEmpty())
        columns << KeptAsLines().arg(listed(plan.keptAsLines, shown));
    if (!plan.unread.isEmpty())
        columns << Unread().arg(listed(plan.unread, shown));
    if (!columns.isEmpty())
        text += QStringLiteral("\n\n") + columns.join(QLatin1Char('\n'));

    if (plan.leftOut.isEmpty())
        return text;
    std::map<std::pair<LeftOutReason, QByteArray>, QList<const LeftOutRow *>> byReason;
    for (const LeftOutRow &row : plan.leftOut)
        byReason[{row.reason, row.kind}].append(&row);
    text += QStringLiteral("\n\n") + LeftOut();
    for (const auto &[reason, rows] : byReason) {
        QStringList names;
        for (qsizetype i = 0; i < rows.size() && i < TitlesShown; ++i) {
            const LeftOutRow &row = *rows.at(i);
            QString title = shown(row.title);
            if (title.size() > TitleShownLength)
                title = title.left(TitleShownLength) + QStringLiteral("...");
            names << (title.isEmpty()
                          ? QCoreApplication::translate("ImportText", "line %1").arg(row.line)
                          : title);
        }
        if (rows.size() > TitlesShown)
            names << QStringLiteral("...");
        // One call for all three: a title holding "%1" must stay as it is.
        text += QStringLiteral("\n%1: %2 (%3)")
                    .arg(reasonText(reason.first, shown(reason.second)),
                         QString::number(rows.size()), names.join(QStringLiteral(", ")));
    }
    return text;
}
