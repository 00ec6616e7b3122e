#pragma once

#include "sweep_inputs.h"

class Form;

// Reads the sweep's boxes, power in kW as W. Throws Failure at the first box that does not hold a
// number, or when the step gives no 16-bit number of steps.
SweepInputs ReadSweepInputs(const Form& form);
