#pragma once

#include <cstdint>

#include "motion_observer.h"
#include "motion_problem.h"

// The closed-form state at time T, for S(0) = 0 and V(0) = Vn, of the equation and spring
// selection given (which the window reads afresh at every step); TF = T.
//   Rocket:                  (m1 − mg1·T)·dV/dT = mg1·Vgo
//   ForcedMass:              m1·d²S/dT² = mg1·Vgo·cos(w·T)
//   ForcedMass on a spring:  m1·d²S/dT² = mg1·Vgo·cos(w·T) − C·S
MotionSample ComputeAnalyticSample(const MotionProblem& problem, EquationKind equation, bool spring,
                                   Real T);

// What the closed form of the mass on the spring takes from the problem alone, whatever T:
// k = √(C / m1), its eigenfrequency; D = C − w²·m1, which vanishes at resonance; √(m1 / C); and
// mg1·Vgo. A run works them out once rather than at every step; where one of them fails, the
// state at every T fails there too.
struct SpringConstants {
  Real k;
  Real D;
  Real rootMC;
  Real mg1Vgo;  // N
};
SpringConstants ComputeSpringConstants(const MotionProblem& problem);

// The state on the spring at T from the problem's constants: that of ComputeAnalyticSample, bit
// for bit.
MotionSample ForcedMassOnSpringSample(const MotionProblem& problem,
                                      const SpringConstants& constants, Real T);

// The closed-form run on the fixed grid: steps i = 1 … steps at T = i / stepsPerSecond, with the
// equation and spring the observer selects at each step (the spring's constants worked out at the
// first step on the spring). The rocket's run ends at its burn-out;
// after each step come the stop test and the yield, and the yield's answer is not looked at.
RunEnd RunAnalyticSolution(const MotionProblem& problem, std::int16_t stepsPerSecond,
                           std::int32_t steps, MotionObserver& observer);
