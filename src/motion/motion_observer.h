#pragma once

#include <cstdint>
#include <utility>

#include "common/failures.h"
#include "motion_problem.h"
#include "numerical_solution.h"

// The selections a run reads afresh before each of its steps; each method takes what it needs.
struct MotionSelections {
  EquationKind equation = EquationKind::Rocket;
  NumericalMethod method = NumericalMethod::RungeKutta;
  bool spring = false;      // Check3 "+C="
  bool fuelRocket = false;  // Option1: the burn-out test of the increments counts
};

// How a run ended.
enum class RunEnd {
  EndOfRange,    // the last step of the grid, or the end time reached
  BurnOut,       // the rocket's burn-out test ended it
  Stopped,       // the observer asked for a stop
  NoWindowLeft,  // the numerical run: no window of the program was open after a yield
  Failed,        // an arithmetic failure (passed on to the caller)
  Abandoned,     // anything else thrown through the run, such as the window closing
};

// What differs between the window and a headless caller of the three solution loops. A loop
// calls, for each step: Selections, then Sample with the step's state, then its own end test,
// StopRequested and Yield (in the order each method gives); and End once, however it ended.
class MotionObserver {
 public:
  virtual ~MotionObserver() = default;

  virtual MotionSelections Selections() = 0;
  // Step i (from 1) has been made.
  virtual void Sample(std::int64_t i, const MotionSample& sample) = 0;
  virtual bool StopRequested() = 0;
  // The pause between steps; false when no window of the program is left open.
  virtual bool Yield() = 0;
  virtual void End(RunEnd end) = 0;
};

// Runs a loop that returns how it ended, and tells the observer; a failure or anything else
// thrown passes through once the observer has been told.
template <typename Loop>
RunEnd RunObserved(MotionObserver& observer, Loop&& loop) {
  RunEnd end;
  try {
    end = std::forward<Loop>(loop)();
  } catch (const Failure&) {
    observer.End(RunEnd::Failed);
    throw;
  } catch (...) {
    observer.End(RunEnd::Abandoned);
    throw;
  }
  observer.End(end);
  return end;
}
