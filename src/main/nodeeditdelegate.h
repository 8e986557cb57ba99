#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTreeWidgetItem;

// The tree's in-place editor. A confirmed edit (Enter, the focus leaving, or the selection moving
// away) reaches the handler, as the bytes to store, while the node still holds its old name; the
// node takes the new name only when the handler accepts it. Esc reaches nothing. The editor opens
// with the caption as shown; a name confirmed unchanged keeps its stored bytes, whatever they are.
class NodeEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QModelIndex &index, const QByteArray &name)>;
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
