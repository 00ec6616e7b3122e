#pragma once

#include <cstdint>

#include "common/checked.h"
#include "sweep_inputs.h"
#include "sweep_trace.h"

class Form;

// What the set-up of a sweep by time hands to its steps.
struct TimeSweep {
  std::int32_t N;    // StepsPerUnit Vk: the last entry of the trace
  Real mg1;          // kg/s, 2 P / Vgo^2
  SweepTrace trace;  // the steps' speeds, forces and distances
};

// The sweep by time: the set-up, the steps in increments or in closed form, then the curves
// against distance when "+F(s) и V(s)" is ticked. Throws Failure for the calculation trap.
void SweepByTime(Form& form, const SweepInputs& in);

// The steps i = 0 … L, each one increment computed by the increment calculation from the boxes,
// its time and distance summed.
void SweepTimeInIncrements(Form& form, const SweepInputs& in, std::int32_t L, TimeSweep& sweep);

// The steps i = 1 … N, each the closed-form rocket at T = i / StepsPerUnit.
void SweepTimeInClosedForm(Form& form, const SweepInputs& in, TimeSweep& sweep);
