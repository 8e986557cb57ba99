#pragma once

#include "store/nodetree.h"
#include "store/tables.h"

#include <QByteArray>
#include <QString>

#include <QCoreApplication>
#include <functional>

// The record file's format on bytes in memory: the reader fills the tables and the tree, the
// writer turns the tables back into the file's bytes. No files are touched here.

// Shows one message to the user and returns when it has been read.
using Report = std::function<void(const QString &)>;

namespace RecordText
{
inline QString NotExist()
{
    return QCoreApplication::translate("RecordText", "Info File does not exist.");
}
inline QString OpenError()
{
    return QCoreApplication::translate("RecordText", "Open InfoFile error while init");
}
inline QString Damaged()
{
    return QCoreApplication::translate("RecordText", "InfoFile damaged while checking");
}
inline QString VersionError()
{
    return QCoreApplication::translate("RecordText", "Version Error");
}
inline QString CannotReadGroup()
{
    return QCoreApplication::translate("RecordText", "Cannot read group");
}
inline QString NoTitle()
{
    return QCoreApplication::translate("RecordText", "skip record withoud title");
}
inline QString NoLogin()
{
    return QCoreApplication::translate("RecordText", "skip record withoud login");
}
inline QString NoPassword()
{
    return QCoreApplication::translate("RecordText", "skip record withoud password");
}
inline QString EndsEarly()
{
    return QCoreApplication::translate(
        "RecordText", "Info File ends early; the records before the break are loaded.");
}
inline QString TooManyItems()
{
    return QCoreApplication::translate(
        "RecordText", "Info File holds more than 500 items; only the first 500 are loaded.");
}
inline QString TooManyGroups()
{
    return QCoreApplication::translate(
        "RecordText", "Info File holds more than 50 groups; only the first 50 are loaded.");
}
inline QString TooManyInGroup()
{
    return QCoreApplication::translate(
        "RecordText",
        "A group in Info File holds more than 100 items; only its first 100 are loaded.");
}
inline QString WriteError()
{
    return QCoreApplication::translate(
        "RecordText", "Write InfoFile error while saving; the file keeps its previous contents.");
}
inline QString NotSavedUnreadable()
{
    return QCoreApplication::translate(
        "RecordText",
        "Info File not saved: it could not be read at start, and saving would replace it.");
}
inline QString UnstorableLine()
{
    return QCoreApplication::translate(
        "RecordText",
        "Info File not saved: a description line cannot read \"</Dscp>\". Change that line.");
}
inline QString NotOpenedProtected()
{
    return QCoreApplication::translate("RecordText",
                                       "Info File is protected and does not open with the entry "
                                       "password given at start; it is left as it is.");
}
} // namespace RecordText

// Reads the file's bytes into empty tables and an empty tree, showing the reader's messages.
// Returns true when everything the bytes hold was loaded; false when a record was skipped or the
// reading stopped before the end (damage, truncation, capacity), so that saving the tables would
// lose part of the file.
bool parseRecordFile(const QByteArray &data, const QByteArray &key, RecordTables &tables,
                     NodeTree &tree, const Report &report);

// The file's bytes for the tables: the header, then each group with its items.
QByteArray serialiseRecordFile(const RecordTables &tables, const QByteArray &key);

// Whether a description line can be stored: one reading "</Dscp>" in any letter case would end
// the description block when read back.
bool isStorableDscpLine(const QByteArray &line);

// Whether every description line of the tables can be stored.
bool isStorable(const RecordTables &tables);

// The default record file of a first run: the header and three empty groups.
QByteArray defaultRecordFile(const QByteArray &key);
