#pragma once

#include <cstdint>

#include "common/checked.h"

// The fixed grid of the closed form and of the increments: the typed step is replaced by the
// reciprocal of a whole number of steps per second (StepsPerUnitOf the step), and the time of
// step i is i / StepsPerSecond, formed from i at each step and never accumulated.

// StepsPerSecond·Tk to the nearest 32-bit integer; out of range throws ArithmeticFailure.
std::int32_t StepCount(std::int16_t stepsPerSecond, Real Tk);

// The effective step 1 / StepsPerSecond; 0 steps per second (a typed step of 2 s or more)
// divides by zero.
Real GridStep(std::int16_t stepsPerSecond);

// The time at the end of step i.
Real GridTime(std::int64_t i, std::int16_t stepsPerSecond);

// The accumulated stepping of Euler and Runge-Kutta: T grows by the typed step, and the run goes
// on while T < (1 − 10⁻¹²)·Tk. The margin keeps the rounding of the repeated additions from adding
// a step beyond Tk: 20000 additions of 0.1 end just below 2000.
bool BeforeEndTime(Real T, Real Tk);
