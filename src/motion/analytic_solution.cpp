#include "analytic_solution.h"

#include "time_grid.h"

namespace {

MotionSample Rocket(const MotionProblem& p, Real T) {
  const Real m1 = p.m1, mg1 = p.mg1, Vgo = p.Vgo, Vn = p.Vn;
  const Real F = mg1 * Vgo;
  const Real L = Ln(1 - mg1 * T / m1);
  const Real V = Vn - L * Vgo;
  const Real S = Vn * T + (T + (m1 / mg1 - T) * L) * Vgo;
  return {T, S, V, F, T};
}

MotionSample ForcedMass(const MotionProblem& p, Real T) {
  const Real m1 = p.m1, mg1 = p.mg1, Vgo = p.Vgo, Vn = p.Vn, w = p.w;
  const Real F = mg1 * Vgo * Cos(w * T);
  const Real V = mg1 * Vgo * Sin(w * T) / m1 / w + Vn;
  const Real S = Vn * T + mg1 * Vgo * (1 - Cos(w * T)) / m1 / w / w;
  return {T, S, V, F, T};
}

// k = √(C / m1) is the eigenfrequency of the mass on the spring, D = C − w²·m1 vanishes at
// resonance. The factor k·√(m1 / C) equals 1 and is kept as the product it is.
MotionSample ForcedMassOnSpring(const MotionProblem& p, Real T) {
  const Real m1 = p.m1, mg1 = p.mg1, Vgo = p.Vgo, Vn = p.Vn, w = p.w, C = p.C;
  const Real k = Sqrt(C / m1);
  const Real D = C - Pow(w, 2) * m1;
  const Real V =
      mg1 * Vgo * (Sin(k * T) * k - w * Sin(w * T)) / D + Vn * k * Sqrt(m1 / C) * Cos(k * T);
  const Real S = Sqrt(m1 / C) * Vn * Sin(k * T) - mg1 * Vgo * (Cos(k * T) - Cos(w * T)) / D;
  const Real F = -C * S + mg1 * Vgo * Cos(w * T);
  return {T, S, V, F, T};
}

}  // namespace

MotionSample ComputeAnalyticSample(const MotionProblem& problem, EquationKind equation, bool spring,
                                   Real T) {
  if (equation == EquationKind::Rocket) return Rocket(problem, T);
  return spring ? ForcedMassOnSpring(problem, T) : ForcedMass(problem, T);
}

bool RocketBurnedOut(const MotionProblem& problem, std::int64_t i, std::int16_t stepsPerSecond) {
  return Real(static_cast<double>(i)) * problem.mg1 / Real(stepsPerSecond) >= 0.9 * problem.m1;
}

std::vector<MotionSample> SolveAnalyticProblem(const MotionProblem& problem) {
  const std::int16_t stepsPerSecond = StepsPerSecond(problem.step);
  const std::int32_t count = StepCount(stepsPerSecond, problem.Tk);
  std::vector<MotionSample> samples;
  for (std::int64_t i = 1; i <= count; ++i) {
    const Real T = GridTime(i, stepsPerSecond);
    samples.push_back(ComputeAnalyticSample(problem, problem.equation, problem.spring, T));
    if (problem.equation == EquationKind::Rocket && RocketBurnedOut(problem, i, stepsPerSecond)) {
      break;
    }
  }
  return samples;
}
