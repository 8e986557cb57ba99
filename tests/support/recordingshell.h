#pragma once

#include "platform/shell.h"

#include <QDir>
#include <QStringList>

// Keeps every text handed to the shell, in order, and opens nothing. Documents are kept with a
// "document: " prefix, so a test tells them from addresses. A text is refused as the desktop's
// shell refuses it: when it names nothing that can be opened as written.
class RecordingShell : public Shell
{
public:
    bool open(const QString &text) override
    {
        m_opened.append(text);
        return text.trimmed().isEmpty() || urlToOpen(text, QDir::currentPath()).isValid();
    }
    void openDocument(const QString &name) override
    {
        m_opened.append(QStringLiteral("document: ") + name);
    }
    QStringList opened() const { return m_opened; }

private:
    QStringList m_opened;
};
