#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

void DesktopShell::open(const QString &text)
{
    const QUrl url = urlToOpen(text, QDir::currentPath());
    if (url.isValid())
        QDesktopServices::openUrl(url);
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

QUrl urlToOpen(const QString &text, const QString &workingDirectory)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};

    const QFileInfo file(QDir(workingDirectory), trimmed);
    const QUrl url =
        file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl::fromUserInput(trimmed);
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
