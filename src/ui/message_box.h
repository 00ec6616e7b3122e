#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's one message box: modal, titled "Velmor1", the text (as plain text) and one OK
// button. Returns once the user has closed it. The box never grows past the screen: a text too
// long for it is cut, marked with "…", and shown whole under "Показать подробности…", with the
// details given (one item a line, say) where there are any.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& details = QString());

// A list for a message: the first items joined with ", ", then "и еще N" for the rest.
inline constexpr qsizetype kItemsInMessage = 20;
QString ListForMessage(const QStringList& items, qsizetype shown = kItemsInMessage);
