#pragma once

class QWidget;

// Lets the push buttons of a form be as narrow as their text needs, rather than the style's
// floor of about 80 pixels, so a form laid out for short captions ("Go", "Copy", "Next") keeps
// its designed width; a larger font widens them again. Kept up to date on font changes.
void fitButtonsToText(QWidget *form);
