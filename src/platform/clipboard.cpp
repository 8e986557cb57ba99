#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

#include "store/wipe.h"

namespace
{

ForgetterMade forgetterMade = nullptr;

// The hint clipboard-history managers look for before they record an entry.
constexpr char PasswordHintFormat[] = "x-kde-passwordManagerHint";
constexpr char PasswordHintSecret[] = "secret";

// A password on the clipboard, held in a buffer of its own that is overwritten when the clipboard
// lets it go, and handed out only as copies.
class SecretMimeData : public QMimeData
{
public:
    explicit SecretMimeData(const QString &text) : m_text(text.constData(), text.size())
    {
        setData(QString::fromLatin1(PasswordHintFormat), QByteArray(PasswordHintSecret));
    }
    ~SecretMimeData() override { wipeHeld(m_text); }

    QStringList formats() const override
    {
        return {QStringLiteral("text/plain"), QString::fromLatin1(PasswordHintFormat)};
    }
    bool hasFormat(const QString &mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (mimeType == u"text/plain") {
            // A copy, so that the buffer wiped at the end is ours alone.
            return QString(m_text.constData(), m_text.size());
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    QString m_text;
};

// An empty text that takes the place of the program's copy, with the hint, so that no history
// records it either.
QMimeData *emptyText()
{
    auto *data = new QMimeData;
    data->setText(QString());
    data->setData(QString::fromLatin1(PasswordHintFormat), QByteArray(PasswordHintSecret));
    return data;
}

void empty(QClipboard::Mode mode, SystemClipboard::Emptying emptying)
{
    if (emptying == SystemClipboard::Emptying::EmptyText)
        QGuiApplication::clipboard()->setMimeData(emptyText(), mode);
    else
        QGuiApplication::clipboard()->clear(mode);
}

} // namespace

SystemClipboard::SystemClipboard()
    : m_emptying(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                     ? Emptying::EmptyText
                     : Emptying::Clear)
{
}

void SystemClipboard::copyText(const QString &text)
{
    // Replaces every earlier format, the hint of an earlier password copy included.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SystemClipboard::copySecret(const QString &text)
{
    QGuiApplication::clipboard()->setMimeData(new SecretMimeData(text), QClipboard::Clipboard);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void SystemClipboard::clear()
{
    empty(QClipboard::Clipboard, m_emptying);
}

void SystemClipboard::clearSelectionIfOurs()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        empty(QClipboard::Selection, m_emptying);
}

ClipboardForgetter::ClipboardForgetter(Clipboard &clipboard, QObject *parent)
    : QObject(parent), m_clipboard(clipboard), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early: never before the time the user set.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ClipboardForgetter::expire);
    if (forgetterMade)
        forgetterMade(*this);
}

void setForgetterMadeHook(ForgetterMade hook)
{
    forgetterMade = hook;
}

ClipboardForgetter::~ClipboardForgetter()
{
    wipeHeld(m_copy);
}

void ClipboardForgetter::copyText(const QString &text)
{
    m_clipboard.copyText(text);
    copied(text);
}

void ClipboardForgetter::copySecret(const QString &text)
{
    m_clipboard.copySecret(text);
    copied(text);
}

void ClipboardForgetter::copied(const QString &text)
{
    // Detached, so that wiping it later touches no buffer the caller still uses.
    QString copy(text.constData(), text.size());
    wipeHeld(m_copy);
    m_copy = std::move(copy);
    m_holding = true;
    m_copiedAt.start();
    startTimer();
}

void ClipboardForgetter::setClearAfterSeconds(int seconds)
{
    m_seconds = seconds;
    if (m_holding)
        startTimer();
}

void ClipboardForgetter::startTimer()
{
    if (m_seconds <= 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(int(std::max<qint64>(0, m_seconds * 1000LL - m_copiedAt.elapsed())));
}

void ClipboardForgetter::forget()
{
    expire();
    m_clipboard.clearSelectionIfOurs();
}

void ClipboardForgetter::expire()
{
    m_timer->stop();
    if (!m_holding)
        return;
    m_holding = false;
    if (m_clipboard.text() == m_copy)
        m_clipboard.clear();
    wipeHeld(m_copy);
}
