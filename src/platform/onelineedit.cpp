#include "platform/onelineedit.h"

#include "platform/editmenu.h"
#include "platform/text.h"
#include "store/onelinevalue.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>
#include <memory>
#include <utility>

namespace
{
// Takes over each way text is pasted into the edit it watches.
class OneLinePaste : public QObject
{
public:
    explicit OneLinePaste(QLineEdit *edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                return false;
            paste(QClipboard::Clipboard);
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            if (m_edit->rect().contains(mouse->position().toPoint())) {
                m_edit->deselect();
                m_edit->setCursorPosition(m_edit->cursorPositionAt(mouse->position().toPoint()));
                paste(QClipboard::Selection);
            }
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!drop->mimeData()->hasText())
                return false;
            m_edit->deselect();
            m_edit->setCursorPosition(m_edit->cursorPositionAt(drop->position().toPoint()));
            m_edit->insert(oneLineText(drop->mimeData()->text()));
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::ContextMenu:
            if (m_edit->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    void paste(QClipboard::Mode mode)
    {
        m_edit->insert(oneLineText(QGuiApplication::clipboard()->text(mode)));
    }

    // The edit's own menu, its Paste going through the same rule.
    void showMenu(const QPoint &at)
    {
        std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            if (detachEditCommand(action, m_edit, EditCommand::Paste))
                connect(action, &QAction::triggered, this,
                        [this] { paste(QClipboard::Clipboard); });
        }
        // Commands the form gave the edit itself come after the standard ones.
        bool first = true;
        for (QAction *action : m_edit->actions()) {
            if (action->text().isEmpty())
                continue;
            if (std::exchange(first, false))
                menu->addSeparator();
            menu->addAction(action);
        }
        menu->exec(at);
    }

    QLineEdit *m_edit;
};
} // namespace

void makeOneLineEdit(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
    new OneLinePaste(edit);
}

QString oneLineText(const QString &text)
{
    return toText(OneLineValue(toBytes(text)));
}
