/*
 * Advances a constant mass under a cosine force in fixed time steps, carrying only speed and
 * displacement from one step to the next. Steps must be made in order from 1: the time comes from
 * i, but V1 and Ssum come from the step before.
 */
#include "increment_solution.h"

#include <optional>

#include "increment/square.h"
#include "time_grid.h"

IncrementState InitialIncrementState(const MotionProblem& problem) { return {problem.Vn, Real(0)}; }

MotionSample ComputeIncrementSample(const MotionProblem& problem, bool spring, std::int64_t i,
                                    std::int16_t stepsPerSecond, IncrementState& state) {
  const Real m1 = problem.m1, mg1 = problem.mg1, Vgo = problem.Vgo, w = problem.w, C = problem.C;
  const Real P0 = GridStep(stepsPerSecond);
  Real& V1 = state.V1;
  Real& Ssum = state.Ssum;

  // At 10 steps per second, step 3 ends at 0.3 s and Tm = 0.3 − 0.05 = 0.25 s.
  const Real Tm = GridTime(i, stepsPerSecond) - P0 / 2;
  Real F = mg1 * Vgo * Cos(w * Tm);
  Real dV = P0 * F / m1;
  if (spring) {
    dV = P0 * (mg1 * Vgo * Cos(w * Tm) - C * Ssum) / (Square(P0) * C / 2 + m1);
    // Needs Ssum as it was at the start of the step, so it must stay ahead of the update below.
    F = F - (dV * P0 / 2 + Ssum) * C;
  }
  const Real V2 = V1 + dV;
  const Real Vsr = (V1 + V2) / 2;
  V1 = V1 + dV;
  const Real dS = Vsr * P0;
  const Real Tsum = GridTime(i, stepsPerSecond);
  Ssum = Ssum + dS;
  return {Tsum, Ssum, V2, F, Tm};
}

RunEnd RunIncrementSolution(const MotionProblem& problem, std::int16_t stepsPerSecond,
                            std::int32_t steps, MotionObserver& observer) {
  return RunObserved(observer, [&] {
    IncrementState state = InitialIncrementState(problem);
    for (std::int64_t i = 1; i <= steps; ++i) {
      const MotionSelections selections = observer.Selections();
      observer.Sample(i,
                      ComputeIncrementSample(problem, selections.spring, i, stepsPerSecond, state));

      // The burn-out test of the fuel rocket's sweep, with the mass that stays m1 here: it ends
      // the run only for a mass of 0 or less.
      std::optional<RunEnd> end;
      if (selections.fuelRocket && 0.1 * problem.m1 >= problem.m1) end = RunEnd::BurnOut;
      // Burn-out takes precedence over a stop asked for in the same step; the yield still happens
      // before the run returns.
      if (observer.StopRequested() && !end) end = RunEnd::Stopped;
      observer.Yield();
      if (end) return *end;
    }
    return RunEnd::EndOfRange;
  });
}
