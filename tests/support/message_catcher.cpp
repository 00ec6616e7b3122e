/*
 * A 1 ms timer polls for the active modal message box, so a box that blocks its caller in a nested
 * event loop still gets recorded and answered.
 */
#include "message_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageCatcher::MessageCatcher() {
  timer_.setInterval(1);
  connect(&timer_, &QTimer::timeout, this, &MessageCatcher::Poll);
  timer_.start();
}

QStringList MessageCatcher::Texts() const {
  QStringList texts;
  for (const Message& message : messages_) texts << message.text;
  return texts;
}

void MessageCatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  Message message{
      box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), {}, box->icon()};
  if (!box->buttons().isEmpty()) message.buttonText = box->buttons().first()->text();
  messages_.push_back(message);
  if (onMessage) onMessage(message);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok) {
    ok->click();
  } else {
    // A box without an OK button must be closed too, or its exec() would keep the test waiting.
    box->reject();
  }
}
