/*
 * Integrates the motion as a first-order system in S and V, with the time step as typed. Each pass
 * of the run advances the state, samples it and tests for the end; both methods take their slopes
 * from the same derivative function. The stiffness comes from the problem and holds for the whole
 * run, while equation and method are selected again at each step. T grows by adding the step, not
 * from a step index.
 */
#include "numerical_solution.h"

#include "motion_observer.h"
#include "time_grid.h"

namespace {

// The stiffness is fixed at the start of a run: 0 when the spring is off.
Real Stiffness(const MotionProblem& problem) { return problem.spring ? problem.C : Real(0); }

// Both slopes are taken before either component changes, so S advances with the old speed: from S
// = 0, V = 2 and h = 0.1 it reaches 0.2 whatever the acceleration.
void EulerStep(NumericalState& state, const MotionProblem& problem, EquationKind equation) {
  const Real h = problem.step;
  StateVector& Y = state.Y;
  const StateVector DY = ComputeDerivatives(problem, equation, Y, state.T);
  for (int i = 0; i < 2; ++i) Y[i] = h * DY[i] + Y[i];
}

// The classic fourth-order method, each stage's increment K = h·DY.
void RungeKuttaStep(NumericalState& state, const MotionProblem& problem, EquationKind equation) {
  const Real h = problem.step;
  const Real T = state.T;
  StateVector& Y = state.Y;
  // Y is overwritten with each stage's trial state, so the start is kept here and every stage sets
  // out from it.
  const StateVector Y0 = Y;
  StateVector K1, K2, K3, K4;

  Real Ts = T;
  StateVector DY = ComputeDerivatives(problem, equation, Y, Ts);
  for (int i = 0; i < 2; ++i) {
    K1[i] = h * DY[i];
    Y[i] = K1[i] / 2 + Y0[i];
  }
  // Stages two and three share this midpoint time and differ only in the trial Y.
  Ts = h / 2 + T;
  DY = ComputeDerivatives(problem, equation, Y, Ts);
  for (int i = 0; i < 2; ++i) {
    K2[i] = h * DY[i];
    Y[i] = K2[i] / 2 + Y0[i];
  }
  DY = ComputeDerivatives(problem, equation, Y, Ts);
  for (int i = 0; i < 2; ++i) {
    K3[i] = h * DY[i];
    Y[i] = Y0[i] + K3[i];
  }
  Ts = T + h;
  DY = ComputeDerivatives(problem, equation, Y, Ts);
  for (int i = 0; i < 2; ++i) K4[i] = h * DY[i];
  // The weights add up to 6, so four equal increments of 0.3 give 1.8 / 6 = 0.3.
  for (int i = 0; i < 2; ++i) Y[i] = (2 * K2[i] + K1[i] + 2 * K3[i] + K4[i]) / 6 + Y0[i];
}

}  // namespace

NumericalState InitialNumericalState(const MotionProblem& problem) {
  return {Real(0), {Real(0), problem.Vn}};
}

StateVector ComputeDerivatives(const MotionProblem& problem, EquationKind equation,
                               const StateVector& Y, Real Ts) {
  const Real m1 = problem.m1, mg1 = problem.mg1, Vgo = problem.Vgo, w = problem.w;
  const Real C = Stiffness(problem);
  StateVector DY;
  DY[0] = Y[1];
  if (equation == EquationKind::Rocket) {
    // The last Runge-Kutta stage looks a whole step ahead: with m1 = 10 and mg1 = 2 the divisor is
    // already 0 at Ts = 5, while the state is still at 5 − h.
    DY[1] = mg1 * Vgo / (m1 - mg1 * Ts);
  } else {
    DY[1] = (-C * Y[0] + mg1 * Vgo * Cos(w * Ts)) / m1;
  }
  return DY;
}

void AdvanceNumericalState(NumericalState& state, const MotionProblem& problem,
                           EquationKind equation, NumericalMethod method) {
  if (method == NumericalMethod::Euler) {
    EulerStep(state, problem, equation);
  } else {
    RungeKuttaStep(state, problem, equation);
  }
  // Moved only now, because both methods read state.T as the start of the step.
  state.T = state.T + problem.step;
}

MotionSample NumericalSample(const NumericalState& state, const MotionProblem& problem,
                             EquationKind equation) {
  const Real mg1 = problem.mg1, Vgo = problem.Vgo, w = problem.w, T = state.T;
  const Real C = Stiffness(problem);
  Real F = mg1 * Vgo;
  if (equation == EquationKind::ForcedMass) F = -C * state.Y[0] + mg1 * Vgo * Cos(w * T);
  return {T, state.Y[0], state.Y[1], F, T};
}

RunEnd RunNumericalSolution(const MotionProblem& problem, MotionObserver& observer) {
  return RunObserved(observer, [&] {
    NumericalState state = InitialNumericalState(problem);
    for (std::int64_t i = 1;; ++i) {
      const MotionSelections selections = observer.Selections();
      AdvanceNumericalState(state, problem, selections.equation, selections.method);
      observer.Sample(i, NumericalSample(state, problem, selections.equation));
      // Tested after the sample, so the last state is reported too; the end time wins over a stop
      // asked for in the same step.
      if (!BeforeEndTime(state.T, problem.Tk)) return RunEnd::EndOfRange;
      if (observer.StopRequested()) return RunEnd::Stopped;
      if (!observer.Yield()) return RunEnd::NoWindowLeft;
    }
  });
}
