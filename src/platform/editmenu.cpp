#include "platform/editmenu.h"

#include <QAction>
#include <QLineEdit>

bool detachEditCommand(QAction *action, QLineEdit *edit, EditCommand command)
{
    const char *name = command == EditCommand::Copy  ? "edit-copy"
                       : command == EditCommand::Cut ? "edit-cut"
                                                     : "edit-paste";
    if (action->objectName() == QLatin1String(name)) {
        QObject::disconnect(action, &QAction::triggered, edit, nullptr);
        return true;
    }
    // The string form is the one the edit's menu connects with; nothing else can undo it.
    const char *slot = command == EditCommand::Copy  ? SLOT(copy())
                       : command == EditCommand::Cut ? SLOT(cut())
                                                     : SLOT(paste());
    return QObject::disconnect(action, SIGNAL(triggered()), edit, slot);
}
