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

QUrl urlToOpen(const QString &text, const QString &workingDirectory)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};

    const QFileInfo file(QDir(workingDirectory), trimmed);
    if (file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());

    return QUrl::fromUserInput(trimmed);
}
