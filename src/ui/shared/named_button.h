#pragma once

#include <QPushButton>
#include <QString>

// A push button with its caption and the objectName a test finds it by.
inline QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}
