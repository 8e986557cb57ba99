#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTreeWidgetItem;

// The tree's in-place editor. A confirmed edit (Enter, the focus leaving, or the selection moving
// away) reaches the handler while the node still shows its old text; the node takes the new text
// only when the handler accepts it. Esc reaches nothing.
class NodeEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QModelIndex &index, const QString &text)>;
    using Editable = std::function<bool(const QModelIndex &index)>;

    // Only a node for which editable holds gets an editor.
    NodeEditDelegate(Handler handler, Editable editable, QObject *parent)
        : QStyledItemDelegate(parent), m_handler(std::move(handler)),
          m_editable(std::move(editable))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // Whether an editor is open.
    bool isEditing() const { return m_open > 0; }

signals:
    // The editor of index has closed, confirmed or not, whichever way it was closed.
    void editEnded(const QModelIndex &index) const;

private:
    Handler m_handler;
    Editable m_editable;
    mutable int m_open = 0;
};
