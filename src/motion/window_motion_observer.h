#pragma once

#include "common/canvas.h"
#include "motion_observer.h"

class Form;

// The window's side of a solution run: the selections as they stand at each step, every sample
// shown and marked with the method's shape (PlotMotionSample), the stop flag, and the window's
// yield.
class WindowMotionObserver : public MotionObserver {
 public:
  WindowMotionObserver(Form& form, const PlotScales& scales, MarkerShape shape)
      : form_(form), scales_(scales), shape_(shape) {}

  MotionSelections Selections() override;
  void Sample(std::int64_t i, const MotionSample& sample) override;
  bool StopRequested() override;
  bool Yield() override;
  void End(RunEnd end) override;

 private:
  Form& form_;
  PlotScales scales_;
  MarkerShape shape_;
};
