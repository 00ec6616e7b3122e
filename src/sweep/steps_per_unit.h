#pragma once

#include <cstdint>

#include "common/checked.h"

// The number of steps per unit of a typed step: per unit of the swept quantity in the sweeps,
// per second on the fixed time grid of the solution runs. 1 / step to the nearest 16-bit integer,
// ties to even: 0.3 gives 3, 0.4 gives 2, a step of 2 s or more gives 0. A step of 0, or one
// whose reciprocal lies outside the 16-bit range, throws ArithmeticFailure.
std::int16_t StepsPerUnitOf(Real step);
