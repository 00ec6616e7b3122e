#include "status_line.h"

#include <QAccessible>
#include <QAccessibleEvent>

#include "ui/shared/accessible_role.h"
#include "ui/shared/plain_text.h"

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("StatusLine"));
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  // It takes the room it is given and never widens its window.
  setMinimumWidth(0);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  SetAccessibleRole(this, QAccessible::StatusBar);
}

void StatusLine::Announce(const QString& text) {
  said_ = text;
  setToolTip(ShownAsPlainText(text));
  // The name is the whole text, whatever the screen has room for; its change is the
  // announcement. Hidden and shown again, so that a screen reader that speaks a status as it
  // appears hears a repeated text once more.
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  if (accessibleName() == text) {
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  } else {
    setAccessibleName(text);  // which tells of the change itself
  }
  ShowShortened();
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowShortened();
}

void StatusLine::ShowShortened() {
  setText(fontMetrics().elidedText(said_, Qt::ElideRight, contentsRect().width()));
}
