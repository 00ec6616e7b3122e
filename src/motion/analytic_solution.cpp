/*
 * Evaluates the closed-form motion of a fuel rocket, of a mass under a cosine force and of that
 * mass on a spring, and runs it over a time grid for an observer. Each sample is computed from T
 * alone, not from the sample before, so no error builds up from step to step and the selections
 * may change during a run.
 */
#include "analytic_solution.h"

#include <optional>

#include "increment/square.h"
#include "sweep/rocket_at_time.h"
#include "time_grid.h"

namespace {

// The fuel rocket of the closed-form time sweep.
MotionSample Rocket(const MotionProblem& p, Real T) {
  RocketAtTimeInputs rocket;
  rocket.m1_0 = p.m1.Value();
  rocket.Vgo = p.Vgo.Value();
  rocket.mg1 = p.mg1.Value();
  rocket.Vn = p.Vn.Value();
  const RocketAtTime state = ComputeRocketAtTime(rocket, T);
  return {T, state.S, state.V, state.F, T};
}

// Each sine and cosine is taken once and used wherever the formulas name it.
MotionSample ForcedMass(const MotionProblem& p, Real T) {
  const Real m1 = p.m1, mg1 = p.mg1, Vgo = p.Vgo, Vn = p.Vn, w = p.w;
  const Real sinWT = Sin(w * T), cosWT = Cos(w * T);
  const Real F = mg1 * Vgo * cosWT;
  // The force over m1, integrated from V = Vn at T = 0; S below is the integral of V from 0. Both
  // divide by m1 and w, so neither may be zero.
  const Real V = mg1 * Vgo * sinWT / m1 / w + Vn;
  const Real S = Vn * T + mg1 * Vgo * (1 - cosWT) / m1 / w / w;
  return {T, S, V, F, T};
}

}  // namespace

SpringConstants ComputeSpringConstants(const MotionProblem& p) {
  const Real m1 = p.m1, mg1 = p.mg1, Vgo = p.Vgo, w = p.w, C = p.C;
  const Real k = Sqrt(C / m1);
  // Zero at resonance, where w equals k: C = 4, m1 = 1, w = 2 gives 4 - 4 = 0. The formulas for V
  // and S divide by it.
  const Real D = C - Square(w) * m1;
  const Real rootMC = Sqrt(m1 / C);
  return {k, D, rootMC, mg1 * Vgo};
}

// The factor k·√(m1 / C) equals 1 and is kept as the product it is.
MotionSample ForcedMassOnSpringSample(const MotionProblem& p, const SpringConstants& constants,
                                      Real T) {
  const Real Vn = p.Vn, w = p.w, C = p.C;
  const auto& [k, D, rootMC, mg1Vgo] = constants;
  const Real sinKT = Sin(k * T), cosKT = Cos(k * T), sinWT = Sin(w * T), cosWT = Cos(w * T);
  const Real V = mg1Vgo * (sinKT * k - w * sinWT) / D + Vn * k * rootMC * cosKT;
  const Real S = rootMC * Vn * sinKT - mg1Vgo * (cosKT - cosWT) / D;
  const Real F = -C * S + mg1Vgo * cosWT;
  return {T, S, V, F, T};
}

MotionSample ComputeAnalyticSample(const MotionProblem& problem, EquationKind equation, bool spring,
                                   Real T) {
  if (equation == EquationKind::Rocket) return Rocket(problem, T);
  if (!spring) return ForcedMass(problem, T);
  return ForcedMassOnSpringSample(problem, ComputeSpringConstants(problem), T);
}

RunEnd RunAnalyticSolution(const MotionProblem& problem, std::int16_t stepsPerSecond,
                           std::int32_t steps, MotionObserver& observer) {
  std::optional<SpringConstants> onSpring;
  const auto sample = [&](const MotionSelections& selections, Real T) {
    if (selections.equation != EquationKind::ForcedMass || !selections.spring) {
      return ComputeAnalyticSample(problem, selections.equation, selections.spring, T);
    }
    // Computed at the first step that needs them and then reused, since they depend on the problem
    // and not on T.
    if (!onSpring) onSpring = ComputeSpringConstants(problem);
    return ForcedMassOnSpringSample(problem, *onSpring, T);
  };
  return RunObserved(observer, [&] {
    // The 64-bit counter can pass the largest 32-bit steps without overflowing.
    for (std::int64_t i = 1; i <= steps; ++i) {
      const MotionSelections selections = observer.Selections();
      const Real T = GridTime(i, stepsPerSecond);
      observer.Sample(i, sample(selections, T));

      std::optional<RunEnd> end;
      // Tested after the sample is handed over, so the observer also gets the step of the
      // burn-out.
      if (selections.equation == EquationKind::Rocket &&
          RocketBurnedOut(i, problem.mg1, stepsPerSecond, problem.m1)) {
        end = RunEnd::BurnOut;
      }
      // A burn-out takes precedence over a stop requested in the same step.
      if (observer.StopRequested() && !end) end = RunEnd::Stopped;
      observer.Yield();
      if (end) return *end;
    }
    return RunEnd::EndOfRange;
  });
}
