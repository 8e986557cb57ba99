#include "platform/secretfields.h"

#include "platform/clipboard.h"
#include "platform/editmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace
{

constexpr char SecretProperty[] = "tresmoraSecret";

// Copies the selection of a secret field through the forgetter; a cut also takes it out.
void copySelection(QLineEdit *edit, ClipboardForgetter &forgetter, bool cut)
{
    // As the edit's own copy: nothing leaves a masked field.
    if (!edit->hasSelectedText() || edit->echoMode() != QLineEdit::Normal)
        return;
    forgetter.copySecret(edit->selectedText());
    if (cut && !edit->isReadOnly())
        edit->del();
}

// Watches every object of the program for the copy keys and the edit menus of secret fields.
class SecretCopies : public QObject
{
public:
    explicit SecretCopies(ClipboardForgetter &forgetter)
        : QObject(&forgetter), m_forgetter(forgetter)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *edit = qobject_cast<QLineEdit *>(watched);
            if (!edit || !isSecretField(edit))
                return false;
            auto *key = static_cast<QKeyEvent *>(event);
            const bool copy = key->matches(QKeySequence::Copy);
            const bool cut = key->matches(QKeySequence::Cut);
            if (!copy && !cut)
                return false;
            copySelection(edit, m_forgetter, cut);
            return true;
        }
        case QEvent::Show:
            // The edit's own menu, made by createStandardContextMenu() as its child.
            if (auto *menu = qobject_cast<QMenu *>(watched)) {
                auto *edit = qobject_cast<QLineEdit *>(menu->parent());
                if (edit && isSecretField(edit))
                    takeOver(menu, edit);
            }
            return false;
        default:
            return false;
        }
    }

private:
    void takeOver(QMenu *menu, QLineEdit *edit)
    {
        for (QAction *action : menu->actions()) {
            const bool cut = detachEditCommand(action, edit, EditCommand::Cut);
            if (!cut && !detachEditCommand(action, edit, EditCommand::Copy))
                continue;
            connect(action, &QAction::triggered, this,
                    [this, edit, cut] { copySelection(edit, m_forgetter, cut); });
        }
    }

    ClipboardForgetter &m_forgetter;
};

} // namespace

void markSecretField(QLineEdit *edit)
{
    edit->setProperty(SecretProperty, true);
}

bool isSecretField(const QLineEdit *edit)
{
    return edit->property(SecretProperty).toBool();
}

void routeSecretFieldCopies(ClipboardForgetter &forgetter)
{
    new SecretCopies(forgetter);
}

// The clipboard knows nothing of widgets; linked with them, every forgetter routes the fields.
namespace
{
[[maybe_unused]] const bool routed = (setForgetterMadeHook(&routeSecretFieldCopies), true);
} // namespace
