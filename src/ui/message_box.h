#pragma once

#include <QString>

class QWidget;

// What a message tells the user, shown by its box's icon.
enum class MessageKind {
  Information,  // nothing went wrong: what to do next, or why there is nothing to do
  Warning,      // the input or the moment does not allow what was asked; the user can mend it
  Error,        // a calculation, a file or the printer failed
};

// The program's one message box: modal, titled "Velmor1", the icon of its kind, the text and one
// OK button. Returns once the user has closed it.
void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind);
