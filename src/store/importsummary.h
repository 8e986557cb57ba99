#pragma once

#include "store/csvimport.h"

#include <QString>

#include <QCoreApplication>
#include <functional>

// The texts an import shows, for any front end.
namespace ImportText
{
// The window's texts once, so they keep the translations made for them there.
inline QString CannotRead()
{
    return QCoreApplication::translate("MainText", "Cannot read \"%1\"; nothing was imported.");
}
inline QString NotCsv()
{
    return QCoreApplication::translate(
        "MainText", "\"%1\" is not a CSV file that can be read: line %2 holds a quote out of place "
                    "or a quoted field that is never closed. Nothing was imported.");
}
inline QString UnknownColumns()
{
    return QCoreApplication::translate(
        "MainText",
        "\"%1\" was not imported: its first row does not name the columns of a password list. "
        "Expected is one of these rows, its names in any order, other columns "
        "allowed:\nGroup,Title,Username,Password,URL,Notes\nname,url,username,password,"
        "note\nfolder,name,login_uri,login_username,login_password,notes");
}
// "\"%1\" holds ..., more than the record file keeps": the file's path.
QString tooLarge(const QString &shownPath, const ImportPlan &plan);
// Asked after the summary where entries were left out as not logins.
QString offerNotLogins(qsizetype count);
inline QString NotLoginsCaption()
{
    return QCoreApplication::translate("ImportText", "Save the Entries Not Imported");
}
inline const QString NotLoginsName = QStringLiteral("tresmora-not-imported.csv");
inline QString CannotWriteNotLogins()
{
    return QCoreApplication::translate(
        "ImportText", "Cannot write \"%1\"; the entries not imported were not saved.");
}
// "Wrote N entries to \"path\".": the path.
QString wroteNotLogins(qsizetype count, const QString &shownPath);
} // namespace ImportText

// How a stored value is shown (bytes that are not UTF-8 as the window shows them).
using ShownText = std::function<QString(const QByteArray &)>;

// What a planned import added, where groups of 100 items went on, which columns were kept as
// description lines and which were not read, and what was left out: a line for each reason with
// its count and the first few rows by title, or by line where a row has none.
QString importSummary(const ImportPlan &plan, const ShownText &shown);

// "1 item", "2 items".
QString counted(qsizetype n, const char *one, const char *many);
