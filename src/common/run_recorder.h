#pragma once

#include <exception>

#include <QString>

#include "common/form.h"

struct MotionProblem;
struct SweepInputs;

// The button whose click a run of the journal is.
enum class RunButton {
  Calculate,   // "Выполнить расчет" (Command1)
  Sweep,       // "Построить график от" (Command9)
  Analytic,    // "аналитически" (Command10)
  Numerical,   // "численно методом" (Command3)
  Increments,  // "в приращениях" (Command18)
};

// What the runs tell the journal. A run opens with Begin and closes with End; a run started by
// another run (the sweep of "в приращениях", the increment calculation of every sweep point) joins
// the row of the run that started it. Nothing here changes what a run shows.
class RunRecorder {
 public:
  virtual ~RunRecorder() = default;

  virtual void Begin(RunButton button) = 0;
  // The problem as read, with the run's effective step; decides the closed-form counterpart.
  virtual void MotionProblemRead(const MotionProblem& problem, double step) = 0;
  virtual void SweepInputsRead(const SweepInputs& in) = 0;
  // One step: T, S, V, F of a motion run or a sweep by time.
  virtual void TimeStep(double T, double S, double V, double F) = 0;
  // One step of a sweep by speed: the swept speed, кпд (fraction), t, F.
  virtual void SpeedStep(double speed, double kpd, double t, double F) = 0;
  // The message just shown ends the run (after the step in progress).
  virtual void EndsWith(const QString& message) = 0;
  // The run got to its normal end; whether it was stopped is read from the stop flag.
  virtual void Finished() = 0;
  // The rocket's burn-out test ended the run after the step just made.
  virtual void BurnedOut() = 0;
  // windowClosed: the run ends because the main window was closed during a yield.
  virtual void End(bool windowClosed) = 0;

  // What the Form tells the journal on its own: a message given (shown, or counted as a repeat),
  // the window's events being handled (a click now starts a run of its own), the main window
  // closed during that (every open run ends there).
  virtual void NoteMessage(const QString& text) = 0;
  virtual void EnterYield() = 0;
  virtual void LeaveYield() = 0;
  virtual void NoteWindowClosed() = 0;
};

// The hooks of the runs: one line each, nothing when no journal is kept.

// Opens the run for its lifetime.
class JournalRun {
 public:
  JournalRun(Form& form, RunButton button)
      : recorder_(form.Journal()), exceptions_(std::uncaught_exceptions()) {
    if (recorder_) recorder_->Begin(button);
  }
  ~JournalRun() {
    if (recorder_) recorder_->End(std::uncaught_exceptions() > exceptions_);
  }
  JournalRun(const JournalRun&) = delete;
  JournalRun& operator=(const JournalRun&) = delete;

 private:
  RunRecorder* recorder_;
  int exceptions_;
};

inline void RecordMotionProblem(Form& form, const MotionProblem& problem, double step) {
  if (RunRecorder* r = form.Journal()) r->MotionProblemRead(problem, step);
}
inline void RecordSweepInputs(Form& form, const SweepInputs& in) {
  if (RunRecorder* r = form.Journal()) r->SweepInputsRead(in);
}
inline void RecordTimeStep(Form& form, double T, double S, double V, double F) {
  if (RunRecorder* r = form.Journal()) r->TimeStep(T, S, V, F);
}
// A MotionSample: T, S, V, F.
template <typename Sample>
void RecordMotionSample(Form& form, const Sample& s) {
  RecordTimeStep(form, s.T.Value(), s.S.Value(), s.V.Value(), s.F.Value());
}
inline void RecordSpeedStep(Form& form, double speed, double kpd, double t, double F) {
  if (RunRecorder* r = form.Journal()) r->SpeedStep(speed, kpd, t, F);
}
inline void RecordEndingMessage(Form& form, const QString& message) {
  if (RunRecorder* r = form.Journal()) r->EndsWith(message);
}
inline void RecordFinished(Form& form) {
  if (RunRecorder* r = form.Journal()) r->Finished();
}
inline void RecordBurnOut(Form& form) {
  if (RunRecorder* r = form.Journal()) r->BurnedOut();
}
