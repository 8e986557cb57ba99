#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
