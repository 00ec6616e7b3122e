#pragma once

#include <cstdint>

#include "common/checked.h"
#include "increment/increment_inputs.h"

// The rocket of the closed-form sweep by time, from T = 0.
struct RocketAtTimeInputs {
  double m1_0 = 0;  // kg, mass at T = 0
  double Vgo = 0;   // m/s, exhaust speed
  double mg1 = 0;   // kg/s, mass ejected per second
  double Vn = 0;    // m/s, speed at T = 0 (not used with the drag)
  double k = 0;     // N s/m, coefficient of the drag k V
  double e = kStoredE;
  RocketKind kind = RocketKind::Fuel;
  bool withDrag = false;  // the fuel rocket against the drag, from rest
};

struct RocketAtTime {
  Real V;  // m/s
  Real S;  // m; 0 for the fuel rocket with the drag
  Real F;  // N; 0 for the fuel rocket with the drag
};

// The closed-form solution of the rocket's equation of motion at time T: the fuel rocket, the
// fuel rocket against the drag k·V from rest (speed only; the rocket without the drag is
// evaluated first, so its failures stand), or the fuel-less rocket of constant mass that takes
// up its reaction mass at rest. Throws ArithmeticFailure where a value is not finite.
RocketAtTime ComputeRocketAtTime(const RocketAtTimeInputs& rocket, Real T);

// The fuel rocket has ejected nine tenths of its start mass m1_0 by the end of step i of
// stepsPerUnit steps a second: its last step, taken before the logarithm's argument
// 1 − mg1·T / m1_0 reaches 0.
bool RocketBurnedOut(std::int64_t i, Real mg1, std::int16_t stepsPerUnit, Real m1_0);
