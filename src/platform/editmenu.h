#pragma once

class QAction;
class QLineEdit;

// The entries of a line edit's own menu (createStandardContextMenu()) whose work the program
// takes over.
enum class EditCommand { Copy, Cut, Paste };

// If action is edit's own entry for command, cuts it from the edit so that the caller can
// connect its own, and says so. Qt 6.4 names none of these entries and connects them by name,
// so the entry is known by the connection it breaks.
bool detachEditCommand(QAction *action, QLineEdit *edit, EditCommand command);
