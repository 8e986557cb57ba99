#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <source_location>

// Stands in for the real boxes. Every box the code shows must have been expected, in order and
// with its exact texts, and gets the answer given with the expectation; a box that was not
// expected, or not as expected, fails the running test and gets No or an empty entry. Boxes
// expected but never shown fail the test when the object goes away. Beeps are only logged.
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;
    ~ScriptedDialogs() override;

    void expectMessage(const QString &text,
                       std::source_location where = std::source_location::current());
    void expectConfirm(const QString &text, bool answer,
                       std::source_location where = std::source_location::current());
    // A box with several buttons; the answer is the index of the one pressed, -1 for closing it.
    void expectChoice(const QString &text, const QStringList &buttons, int answer,
                      std::source_location where = std::source_location::current());
    // The answer is the entry as the user typed it and pressed OK; an empty answer stands for
    // Cancel as well.
    void expectInput(const QString &caption, const QString &prompt, const QString &answer,
                     std::source_location where = std::source_location::current());

    // A file chooser with its caption and filter; the answer is the path chosen, empty for
    // Cancel. A save chooser also names the path it starts at.
    void expectOpenFile(const QString &caption, const QString &filter, const QString &answer,
                        std::source_location where = std::source_location::current());
    void expectSaveFile(const QString &caption, const QString &suggested, const QString &filter,
                        const QString &answer,
                        std::source_location where = std::source_location::current());

    // Boxes expected and not shown yet.
    qsizetype pending() const { return m_expected.size(); }
    // Everything shown, in order: "beep", "message: <text>", "confirm: <text>",
    // "choose: <text>: <buttons joined by |>", "input: <caption>: <prompt>", "open: <caption>" and
    // "save: <caption>: <suggested>".
    QStringList log() const { return m_log; }
    void clearLog() { m_log.clear(); }

    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &buttons) override;
    QString inputBox(const QString &caption, const QString &prompt) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &suggested,
                         const QString &filter) override;
    void beep() override;

private:
    enum class Kind { Message, Confirm, Choice, Input, OpenFile, SaveFile };
    // For a file chooser, text is its filter and path the one it starts at; for a choice, path
    // holds the buttons joined by "|" and choice the answer.
    struct Box {
        Kind kind;
        QString caption;
        QString text;
        bool yes = false;
        QString entry;
        std::source_location where;
        QString path;
        int choice = -1;
    };

    const Box *take(const Box &shown);

    QList<Box> m_expected;
    QStringList m_log;
    Box m_current;
};
