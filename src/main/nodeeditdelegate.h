#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTreeWidgetItem;

// The tree's in-place editor. A confirmed edit (Enter, or the focus leaving) reaches the handler
// while the node still shows its old text; the node takes the new text only when the handler
// accepts it. Esc reaches nothing.
class NodeEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QModelIndex &index, const QString &text)>;

    NodeEditDelegate(Handler handler, QObject *parent)
        : QStyledItemDelegate(parent), m_handler(std::move(handler))
    {
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Handler m_handler;
};
