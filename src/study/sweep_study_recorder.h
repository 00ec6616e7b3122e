#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "common/run_recorder.h"
#include "step_comparison.h"

// What the rocket's sweep in increments tells the study as it runs on a Form without a window:
// its inputs (the closed form of the fuel rocket follows from them), each step, and the messages
// it gave. The rest of what a journal hears is of no use here.
class SweepStudyRecorder : public RunRecorder {
 public:
  // form: the Form the sweep runs on, where the drag option is read.
  SweepStudyRecorder(const Form& form, StepComparison& comparison)
      : form_(form), comparison_(comparison) {}

  void Begin(RunButton) override {}
  void MotionProblemRead(const MotionProblem&, double) override {}
  void SweepInputsRead(const SweepInputs& in) override;
  void TimeStep(double T, double S, double V, double F) override;
  void SpeedStep(double, double, double, double) override {}
  void EndsWith(const QString&) override {}
  void Finished() override {}
  void BurnedOut() override {}
  void End(bool) override {}
  void NoteMessage(const QString& text) override;
  void EnterYield() override {}
  void LeaveYield() override {}
  void NoteWindowClosed() override {}

  // The effective step of the sweep, 1 / StepsPerUnit, once its inputs are read.
  std::optional<double> Step() const { return step_; }
  // The steps the sweep's range holds: StepsPerUnit·Tk.
  std::optional<std::int64_t> RangeSteps() const { return rangeSteps_; }
  // Why the fuel rocket's closed form does not apply, where it does not.
  const QString& NoReference() const { return noReference_; }
  // The first message the sweep gave, if any.
  const std::optional<QString>& Message() const { return message_; }

 private:
  const Form& form_;
  StepComparison& comparison_;
  std::optional<double> step_;
  std::optional<std::int64_t> rangeSteps_;
  QString noReference_;
  std::optional<QString> message_;
};
