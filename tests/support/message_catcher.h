#pragma once

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the program's modal message boxes while it lives: each one is read (title, text,
// buttons, icon) and closed with its OK button, as a user would.
class MessageCatcher : public QObject {
 public:
  struct Message {
    QString title;
    QString text;
    int buttonCount = 0;
    QString buttonText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };

  MessageCatcher();

  const std::vector<Message>& Messages() const { return messages_; }
  QStringList Texts() const;
  // Called for each message before it is answered (a test may act on the window meanwhile).
  std::function<void(const Message&)> onMessage;

 private:
  void Poll();

  QTimer timer_;
  std::vector<Message> messages_;
};
