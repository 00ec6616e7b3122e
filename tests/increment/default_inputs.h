#pragma once

#include "increment/increment_inputs.h"

// The window's start-up inputs: m1 1000 kg, P 100 kW, Vgo 200 m/s, V1 310, V2 320, t 1; the fuel
// rocket, the solution in increments, V1 and V2 given, the impulse balance.
inline IncrementInputs DefaultInputs() {
  IncrementInputs in;
  in.m1 = 1000;
  in.P = 100000;
  in.Vgo = 200;
  in.V1 = 310;
  in.V2 = 320;
  in.t = 1;
  return in;
}
