#pragma once

#include "store/tables.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

// The texts an export shows, for any front end.
namespace ExportText
{
// The window's texts once, so they keep the translations made for them there.
inline QString ExportWarning()
{
    return QCoreApplication::translate(
        "MainText", "The exported file holds every password in plain text: anyone who can read the "
                    "file can read them. Export anyway?");
}
inline QString ExportInDataFolder()
{
    return QCoreApplication::translate(
        "MainText", "\"%1\" is in Tresmora's data folder. Whatever copies that folder (a file-sync "
                    "program, your backups) would copy every password in this file too, in plain "
                    "text. Export there anyway?");
}
inline QString Exported()
{
    return QCoreApplication::translate("MainText", "Exported %1 to \"%2\".");
}
inline QString CannotWrite()
{
    return QCoreApplication::translate("MainText", "Cannot write \"%1\"; nothing was exported.");
}
} // namespace ExportText

// The bytes a stored value is written as.
using ExportedValue = std::function<QByteArray(const QByteArray &stored)>;

// Each value as stored, byte for byte.
inline const ExportedValue AsStored = [](const QByteArray &stored) { return stored; };

// The items as a CSV file with the header row Group,Title,Username,Password,URL,Notes, one row
// per item in the tree's order, each value (each description line on its own) as exported gives
// it; the notes are the description lines joined with LF. Rows end with CR LF.
QByteArray exportCsv(const RecordTables &tables, const ExportedValue &exported);

// Rows as a CSV file of their own, the header first where there is one, each value as it is;
// rows end with CR LF.
QByteArray csvOf(const QByteArrayList &header, const QList<QByteArrayList> &rows);
