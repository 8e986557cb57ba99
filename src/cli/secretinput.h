#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads secrets: typed at the terminal without echo, or line by line from standard input
// (--password-stdin). Never from the command line or the environment, which other users and the
// shell's history can read.
class SecretInput
{
public:
    explicit SecretInput(bool fromStdin) : m_fromStdin(fromStdin) {}

    // One secret: the next line of standard input, or typed after prompt (twice when confirm,
    // both typings alike). None when there is no terminal, input ends, or the typings differ;
    // *problem then says why.
    std::optional<QByteArray> read(const QString &prompt, const QString &confirmPrompt,
                                   QString *problem);

    // Whether standard input carries secrets: nothing else may read it then.
    bool fromStdin() const { return m_fromStdin; }

private:
    bool m_fromStdin;
};

// The first line of standard input (its line end taken off); none at once-empty input.
std::optional<QByteArray> readStdinLine();
