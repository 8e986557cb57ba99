#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool DesktopShell::open(const QString &text)
{
    const QUrl url = urlToOpen(text, QDir::currentPath());
    if (!url.isValid())
        return text.trimmed().isEmpty();
    return QDesktopServices::openUrl(url);
}

void DesktopShell::openDocument(const QString &name)
{
    const QUrl url = documentToOpen(name, QDir::currentPath());
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

QUrl documentToOpen(const QString &name, const QString &workingDirectory)
{
    const QFileInfo file(QDir(workingDirectory), name);
    if (!file.isFile())
        return {};
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    return launchesAProgram(url) ? QUrl() : url;
}

namespace
{
// "scheme://...", the form in which the text itself says what it is.
bool hasExplicitScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(text).hasMatch();
}
} // namespace

QUrl urlToOpen(const QString &text, const QString &workingDirectory)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};

    const QFileInfo file(QDir(workingDirectory), trimmed);
    QUrl url;
    if (file.exists())
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    else if (hasExplicitScheme(trimmed))
        // Taken as written: Qt's guess would put "http://" before a text it finds invalid (a
        // blank in the host) and so open a host named after the scheme. An invalid one opens
        // nothing.
        url = QUrl(trimmed, QUrl::TolerantMode);
    else
        url = QUrl::fromUserInput(trimmed);
    return launchesAProgram(url) ? QUrl() : url;
}

// The desktop's opener runs a local program or a launcher entry instead of showing it: a typed
// address must never start a program.
bool launchesAProgram(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo target(url.toLocalFile());
    return target.isFile() &&
           (target.isExecutable() || target.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0);
}
