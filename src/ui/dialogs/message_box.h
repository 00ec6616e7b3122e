#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a message tells the user, shown by its box's icon.
enum class MessageKind {
  Information,  // nothing went wrong: what to do next, or why there is nothing to do
  Warning,      // the input or the moment does not allow what was asked; the user can mend it
  Error,        // a calculation, a file or the printer failed
};

// The program's one message box: modal, titled "Velmor1", the icon of its kind, the text (as plain
// text) and one OK button. Returns once the user has closed it. The box never grows past the
// screen: a text too long for it is cut, marked with "…", and shown whole under "Показать
// подробности…", with the details given (one item a line, say) where there are any.
void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind,
                    const QString& details = QString());

// A list for a message: the first items joined with ", ", then "и еще N" for the rest.
inline constexpr qsizetype kItemsInMessage = 20;
QString ListForMessage(const QStringList& items, qsizetype shown = kItemsInMessage);
