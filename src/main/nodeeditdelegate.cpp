#include "main/nodeeditdelegate.h"

#include <QLineEdit>

void NodeEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    if (m_handler(index, text))
        model->setData(index, text, Qt::EditRole);
}
