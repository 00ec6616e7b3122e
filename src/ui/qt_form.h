#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "common/form.h"

class Form1;

// The Form of the real window. It keeps every box's text and pushes the changed ones to the
// widgets, and the canvas's changes to the screen, at most once per display frame: a run writes
// some 25 boxes a step, and showing each write at once would cost far more than the step itself.
// What the user types reaches the kept texts at once.
class QtForm : public QObject, public Form {
 public:
  explicit QtForm(Form1& window);

  const QString& Text(Control box) const override;
  void SetText(Control box, const QString& text) override;
  QString Caption(Control label) const override;
  void SetCaption(Control label, const QString& caption) override;
  bool IsSelected(Control option) const override;
  void Select(Control option) override;
  bool IsChecked(Control check) const override;
  void SetChecked(Control check, bool checked) override;
  Canvas& Picture2() override;
  WindowValues& Values() override { return values_; }

  // Shows every pending change now.
  void Flush();
  // How many times a run has yielded since the Form was made.
  long long YieldCount() const { return yields_; }

  // How many of the program's windows are open, as Yield reports it. The owner of the windows
  // sets it; by default only the main window counts.
  std::function<int()> countOpenWindows;

 protected:
  void DisplayMessage(const QString& text) override;
  int ProcessWindowEvents() override;
  void RunInProgressChanged(bool inProgress) override;

 private:
  void ScheduleFlush();
  void SetRunButtonsEnabled(bool enabled);

  Form1& window_;
  std::array<QString, kControlCount> texts_;
  std::array<bool, kControlCount> pending_{};
  bool pushing_ = false;
  QTimer flushTimer_;
  QElapsedTimer sinceFlush_;
  int frameMilliseconds_ = 16;
  WindowValues values_;
  bool windowClosed_ = false;
  long long yields_ = 0;
};

// The four buttons that start a plotting run.
inline constexpr Control kRunButtons[] = {Control::Command9, Control::Command10, Control::Command3,
                                          Control::Command18};
