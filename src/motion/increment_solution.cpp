#include "increment_solution.h"

#include "time_grid.h"

IncrementState InitialIncrementState(const MotionProblem& problem) { return {problem.Vn, Real(0)}; }

MotionSample ComputeIncrementSample(const MotionProblem& problem, bool spring, std::int64_t i,
                                    std::int16_t stepsPerSecond, IncrementState& state) {
  const Real m1 = problem.m1, mg1 = problem.mg1, Vgo = problem.Vgo, w = problem.w, C = problem.C;
  const Real P0 = GridStep(stepsPerSecond);
  Real& V1 = state.V1;
  Real& Ssum = state.Ssum;

  const Real Tm = GridTime(i, stepsPerSecond) - P0 / 2;
  Real F = mg1 * Vgo * Cos(w * Tm);
  Real dV = P0 * F / m1;
  if (spring) {
    dV = P0 * (mg1 * Vgo * Cos(w * Tm) - C * Ssum) / (Pow(P0, 2) * C / 2 + m1);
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

std::vector<MotionSample> SolveIncrementProblem(const MotionProblem& problem) {
  const std::int16_t stepsPerSecond = StepsPerSecond(problem.step);
  const std::int32_t count = StepCount(stepsPerSecond, problem.Tk);
  IncrementState state = InitialIncrementState(problem);
  std::vector<MotionSample> samples;
  for (std::int64_t i = 1; i <= count; ++i) {
    samples.push_back(ComputeIncrementSample(problem, problem.spring, i, stepsPerSecond, state));
  }
  return samples;
}
