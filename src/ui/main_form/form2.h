#pragma once

#include <QWidget>

class QPlainTextEdit;

// The About window: the help text above a line on distribution, a line on the program with its
// licence under it, and a close button. Shown modeless, at most one at a time; "Закрыть", Escape
// and Ctrl+W discard it, and the next opening builds the text afresh.
class Form2 : public QWidget {
  Q_OBJECT

 public:
  explicit Form2(QWidget* parent = nullptr);

  // The help text as built when the window was loaded; typing into the box never changes it.
  const QString& HelpText() const { return helpText_; }
  QPlainTextEdit* Text1() const { return text1_; }

 private:
  void Load();

  QPlainTextEdit* text1_ = nullptr;
  QString helpText_;
};
