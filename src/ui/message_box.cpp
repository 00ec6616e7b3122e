/*
 * Turns a message kind into an icon and blocks in a modal box until the user closes it.
 */
#include "message_box.h"

#include <QMessageBox>

#include "common/messages.h"

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind) {
  QMessageBox box(IconOf(kind), messages::Title(), text, QMessageBox::Ok, parent);
  // Without this Qt guesses the format, and a text that looks like HTML would lose its tags.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
