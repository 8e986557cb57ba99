#include "platform/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{

// Loads the file of the locale's first language that has one, as the app's child.
bool load(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder,
          QStringList &loaded)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    loaded << translator->filePath();
    return true;
}

} // namespace

QStringList installTranslations(QCoreApplication &app, const QLocale &locale,
                                const QString &programFolder, const QString &qtFolder)
{
    QStringList loaded;
    // Qt's buttons are translated only where the program is: a German box with English buttons
    // reads better than an English box with German ones.
    if (load(app, locale, QStringLiteral("tresmora"), programFolder, loaded))
        load(app, locale, QStringLiteral("qtbase"),
             qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder,
             loaded);
    return loaded;
}
