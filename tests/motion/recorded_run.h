#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "motion/motion_observer.h"

// A headless caller of the solution loops: the problem's own equation and spring (and the method
// given) at every step, every sample kept, and a stop asked for once maxSteps have been made.
class RecordedRun : public MotionObserver {
 public:
  explicit RecordedRun(const MotionProblem& problem,
                       NumericalMethod method = NumericalMethod::RungeKutta,
                       std::int64_t maxSteps = std::numeric_limits<std::int64_t>::max())
      : maxSteps_(maxSteps) {
    selections_.equation = problem.equation;
    selections_.spring = problem.spring;
    selections_.method = method;
    selections_.fuelRocket = true;
  }

  MotionSelections Selections() override { return selections_; }
  void Sample(std::int64_t i, const MotionSample& sample) override {
    EXPECT_EQ(i, static_cast<std::int64_t>(samples.size()) + 1) << "steps are numbered from 1";
    samples.push_back(sample);
  }
  bool StopRequested() override { return static_cast<std::int64_t>(samples.size()) >= maxSteps_; }
  bool Yield() override {
    ++yields;
    return true;
  }
  void End(RunEnd end) override { ends.push_back(end); }

  std::vector<MotionSample> samples;
  std::vector<RunEnd> ends;  // once per run
  long long yields = 0;

 private:
  MotionSelections selections_;
  std::int64_t maxSteps_;
};
