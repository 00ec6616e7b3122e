#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>

#include "motion/closed_form_reference.h"
#include "run_record.h"
#include "side_worker.h"

// Builds the journal's rows from what the runs report and hands each finished row to the sink.
// Beside each step of a run that has a closed-form counterpart it evaluates the closed form at the
// same time; a failure there only marks the row. The run's steps are copied into chunks that the
// side worker's threads (up to three) set against the closed form, each chunk on its own; they
// are taken into the row in step order, and each row waits for them before it is closed. A row
// whose problem changes during the run (the equation switched while the rocket's sweep of "в
// приращениях" runs) is not compared. A click handled inside a run's yield (the increment
// calculation while a sweep runs) gets a row of its own; a run started by another run joins its
// row.
class JournalRecorder : public RunRecorder {
 public:
  using Sink = std::function<void(RunRecord)>;
  // form: where the selections and the window-level values are read.
  JournalRecorder(Form& form, Sink sink);
  ~JournalRecorder() override;

  void Begin(RunButton button) override;
  void MotionProblemRead(const MotionProblem& problem, double step) override;
  void SweepInputsRead(const SweepInputs& in) override;
  void TimeStep(double T, double S, double V, double F) override;
  void SpeedStep(double speed, double kpd, double t, double F) override;
  void EndsWith(const QString& message) override;
  void Finished() override;
  void BurnedOut() override;
  void End(bool windowClosed) override;

  void NoteMessage(const QString& text) override;
  void EnterYield() override { ++yieldLevel_; }
  void LeaveYield() override { --yieldLevel_; }
  void NoteWindowClosed() override;

 private:
  struct OpenRun;
  OpenRun* Top();
  void Step(const std::array<double, 4>& values, bool time);
  // Waits until the run's side has taken every step so far, and marks the row where the closed
  // form failed.
  void SettleSide(OpenRun& run);
  // Notes that the run has read its problem; a second problem in one row ends its comparison.
  // Returns whether the row may still be compared.
  bool ProblemRead(OpenRun& run);
  struct RunEnding {
    QString text;
    bool byItself = false;  // the run got to its own end
  };
  RunEnding Ending(const OpenRun& run, const RunRecord& r, bool windowClosed) const;
  RunRecord Close(OpenRun& run, bool windowClosed);

  Form& form_;
  Sink sink_;
  int yieldLevel_ = 0;
  std::vector<std::unique_ptr<OpenRun>> open_;
  SideWorker worker_;  // after open_: stopped before the sides it works on go
};
