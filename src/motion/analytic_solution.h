#pragma once

#include <cstdint>
#include <vector>

#include "motion_problem.h"

// The closed-form state at time T, for S(0) = 0 and V(0) = Vn, of the equation and spring
// selection given (which the window reads afresh at every step); TF = T.
//   Rocket:                  (m1 − mg1·T)·dV/dT = mg1·Vgo
//   ForcedMass:              m1·d²S/dT² = mg1·Vgo·cos(w·T)
//   ForcedMass on a spring:  m1·d²S/dT² = mg1·Vgo·cos(w·T) − C·S
MotionSample ComputeAnalyticSample(const MotionProblem& problem, EquationKind equation, bool spring,
                                   Real T);

// The rocket has burned nine tenths of its mass by the end of step i: its last step, taken
// before the logarithm's argument 1 − mg1·T / m1 reaches 0.
bool RocketBurnedOut(const MotionProblem& problem, std::int64_t i, std::int16_t stepsPerSecond);

// The whole run on the fixed grid, one sample per step, ending at Tk or at the rocket's
// burn-out, with the problem's own equation and spring.
std::vector<MotionSample> SolveAnalyticProblem(const MotionProblem& problem);
