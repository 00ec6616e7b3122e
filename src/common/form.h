#pragma once

#include <QString>
#include <utility>

#include "canvas.h"
#include "checked.h"
#include "controls.h"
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

  // A modal message box titled "Velmor1" with the text and one OK button; returns once it is
  // closed.
  virtual void ShowMessage(const QString& text) = 0;

  // Processes all pending window events, so clicks are handled during a run; returns how many of
  // the program's windows are open. Throws WindowClosed once the main window has been closed.
  virtual int Yield() = 0;

  // While a plotting run is in progress the four run buttons are disabled. Runs may nest (the
  // solution in increments runs the sweep); only the outermost one enables them again.
  virtual void BeginRun() = 0;
  virtual void EndRun() = 0;
  virtual bool RunInProgress() const = 0;

  // The journal of runs the handlers report to, or null when none is kept.
  virtual RunRecorder* Journal() { return nullptr; }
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
// sweep) passes the closing on, so that the outer run ends there too.
template <typename Body>
void RunPlotting(Form& form, Body&& body) {
  const bool outermost = !form.RunInProgress();
  RunGuard guard(form);
  try {
    std::forward<Body>(body)();
  } catch (const WindowClosed&) {
    if (!outermost) throw;
  }
}
