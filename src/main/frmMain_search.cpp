// Finding items by a keyword and stepping through the hits.
#include "main/frmMain.h"

#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"

namespace MainText
{
const QString NoCondition = QStringLiteral("You must choose one search condiction.");
const QString NoKeyword = QStringLiteral("Please input some Keyword.");
const QString Found = QStringLiteral(" Item(s) found.");
} // namespace MainText

namespace
{
bool occursIn(const QByteArray &field, const QByteArray &keyword)
{
    return field.contains(keyword);
}

bool occursInAnyLine(const QList<QByteArray> &lines, const QByteArray &keyword)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QByteArray &line) { return line.contains(keyword); });
}
} // namespace

void TfrmMain::btnSearchClick()
{
    const bool title = ui->cbSchTitle->isChecked();
    const bool login = ui->cbSchLogin->isChecked();
    const bool url = ui->cbSchURL->isChecked();
    const bool dscp = ui->cbSchDscp->isChecked();
    if (!title && !login && !url && !dscp) {
        m_platform.dialogs.showMessage(MainText::NoCondition);
        return;
    }
    if (ui->edtKeyword->text().isEmpty()) {
        m_platform.dialogs.showMessage(MainText::NoKeyword);
        return;
    }
    const QByteArray keyword = toBytes(ui->edtKeyword->text());

    HitCount = 0;
    for (int k = 1; k <= m_keeper->tables.ItemCount; ++k) {
        const TDetail &item = m_keeper->tables.Items[k];
        if ((title && !occursIn(item.Title, keyword)) ||
            (login && !occursIn(item.Login, keyword)) || (url && !occursIn(item.URL, keyword)) ||
            (dscp && !occursInAnyLine(item.Dscp, keyword)))
            continue;
        SearchHits[++HitCount] = k;
    }
    ui->lblResult->setText(QString::number(HitCount) + MainText::Found);
    ui->btnPrev->setEnabled(false);
    HitCursor = 1;
    if (HitCount == 0) {
        ui->btnNext->setEnabled(false);
        return;
    }
    ui->btnNext->setEnabled(HitCount > 1);
    SelectItemNode(SearchHits[1]);
}

void TfrmMain::btnNextClick()
{
    if (HitCursor < 1 || HitCursor >= HitCount)
        return;
    ++HitCursor;
    if (HitCursor == HitCount)
        ui->btnNext->setEnabled(false);
    ui->btnPrev->setEnabled(true);
    SelectItemNode(SearchHits[HitCursor]);
}

void TfrmMain::btnPrevClick()
{
    if (HitCursor <= 1 || HitCursor > HitCount)
        return;
    --HitCursor;
    if (HitCursor == 1)
        ui->btnPrev->setEnabled(false);
    ui->btnNext->setEnabled(true);
    SelectItemNode(SearchHits[HitCursor]);
}

void TfrmMain::SelectItemNode(int k)
{
    if (k < 1 || k > m_keeper->tables.ItemCount)
        return;
    const int key = m_keeper->tables.Items[k].NodeKey;
    for (int i = 0; i < m_tree.count(); ++i) {
        const NodeTree::Node node = m_tree.nodeAt(i);
        if (m_tree.level(node) == 1 && NodeKeyOf(m_tree, node) == key) {
            revealAndSelect(TreeWidgetNodeTree::item(node));
            return;
        }
    }
}

void TfrmMain::clearSearch()
{
    HitCount = 0;
    HitCursor = -1;
    ui->btnPrev->setEnabled(false);
    ui->btnNext->setEnabled(false);
    ui->lblResult->clear();
}
