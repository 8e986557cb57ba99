/*
 * Decides which folder holds the records and notes what decided it, so that messages can name the
 * source. The sources are tried in a fixed order and the first that applies wins; later ones are
 * not looked at. The outcome is either an absolute, cleaned path or, when the settings file cannot
 * be read, a problem with the path left empty, so callers have to look at that first.
 */
#include "cli/datafolder.h"

#include "store/regularfile.h"

#include <QDir>
#include <QFile>

namespace
{

// Handles ~ and ~/rec, where mid(1) keeps the slash. A form such as ~name comes back unchanged.
QString expandHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// XDG base folders count only when absolute.
QString xdgFolder(const char *variable, const QString &fallback)
{
    // An unset variable reads as empty, fails the slash test and so gets the fallback too.
    const QString value = qEnvironmentVariable(variable);
    return value.startsWith(QLatin1Char('/')) ? value
                                              : QDir::homePath() + QLatin1Char('/') + fallback;
}

} // namespace

DataFolder chooseDataFolder(const QString &optionFolder, bool optionGiven)
{
    const QString configFile = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) +
                               QStringLiteral("/tresmora/data-folder");
    DataFolder chosen;
    QString folder;
    if (optionGiven) {
        folder = expandHome(optionFolder);
        chosen.source = QStringLiteral("the option --data-folder");
    } else if (!qEnvironmentVariableIsEmpty("TRESMORA_DATA_FOLDER")) {
        folder = expandHome(qEnvironmentVariable("TRESMORA_DATA_FOLDER"));
        chosen.source = QStringLiteral("the environment variable TRESMORA_DATA_FOLDER");
    } else {
        QString line;
        // A missing file is normal and leads to the default; one that exists but cannot be read
        // ends the choice.
        if (QFile::exists(configFile)) {
            const std::optional<QByteArray> data = readRegularFile(configFile);
            if (!data) {
                // Falling back to the default would open records the user did not mean.
                chosen.problem = QStringLiteral("cannot read %1").arg(configFile);
                return chosen;
            }
            // Text after the first line is ignored. Trimming also removes a carriage return, and a
            // blank first line counts as no choice.
            const qsizetype end = data->indexOf('\n');
            line = QString::fromUtf8(end < 0 ? *data : data->left(end)).trimmed();
        }
        if (!line.isEmpty()) {
            folder = expandHome(line);
            if (!folder.startsWith(QLatin1Char('/')))
                folder = QDir::homePath() + QLatin1Char('/') + folder;
            chosen.source = QStringLiteral("the file %1").arg(configFile);
        } else {
            folder = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
                     QStringLiteral("/tresmora");
            chosen.source = QStringLiteral("the default");
        }
    }
    // Relative paths from the option or the variable start at the current folder; those from the
    // file were already tied to the home folder above.
    chosen.path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    return chosen;
}
