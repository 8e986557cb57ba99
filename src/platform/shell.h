#pragma once

#include <QString>
#include <QUrl>

// Opens an address or a document with the desktop's default handler.
class Shell
{
public:
    virtual ~Shell() = default;
    // False when a text that is not blank names nothing that can be opened as it is written (see
    // urlToOpen), or the desktop has nothing to open it with; a blank text opens nothing and is
    // no failure.
    virtual bool open(const QString &text) = 0;
    // A document beside the data files, by its bare name; a missing one opens nothing.
    virtual void openDocument(const QString &name) = 0;
};

// Through QDesktopServices: no command line and no shell ever see the text.
class DesktopShell : public Shell
{
public:
    bool open(const QString &text) override;
    void openDocument(const QString &name) override;
};

// What the text names, as the desktop's handler takes it: the file of that name, relative to the
// working directory, when it exists; otherwise the address Qt makes of it, so that a text with a
// scheme stays as it is, `www.example.org` is a web address and `/a/b` a local file. Surrounding
// blanks are ignored. A local program or launcher entry is never opened, since opening it would
// run it. An empty URL means there is nothing to open.
QUrl urlToOpen(const QString &text, const QString &workingDirectory);

bool launchesAProgram(const QUrl &url);

// The document of that name in the working directory, or an empty URL when there is none (no
// address is guessed from a document's name).
QUrl documentToOpen(const QString &name, const QString &workingDirectory);
