#pragma once

#include <QLabel>

// A line of text at the foot of a window that says what has just happened (a study ended, a run
// was added to the journal). What it says is announced to screen readers: it is a status bar on
// the accessibility bus, and each new text is told as a change of its name and shown anew, which
// is what a screen reader speaks for a status or an alert in a window.
class StatusLine : public QLabel {
 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // Shows the text and announces it, also when it is the same text as before.
  void Announce(const QString& text);
};
