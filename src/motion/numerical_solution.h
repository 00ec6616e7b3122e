#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

// The whole run with the problem's own equation: steps until T reaches Tk (at least one step), or
// until maxSteps have been made, for a step of 0 or one that takes T away from Tk never gets there.
std::vector<MotionSample> SolveNumericalProblem(const MotionProblem& problem,
                                                NumericalMethod method, std::int64_t maxSteps);
