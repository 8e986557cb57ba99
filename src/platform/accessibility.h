#pragma once

class QWidget;

// Our interfaces where Qt's own fall short, for every window made from now on: a check box ticked
// by an assistive tool (its "Toggle" action) is clicked, so that the handlers of a click run, as
// they do for the mouse and the Space key; Qt's own only flips the box. Call before the first
// window is made; calling it again does nothing.
void installAccessibleInterfaces();

// Takes a widget out of what assistive tools (a screen reader on the accessibility bus) can read:
// it stays in the window for the program's own use, but its interface is a bare one with no
// name, no value and no text, and the text changes it reports carry nothing. For a control that
// holds a secret the user has not chosen to show.
void hideFromAssistiveTools(QWidget *widget);

// Whether hideFromAssistiveTools was applied to the widget.
bool hiddenFromAssistiveTools(const QWidget *widget);
