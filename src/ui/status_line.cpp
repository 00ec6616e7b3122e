#include "status_line.h"

#include <QAccessible>
#include <QAccessibleEvent>

#include "accessible_role.h"

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("StatusLine"));
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  SetAccessibleRole(this, QAccessible::StatusBar);
}

void StatusLine::Announce(const QString& text) {
  setText(text);
  // The label's name is its text: its change is the announcement. Hidden and shown again, so
  // that a screen reader that speaks a status as it appears hears a repeated text once more.
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
