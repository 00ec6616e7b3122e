/*
 * Shows the message as plain text, so markup in it appears literally, and blocks in exec().
 */
#include "message_box.h"

#include <QMessageBox>

#include "common/messages.h"

void ShowMessageBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, messages::Title(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
