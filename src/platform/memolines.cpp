#include "platform/memolines.h"

#include "platform/text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

QList<QByteArray> memoLines(const QPlainTextEdit &memo)
{
    QList<QByteArray> lines;
    const QTextDocument *document = memo.document();
    if (document->isEmpty())
        return lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines << toBytes(block.text());
    return lines;
}
