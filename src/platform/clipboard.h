#pragma once

#include <QString>

// Puts plain text on the clipboard (never the primary selection, which a middle click would
// paste anywhere).
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void copyText(const QString &text) = 0;
    // Also asks clipboard-history managers not to record it.
    virtual void copySecret(const QString &text) = 0;
    virtual QString text() const = 0;
};

class SystemClipboard : public Clipboard
{
public:
    void copyText(const QString &text) override;
    void copySecret(const QString &text) override;
    QString text() const override;
};
