#pragma once

class QWidget;

// Takes a widget out of what assistive tools (a screen reader on the accessibility bus) can read:
// it stays in the window for the program's own use, but its interface is a bare one with no
// name, no value and no text, and the text changes it reports carry nothing. For a control that
// holds a secret the user has not chosen to show.
void hideFromAssistiveTools(QWidget *widget);

// Whether hideFromAssistiveTools was applied to the widget.
bool hiddenFromAssistiveTools(const QWidget *widget);
