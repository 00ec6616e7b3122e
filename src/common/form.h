#pragma once

#include <new>
#include <utility>
#include <vector>

#include <QString>

#include "canvas.h"
#include "checked.h"
#include "controls.h"
#include "messages.h"
#include "values.h"

// Thrown by Form::Yield once the main window has been closed: the run that yielded ends there,
// and nothing of the window is touched after it.
struct WindowClosed {};

class RunRecorder;

// The main window as the handlers see it. The Form owns the texts of the boxes: handlers read and
// write them here, the window shows them at the display's rate, and what the user types reaches
// the Form at once.
class Form {
 public:
  virtual ~Form() = default;

  virtual const QString& Text(Control box) const = 0;
  virtual void SetText(Control box, const QString& text) = 0;

  // A number the program writes into a box. Its text, FormatNumber(value), may be made only when
  // it is read, shown or needed for a message; until then the Form may keep the number alone.
  virtual void SetNumber(Control box, double value);
  // The number the box's text reads as (the text of a number written, for those); throws
  // InputFailure when it is not one.
  virtual double Number(Control box) const;

  virtual void SetCaption(Control label, const QString& caption) = 0;

  // Radio buttons. Selecting one from code has the same effects as a click on it.
  virtual bool IsSelected(Control option) const = 0;
  virtual void Select(Control option) = 0;

  virtual bool IsChecked(Control check) const = 0;
  virtual void SetChecked(Control check, bool checked) = 0;

  virtual Canvas& Picture2() = 0;
  virtual WindowValues& Values() = 0;

  // Shows a modal message box titled "Velmor1" with the text and one OK button, and returns once it
  // is closed; except that within one run a text the run's own code has shown already (a failure
  // the increment calculation meets at every step of a sweep) is counted, not shown again, so the
  // run goes on as before without a box per step. Messages of a click handled inside the run's
  // yield, and messages outside any run, are always shown.
  void ShowMessage(const QString& text);

  // Processes all pending window events, so clicks are handled during a run; returns how many of
  // the program's windows are open. Throws WindowClosed once the main window has been closed.
  int Yield();

  // While a plotting run is in progress the four run buttons are disabled. Runs may nest (the
  // solution in increments runs the sweep); only the outermost one enables them again. The
  // outermost run starts a fresh record of messages.
  void BeginRun();
  void EndRun();
  bool RunInProgress() const { return runDepth_ > 0; }
  int RunDepth() const { return runDepth_; }

  // A text the current run's own code showed, and how many times more it gave it unseen.
  struct RunMessage {
    QString text;
    long long repeats = 0;
    bool operator==(const RunMessage&) const = default;
  };
  // The messages of the current run in the order first shown; after the run ends, those of the
  // last run, until the next one begins.
  const std::vector<RunMessage>& RunMessages() const { return runMessages_; }

  // The journal of runs the handlers report to, or null when none is kept. It hears of every
  // message given and every handling of the window's events.
  RunRecorder* Journal() const { return journal_; }
  void SetJournal(RunRecorder* journal) { journal_ = journal; }

 protected:
  // While one lives, the window's events are being handled: in a yield, before a message box, at
  // the end of a run. A click handled then is the user's, not the code of the run it interrupts.
  class HandlingEvents {
   public:
    explicit HandlingEvents(Form& form);
    ~HandlingEvents();
    HandlingEvents(const HandlingEvents&) = delete;
    HandlingEvents& operator=(const HandlingEvents&) = delete;

   private:
    Form& form_;
  };

  // The message box itself, shown whenever ShowMessage lets a text through.
  virtual void DisplayMessage(const QString& text) = 0;
  // The window's side of Yield.
  virtual int ProcessWindowEvents() = 0;
  // Called when the outermost run begins (true) and when it ends (false).
  virtual void RunInProgressChanged(bool /*inProgress*/) {}

 private:
  int runDepth_ = 0;
  int yieldDepth_ = 0;     // how many Yields are under way, one inside another
  int runYieldDepth_ = 0;  // the yield depth at which the outermost run began
  std::vector<RunMessage> runMessages_;
  RunRecorder* journal_ = nullptr;
};

// The number in a box; throws InputFailure when its text is not one.
double ReadBox(const Form& form, Control box);

// Writes a number into a box in the general number format.
void WriteBox(Form& form, Control box, double value);
inline void WriteBox(Form& form, Control box, Real value) { WriteBox(form, box, value.Value()); }

// Keeps the run buttons disabled for its lifetime.
class RunGuard {
 public:
  explicit RunGuard(Form& form) : form_(form) { form_.BeginRun(); }
  ~RunGuard() { form_.EndRun(); }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  Form& form_;
};

// Runs a plotting handler's body under a RunGuard; a main window closed during the run ends the
// body quietly at its next yield. A run inside another (the solution in increments runs the
// sweep) passes the closing on, so that the outer run ends there too. Memory that cannot be had
// anywhere in the body ends it with "Ошибка решения", as any other failure of its calculation.
template <typename Body>
void RunPlotting(Form& form, Body&& body) {
  const bool outermost = !form.RunInProgress();
  RunGuard guard(form);
  try {
    std::forward<Body>(body)();
  } catch (const WindowClosed&) {
    if (!outermost) throw;
  } catch (const std::bad_alloc&) {
    form.ShowMessage(messages::SolutionError());
  }
}
