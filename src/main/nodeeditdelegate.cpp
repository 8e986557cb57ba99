#include "main/nodeeditdelegate.h"

#include "main/treeadapter.h"
#include "platform/onelineedit.h"
#include "platform/text.h"

#include <QLineEdit>

QWidget *NodeEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (!m_editable(index))
        return nullptr;
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        makeOneLineEdit(edit);
    m_open += editor ? 1 : 0;
    return editor;
}

// The view refills an open editor whenever its node changes, its picture too (a group opened or
// closed); what the user has typed stays.
void NodeEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const auto *edit = qobject_cast<QLineEdit *>(editor);
    if (edit && edit->isModified())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void NodeEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    const QByteArray name = storedBytes(text, index.data(NodeBytesRole).toByteArray());
    if (!m_handler(index, name))
        return;
    model->setData(index, name, NodeBytesRole);
    model->setData(index, toDisplayText(name), Qt::EditRole);
}

// The view closes an editor here on every path, also those that bypass closeEditor: a change
// of the current node, or the node's removal.
void NodeEditDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    --m_open;
    emit editEnded(index);
}
