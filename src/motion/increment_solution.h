#pragma once

#include <cstdint>

#include "motion_observer.h"
#include "motion_problem.h"

// What the solution in increments carries from one step to the next.
struct IncrementState {
  Real V1;    // m/s: the speed at the start of the step
  Real Ssum;  // m: the displacement so far, the spring's deformation at the start of the step
};

// V1 = Vn, Ssum = 0.
IncrementState InitialIncrementState(const MotionProblem& problem);

// Step i of the forced mass on the fixed grid, P0 = 1 / StepsPerSecond: the balance of momentum
// over the step, m1·dV = F·P0, solved for dV with the cosine force taken at the middle of the
// step and, while the spring acts, the spring force at the deformation Ssum + dV·P0 / 2:
//   dV = P0·(mg1·Vgo·cos(w·Tm) − C·Ssum) / (P0²·C / 2 + m1).
// The position advances with the mean speed of the step. The sample holds T and S at the end of
// the step and the mean force of the step at its middle, TF = Tm. Updates state.
MotionSample ComputeIncrementSample(const MotionProblem& problem, bool spring, std::int64_t i,
                                    std::int16_t stepsPerSecond, IncrementState& state);

// The forced mass in increments on the fixed grid: steps i = 1 … steps, with the spring and the
// fuel-rocket option the observer selects at each step. After each step come the burn-out test,
// the stop test and the yield, whose answer is not looked at.
RunEnd RunIncrementSolution(const MotionProblem& problem, std::int16_t stepsPerSecond,
                            std::int32_t steps, MotionObserver& observer);
