#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include "store/wipe.h"

namespace
{

// The hint clipboard-history managers look for before they record an entry.
constexpr char PasswordHintFormat[] = "x-kde-passwordManagerHint";
constexpr char PasswordHintSecret[] = "secret";

} // namespace

void SystemClipboard::copyText(const QString &text)
{
    // Replaces every earlier format, the hint of an earlier password copy included.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SystemClipboard::copySecret(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(PasswordHintFormat), QByteArray(PasswordHintSecret));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

ClipboardForgetter::ClipboardForgetter(Clipboard &clipboard, QObject *parent)
    : QObject(parent), m_clipboard(clipboard), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early: never before the time the user set.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ClipboardForgetter::forget);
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
    if (m_seconds > 0)
        m_timer->start(m_seconds * 1000);
    else
        m_timer->stop();
}

void ClipboardForgetter::forget()
{
    m_timer->stop();
    if (!m_holding)
        return;
    m_holding = false;
    if (m_clipboard.text() == m_copy)
        m_clipboard.clear();
    wipeHeld(m_copy);
}
