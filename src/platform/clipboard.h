#pragma once

#include <QObject>
#include <QString>

class QTimer;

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
    // Empties the clipboard.
    virtual void clear() = 0;
};

class SystemClipboard : public Clipboard
{
public:
    void copyText(const QString &text) override;
    void copySecret(const QString &text) override;
    QString text() const override;
    void clear() override;
};

// Every copy the program makes goes through this, so that none stays on the clipboard: what it
// put there is cleared after the set time, and at once by forget() (at a lock and at exit), but
// only while the clipboard still holds exactly that. What the user copied since is never touched.
class ClipboardForgetter : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardForgetter(Clipboard &clipboard, QObject *parent = nullptr);
    ~ClipboardForgetter() override;

    // 0: only forget() clears. A change applies from the next copy on.
    void setClearAfterSeconds(int seconds) { m_seconds = seconds; }

    void copyText(const QString &text);
    void copySecret(const QString &text);
    // Clears the clipboard if it still holds the program's last copy.
    void forget();
    // Whether a copy of ours waits to be cleared.
    bool holdsCopy() const { return m_holding; }

private:
    void copied(const QString &text);

    Clipboard &m_clipboard;
    QTimer *m_timer;
    int m_seconds = 0;
    QString m_copy;
    bool m_holding = false;
};
