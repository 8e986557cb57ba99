#include "main/nodeeditdelegate.h"

#include <QLineEdit>

void NodeEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    if (m_handler(index, text))
        model->setData(index, text, Qt::EditRole);
}

// The view closes an editor here on every path, also those that bypass closeEditor: a change
// of the current node, or the node's removal.
void NodeEditDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    emit editEnded(index);
}
