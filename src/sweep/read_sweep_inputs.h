#pragma once

#include <cstdint>

#include "common/checked.h"
#include "sweep_inputs.h"

class Form;

// 1 / step to the nearest 16-bit integer, ties to even: 0.3 gives 3, 0.4 gives 2. A step of 0, or
// one whose reciprocal lies outside the 16-bit range, throws ArithmeticFailure.
std::int16_t StepsPerUnitOf(Real step);

// Reads the sweep's boxes, power in kW as W. Throws Failure at the first box that does not hold a
// number, or when the step gives no 16-bit number of steps.
SweepInputs ReadSweepInputs(const Form& form);
