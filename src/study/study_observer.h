#pragma once

#include <atomic>
#include <optional>

#include "motion/motion_observer.h"
#include "step_comparison.h"

// The study's side of a solution loop, without a window: the selections fixed for the whole run,
// every sample set against the closed form, a stop when the study is cancelled, and a yield that
// has nothing to do.
class StudyObserver : public MotionObserver {
 public:
  StudyObserver(const MotionSelections& selections, StepComparison& comparison,
                const std::atomic<bool>& cancel)
      : selections_(selections), comparison_(comparison), cancel_(cancel) {}

  MotionSelections Selections() override { return selections_; }
  void Sample(std::int64_t i, const MotionSample& sample) override;
  bool StopRequested() override { return cancel_.load(std::memory_order_relaxed); }
  bool Yield() override { return true; }
  void End(RunEnd end) override { end_ = end; }

  std::optional<RunEnd> Ended() const { return end_; }

 private:
  MotionSelections selections_;
  StepComparison& comparison_;
  const std::atomic<bool>& cancel_;
  std::optional<RunEnd> end_;
};
