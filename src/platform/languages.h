#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Puts the program's texts and Qt's own (OK, Cancel, Yes, No, the file dialog) into the user's
// language, where a translation of it is there; English, the texts as written, otherwise.
// programFolder: where tresmora_<language>.qm are (built into the program under ":/i18n");
// qtFolder: where Qt's qtbase_<language>.qm are. Returns the files loaded.
QStringList installTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system(),
                                const QString &programFolder = QStringLiteral(":/i18n"),
                                const QString &qtFolder = QString());
