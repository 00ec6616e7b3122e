#pragma once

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

// The closed-form solution of the rocket's equation of motion at time T:
//   fuel rocket       V = Vn - L Vgo, S = Vn T + (T + (m1_0 / mg1 - T) L) Vgo, F = Vgo mg1,
//                     with L = ln(1 - mg1 T / m1_0);
//   with the drag     V = Vgo mg1 / k - (m1_0 - mg1 T)^(k / mg1) (Vgo mg1) / (m1_0^(k / mg1) k),
//                     S = F = 0; the rocket without the drag is evaluated first, so its failures
//                     stand;
//   fuel-less rocket  of constant mass, its reaction mass taken up at rest, E = e^(-mg1 T / m1_0):
//                     V = (1 - E)(Vgo - Vn) + Vn, S = (E - 1)((Vgo - Vn) m1_0) / mg1 + (Vn T +
//                     (Vgo - Vn) T), F = (Vgo - V) mg1.
// Throws ArithmeticFailure where a value is not finite.
RocketAtTime ComputeRocketAtTime(const RocketAtTimeInputs& rocket, Real T);
