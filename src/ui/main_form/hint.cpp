#include "hint.h"

#include <QString>
#include <QWidget>

#include "ui/shared/plain_text.h"

void SetHint(QWidget* control, const QString& hint) {
  // A tooltip in rich text wraps at blanks; plain text would stand on one line across the screen.
  control->setToolTip(hint.isEmpty() ? QString()
                                     : QStringLiteral("<p>") + EscapedForRichText(hint) +
                                           QStringLiteral("</p>"));
  // A control that describes itself at more length (the canvas) keeps its own description.
  if (control->accessibleDescription().isEmpty()) control->setAccessibleDescription(hint);
}
