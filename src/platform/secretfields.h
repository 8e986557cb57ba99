#pragma once

class ClipboardForgetter;
class QLineEdit;

// Marks edit as holding a secret: its copy and cut keys (Ctrl+C, Ctrl+Insert, Ctrl+X,
// Shift+Delete) and its menu's Copy and Cut put the selected text on the clipboard through the
// program's clipboard forgetter, as a secret, rather than straight onto the clipboard where it
// would stay for good and be recorded by clipboard histories.
void markSecretField(QLineEdit *edit);

// Whether edit was marked with markSecretField().
bool isSecretField(const QLineEdit *edit);

// Sends the copies of every field marked secret, in any window of the program, through
// forgetter, for as long as forgetter lives. Called for every forgetter made.
void routeSecretFieldCopies(ClipboardForgetter &forgetter);
