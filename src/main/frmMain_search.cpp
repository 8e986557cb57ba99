// Finding items by a keyword and stepping through the hits.
#include "main/frmMain.h"

#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui_frmMain.h"
#include <QCoreApplication>

namespace MainText
{
static QString Found()
{
    return QCoreApplication::translate("MainText", " Item(s) found.");
}
} // namespace MainText

void TfrmMain::btnSearchClick()
{
    const SearchQuery query{toBytes(ui->edtKeyword->text()), ui->cbSchTitle->isChecked(),
                            ui->cbSchLogin->isChecked(), ui->cbSchURL->isChecked(),
                            ui->cbSchDscp->isChecked()};
    if (const Refusal refused = m_keeper->search(query)) {
        showRefusal(refused);
        return;
    }
    const Search &search = m_keeper->lastSearch();
    ui->lblResult->setText(QString::number(search.count()) + MainText::Found());
    showSearchSteps();
    if (search.count() > 0)
        SelectItemNode(search.current());
}

void TfrmMain::btnNextClick()
{
    if (!m_keeper->nextHit())
        return;
    showSearchSteps();
    SelectItemNode(m_keeper->lastSearch().current());
}

void TfrmMain::btnPrevClick()
{
    if (!m_keeper->prevHit())
        return;
    showSearchSteps();
    SelectItemNode(m_keeper->lastSearch().current());
}

void TfrmMain::showSearchSteps()
{
    ui->btnPrev->setEnabled(m_keeper->lastSearch().hasPrev());
    ui->btnNext->setEnabled(m_keeper->lastSearch().hasNext());
}

void TfrmMain::SelectItemNode(int k)
{
    if (const NodeTree::Node node = m_keeper->nodeOfItem(m_tree, k))
        revealAndSelect(TreeWidgetNodeTree::item(node));
}

void TfrmMain::clearSearch()
{
    m_keeper->clearSearch();
    ui->btnPrev->setEnabled(false);
    ui->btnNext->setEnabled(false);
    ui->lblResult->clear();
}
