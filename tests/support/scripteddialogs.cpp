#include "scripteddialogs.h"

#include <QTest>

namespace
{

void fail(const QString &message, const std::source_location &where)
{
    QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    if (m_expected.isEmpty())
        return;
    const Box &first = m_expected.constFirst();
    const QString message = QStringLiteral("%1 expected box(es) never shown, the first: %2")
                                .arg(m_expected.size())
                                .arg(quoted(first.text));
    // Outside a test function there is no test left to fail.
    if (QTest::currentTestFunction())
        fail(message, first.where);
    else
        qWarning("%s", qPrintable(message));
}

void ScriptedDialogs::expectMessage(const QString &text, std::source_location where)
{
    m_expected.append({Kind::Message, {}, text, false, {}, where});
}

void ScriptedDialogs::expectConfirm(const QString &text, bool answer, std::source_location where)
{
    m_expected.append({Kind::Confirm, {}, text, answer, {}, where});
}

void ScriptedDialogs::expectChoice(const QString &text, const QStringList &buttons, int answer,
                                   std::source_location where)
{
    m_expected.append({Kind::Choice, {}, text, false, {}, where, buttons.join(u'|'), answer});
}

void ScriptedDialogs::expectInput(const QString &caption, const QString &prompt,
                                  const QString &answer, std::source_location where)
{
    m_expected.append({Kind::Input, caption, prompt, false, answer, where});
}

void ScriptedDialogs::expectOpenFile(const QString &caption, const QString &filter,
                                     const QString &answer, std::source_location where)
{
    m_expected.append({Kind::OpenFile, caption, filter, false, answer, where, {}});
}

void ScriptedDialogs::expectSaveFile(const QString &caption, const QString &suggested,
                                     const QString &filter, const QString &answer,
                                     std::source_location where)
{
    m_expected.append({Kind::SaveFile, caption, filter, false, answer, where, suggested});
}

void ScriptedDialogs::showMessage(const QString &text)
{
    m_log.append(QStringLiteral("message: ") + text);
    take({Kind::Message, {}, text, false, {}, {}});
}

bool ScriptedDialogs::confirm(const QString &text)
{
    m_log.append(QStringLiteral("confirm: ") + text);
    const Box *answer = take({Kind::Confirm, {}, text, false, {}, {}});
    return answer && answer->yes;
}

int ScriptedDialogs::choose(const QString &text, const QStringList &buttons)
{
    m_log.append(QStringLiteral("choose: ") + text + QStringLiteral(": ") + buttons.join(u'|'));
    const Box *answer = take({Kind::Choice, {}, text, false, {}, {}, buttons.join(u'|')});
    return answer ? answer->choice : -1;
}

QString ScriptedDialogs::inputBox(const QString &caption, const QString &prompt)
{
    m_log.append(QStringLiteral("input: ") + caption + QStringLiteral(": ") + prompt);
    const Box *answer = take({Kind::Input, caption, prompt, false, {}, {}});
    return answer ? answer->entry : QString();
}

QString ScriptedDialogs::openFileName(const QString &caption, const QString &filter)
{
    m_log.append(QStringLiteral("open: ") + caption);
    const Box *answer = take({Kind::OpenFile, caption, filter, false, {}, {}, {}});
    return answer ? answer->entry : QString();
}

QString ScriptedDialogs::saveFileName(const QString &caption, const QString &suggested,
                                      const QString &filter)
{
    m_log.append(QStringLiteral("save: ") + caption + QStringLiteral(": ") + suggested);
    const Box *answer = take({Kind::SaveFile, caption, filter, false, {}, {}, suggested});
    return answer ? answer->entry : QString();
}

void ScriptedDialogs::beep()
{
    m_log.append(QStringLiteral("beep"));
}

// The expectation the shown box answers, or null when it was not the one expected next.
const ScriptedDialogs::Box *ScriptedDialogs::take(const Box &shown)
{
    const auto describe = [](const Box &box) {
        switch (box.kind) {
        case Kind::Message:
            return QStringLiteral("message ") + quoted(box.text);
        case Kind::Confirm:
            return QStringLiteral("confirmation ") + quoted(box.text);
        case Kind::Choice:
            return QStringLiteral("choice ") + quoted(box.text) + QStringLiteral(" with ") +
                   quoted(box.path);
        case Kind::Input:
            return QStringLiteral("input box ") + quoted(box.caption) + QStringLiteral(" ") +
                   quoted(box.text);
        case Kind::OpenFile:
            return QStringLiteral("open-file chooser ") + quoted(box.caption) +
                   QStringLiteral(" ") + quoted(box.text);
        case Kind::SaveFile:
            return QStringLiteral("save-file chooser ") + quoted(box.caption) +
                   QStringLiteral(" ") + quoted(box.text) + QStringLiteral(" at ") +
                   quoted(box.path);
        }
        return QString();
    };

    if (m_expected.isEmpty()) {
        fail(QStringLiteral("unexpected ") + describe(shown), std::source_location::current());
        return nullptr;
    }
    m_current = m_expected.takeFirst();
    if (m_current.kind != shown.kind || m_current.text != shown.text ||
        m_current.caption != shown.caption || m_current.path != shown.path) {
        fail(QStringLiteral("shown ") + describe(shown) + QStringLiteral(", expected ") +
                 describe(m_current),
             m_current.where);
        return nullptr;
    }
    return &m_current;
}
