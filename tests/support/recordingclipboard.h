#pragma once

#include "platform/clipboard.h"

#include <QStringList>

// A clipboard of the test's own, which also tells whether its text was copied as a secret.
class RecordingClipboard : public Clipboard
{
public:
    void copyText(const QString &text) override { copy(text, false); }
    void copySecret(const QString &text) override { copy(text, true); }
    QString text() const override { return m_text; }
    void clear() override
    {
        m_text.clear();
        m_secret = false;
        ++m_clears;
    }
    void clearSelectionIfOurs() override { ++m_selectionClears; }
    // How often the program emptied it.
    int clears() const { return m_clears; }
    // How often the program asked to empty the primary selection if it owns it.
    int selectionClears() const { return m_selectionClears; }
    // What another program copies, which the program must never clear.
    void copyFromElsewhere(const QString &text)
    {
        m_text = text;
        m_secret = false;
    }

    bool holdsSecret() const { return m_secret; }
    // Every text copied, in order.
    QStringList copies() const { return m_copies; }

private:
    void copy(const QString &text, bool secret)
    {
        m_text = text;
        m_secret = secret;
        m_copies.append(text);
    }

    QString m_text;
    bool m_secret = false;
    QStringList m_copies;
    int m_clears = 0;
    int m_selectionClears = 0;
};
