#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "common/box_texts.h"
#include "common/form.h"
#include "ui/canvas/run_pace.h"
#include "ui/main_form/sparse_clock.h"

class Form1;
class QAbstractButton;

// The Form of the real window. It keeps every box's text (or the number written there, whose
// text is made when it is needed) and pushes the changed ones to the widgets, and the canvas's
// changes to the screen, at most once per display frame: a run writes some 25 boxes a step, and
// showing each write at once would cost far more than the step itself. What the user types
// reaches the kept texts at once.
//
// A run yields at every step, but one pass of the event loop costs more than a cheap step, so a
// yield handles the window's events only once at least kEventInterval has passed since the last
// time it did; the first yield of a run, a message box and the end of the outermost run handle
// them always. A click, typing or the closing of the window thus takes effect within about a
// millisecond of arriving.
class QtForm : public QObject, public Form {
 public:
  explicit QtForm(Form1& window);

  const QString& Text(Control box) const override;
  void SetText(Control box, const QString& text) override;
  void SetNumber(Control box, double value) override;
  double Number(Control box) const override;
  void SetCaption(Control label, const QString& caption) override;
  bool IsSelected(Control option) const override;
  void Select(Control option) override;
  bool IsChecked(Control check) const override;
  void SetChecked(Control check, bool checked) override;
  Canvas& Picture2() override;
  WindowValues& Values() override { return values_; }

  // Shows every pending change now.
  void Flush();
  // How many times a run has yielded since the Form was made, and in how many of those yields the
  // window's events were handled.
  long long YieldCount() const { return yields_; }
  long long EventPassCount() const { return eventPasses_; }

  using Clock = SparseClock::Clock;
  static constexpr Clock::duration kEventInterval = std::chrono::milliseconds(1);
  // The clock the yields are timed by, read at every yield; tests may set their own. Unset, the
  // yields read the steady clock only every few steps (SparseClock), a run of cheap steps paying
  // for a read at each of them as much as for a step.
  std::function<Clock::time_point()> now;

  // How fast the runs are shown ("Темп показа"); a paced run waits in its yields.
  RunPace& Pacing() { return pace_; }

  // How many of the program's windows are open, as Yield reports it. The owner of the windows
  // sets it; by default only the main window counts.
  std::function<int()> countOpenWindows;

 protected:
  void DisplayMessage(const QString& text) override;
  int ProcessWindowEvents() override;
  void RunInProgressChanged(bool inProgress) override;

 private:
  void ScheduleFlush();
  void MarkPending(Control box);
  // Reads the states of the options and check boxes again where one was toggled since.
  void ReadCheckedStates() const;
  void SetRunButtonsEnabled(bool enabled);
  // Handles the pending window events now, unless the main window is gone.
  void HandleEvents();
  // The time a yield goes by, and the time read afresh once the events have been handled.
  Clock::time_point YieldTime() { return now ? now() : clock_.Now(); }
  Clock::time_point FreshTime() { return now ? now() : clock_.Fresh(); }

  Form1& window_;
  BoxTexts texts_;
  std::array<bool, kControlCount> pending_{};
  bool pushing_ = false;
  // The options' and check boxes' states, which a run reads at every step, as last read from the
  // widgets; any toggle of one makes the next read read them all again.
  std::vector<std::pair<Control, const QAbstractButton*>> checkables_;
  mutable std::array<bool, kControlCount> checked_{};
  mutable bool checkedStale_ = true;
  QTimer flushTimer_;
  bool flushScheduled_ = false;
  QElapsedTimer sinceFlush_;
  int frameMilliseconds_ = 16;
  WindowValues values_;
  bool windowClosed_ = false;
  long long yields_ = 0;
  long long eventPasses_ = 0;
  // When the yields last handled events; "never" makes the next yield handle them.
  std::optional<Clock::time_point> lastEvents_;
  SparseClock clock_;
  RunPace pace_;
};

// The four buttons that start a plotting run.
inline constexpr Control kRunButtons[] = {Control::Command9, Control::Command10, Control::Command3,
                                          Control::Command18};
