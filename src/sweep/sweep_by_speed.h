#pragma once

#include "sweep_inputs.h"

class Form;

// The sweep by Vgo (kind ExhaustSpeed) or by Vsr (MeanSpeed): the increment from V1 to V2 is
// computed by the increment calculation while Vgo, or the speed range V1 … V2 as a whole, moves
// in steps over Vn … Vk; the efficiency, the duration and the force of each increment are drawn
// against the swept speed, and the largest efficiency is written on the canvas. Throws Failure
// for the calculation trap.
void SweepBySpeed(Form& form, const SweepInputs& in, SweepKind kind);
