#pragma once

#include <QLabel>

// A line of text at the foot of a window that says what has just happened (a study ended, a run
// was added to the journal). What it says is announced to screen readers: it is a status bar on
// the accessibility bus named by the whole text, and each new text is told as a change of its
// name and shown anew, which is what a screen reader speaks for a status in a window. On the
// screen a text longer than the room is cut short with "…"; its tooltip holds it whole.
class StatusLine : public QLabel {
 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // Shows the text and announces it, also when it is the same text as before.
  void Announce(const QString& text);
  // What was announced last, whole.
  const QString& Said() const { return said_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowShortened();

  QString said_;
};
