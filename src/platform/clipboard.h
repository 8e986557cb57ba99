#pragma once

#include <QElapsedTimer>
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
    // Empties the primary selection (X11's, and Wayland's where it has one) if the program owns
    // it: a value selected in one of its fields, which a middle click would paste anywhere.
    virtual void clearSelectionIfOurs() {}
};

class SystemClipboard : public Clipboard
{
public:
    // How the clipboard is emptied. Some Wayland compositors ignore a request to empty it and
    // keep offering the last text, even after the program is gone: there only a text of ours, an
    // empty one, takes its place.
    enum class Emptying { Clear, EmptyText };

    SystemClipboard();
    explicit SystemClipboard(Emptying emptying) : m_emptying(emptying) {}

    void copyText(const QString &text) override;
    void copySecret(const QString &text) override;
    QString text() const override;
    void clear() override;
    void clearSelectionIfOurs() override;

private:
    Emptying m_emptying;
};

// Every copy the program makes goes through this, so that none stays on the clipboard: what it
// put there is cleared after the set time, and at once by forget() (at a lock and at exit), but
// only while the clipboard still holds exactly that. What the user copied since is never touched.
// While one exists, the copy keys and menu entries of the fields marked secret
// (markSecretField()) copy through it too.
class ClipboardForgetter : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardForgetter(Clipboard &clipboard, QObject *parent = nullptr);
    ~ClipboardForgetter() override;

    // 0: only forget() clears. A change applies to the copy already made as well, counted from
    // when it was made: one older than the new time is cleared at once.
    void setClearAfterSeconds(int seconds);

    void copyText(const QString &text);
    void copySecret(const QString &text);
    // Clears the clipboard if it still holds the program's last copy, and the primary selection
    // if the program owns it.
    void forget();
    // Whether a copy of ours waits to be cleared.
    bool holdsCopy() const { return m_holding; }

private:
    void copied(const QString &text);
    // Clears the clipboard if it still holds the program's last copy.
    void expire();
    void startTimer();

    Clipboard &m_clipboard;
    QTimer *m_timer;
    int m_seconds = 0;
    QElapsedTimer m_copiedAt;
    QString m_copy;
    bool m_holding = false;
};

// Called with every forgetter made: where there are widgets, the fields marked secret send their
// copies through it. Without widgets (the command line) there is none.
using ForgetterMade = void (*)(ClipboardForgetter &);
void setForgetterMadeHook(ForgetterMade hook);
