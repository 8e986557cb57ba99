#pragma once

#include "platform/shell.h"

#include <QStringList>

// Keeps every text handed to the shell, in order, and opens nothing. Documents are kept with a
// "document: " prefix, so a test tells them from addresses.
class RecordingShell : public Shell
{
public:
    void open(const QString &text) override { m_opened.append(text); }
    void openDocument(const QString &name) override
    {
        m_opened.append(QStringLiteral("document: ") + name);
    }
    QStringList opened() const { return m_opened; }

private:
    QStringList m_opened;
};
