#pragma once

#include "store/nodetree.h"
#include "store/tables.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The record file's format on bytes in memory: the reader fills the tables and the tree, the
// writer turns the tables back into the file's bytes. No files are touched here.

// Shows one message to the user and returns when it has been read.
using Report = std::function<void(const QString &)>;

namespace RecordText
{
inline const QString NotExist = QStringLiteral("Info File does not exist.");
inline const QString OpenError = QStringLiteral("Open InfoFile error while init");
inline const QString Damaged = QStringLiteral("InfoFile damaged while checking");
inline const QString VersionError = QStringLiteral("Version Error");
inline const QString CannotReadGroup = QStringLiteral("Cannot read group");
inline const QString NoTitle = QStringLiteral("skip record withoud title");
inline const QString NoLogin = QStringLiteral("skip record withoud login");
inline const QString NoPassword = QStringLiteral("skip record withoud password");
inline const QString EndsEarly =
    QStringLiteral("Info File ends early; the records before the break are loaded.");
inline const QString TooManyItems =
    QStringLiteral("Info File holds more than 500 items; only the first 500 are loaded.");
inline const QString TooManyGroups =
    QStringLiteral("Info File holds more than 50 groups; only the first 50 are loaded.");
inline const QString TooManyInGroup = QStringLiteral(
    "A group in Info File holds more than 100 items; only its first 100 are loaded.");
inline const QString WriteError =
    QStringLiteral("Write InfoFile error while saving; the file keeps its previous contents.");
inline const QString NotSavedUnreadable = QStringLiteral(
    "Info File not saved: it could not be read at start, and saving would replace it.");
inline const QString UnstorableLine = QStringLiteral(
    "Info File not saved: a description line cannot read \"</Dscp>\". Change that line.");
inline const QString NotOpenedProtected =
    QStringLiteral("Info File is protected and does not open with the entry password given at "
                   "start; it is left as it is.");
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
