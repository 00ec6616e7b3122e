#pragma once

#include <array>

#include "motion_problem.h"

// The equation of motion as a system of two first-order equations: Y = (S, V), DY = (dS/dT,
// dV/dT). Every component loop runs over S first, then V.
using StateVector = std::array<Real, 2>;

enum class NumericalMethod { Euler, RungeKutta };

// The state of an Euler or Runge-Kutta run: the time T and the state Y at T.
struct NumericalState {
  Real T;
  StateVector Y;
};

// T = 0, S = 0, V = Vn.
NumericalState InitialNumericalState(const MotionProblem& problem);

// The right-hand side at the stage time Ts. Neither acceleration depends on the speed; the
// rocket's depends on Ts alone, the forced mass's also on the displacement (C counts only while
// the problem's spring acts).
StateVector ComputeDerivatives(const MotionProblem& problem, EquationKind equation,
                               const StateVector& Y, Real Ts);

// One step of length h = problem.step from state.T, by the method given, for the equation given
// (both read afresh at every step in the window); then T grows by h.
void AdvanceNumericalState(NumericalState& state, const MotionProblem& problem,
                           EquationKind equation, NumericalMethod method);

// The sample of the state: the thrust for the rocket, the cosine force less the spring force at
// the new T and displacement for the forced mass; TF = T.
MotionSample NumericalSample(const NumericalState& state, const MotionProblem& problem,
                             EquationKind equation);

class MotionObserver;
enum class RunEnd;

// The run of Euler or Runge-Kutta from T = 0, with the equation and method the observer selects
// at each step: at least one step, and none once T has reached Tk (BeforeEndTime). After a step
// that does not end it come the stop test and then the yield; the run ends without the yield
// when either ends it.
RunEnd RunNumericalSolution(const MotionProblem& problem, MotionObserver& observer);
