#pragma once

#include "platform/shell.h"

#include <QStringList>

// Keeps every text handed to the shell, in order, and opens nothing.
class RecordingShell : public Shell
{
public:
    void open(const QString &text) override { m_opened.append(text); }
    QStringList opened() const { return m_opened; }

private:
    QStringList m_opened;
};
