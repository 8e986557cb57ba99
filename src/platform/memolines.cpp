#include "platform/memolines.h"

#include "platform/text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

QString shownMemoLine(const QByteArray &line)
{
    QString text = toDisplayText(line);
    for (QChar &c : text) {
        switch (c.unicode()) {
        case u'\r':
            c = QChar(u'\u240D'); // SYMBOL FOR CARRIAGE RETURN
            break;
        case u'\n':
            c = QChar(u'\u240A'); // SYMBOL FOR LINE FEED
            break;
        case 0x2029: // PARAGRAPH SEPARATOR
        case 0xFDD0: // the memo's frame marks
        case 0xFDD1:
            c = QChar(QChar::ReplacementCharacter);
            break;
        default:
            break;
        }
    }
    return text;
}

void showMemoLines(QPlainTextEdit &memo, const QList<QByteArray> &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const QByteArray &line : lines)
        shown << shownMemoLine(line);
    memo.setPlainText(shown.join(u'\n'));
}

QList<QByteArray> memoLines(const QPlainTextEdit &memo, const QList<QByteArray> &shown)
{
    QList<QByteArray> lines;
    const QTextDocument *document = memo.document();
    if (document->isEmpty())
        return lines;
    QStringList shownTexts;
    for (const QByteArray &line : shown)
        shownTexts << shownMemoLine(line);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype same = shownTexts.indexOf(text);
        lines << (same >= 0 ? shown[same] : toBytes(text));
    }
    return lines;
}
