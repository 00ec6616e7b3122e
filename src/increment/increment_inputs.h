#pragma once

#include "common/values.h"

// The fuel rocket burns its own fuel; the fuel-less rocket collects its reaction mass at rest on
// its way, so its mass stays m1.
enum class RocketKind { Fuel, FuelLess };

// A balance written over the whole finite increment, or the closed-form solution of the motion.
enum class SolutionKind { Increments, Analytic };

// What the user gives besides V1: the speed V2 at the end (t is found), or the duration t (dV and
// V2 are found).
enum class GivenQuantity { SpeedsGiven, TimeGiven };

// The balance the solution in increments writes over the increment.
enum class BalanceApproach { Impulse, Force, Power, Energy };

// One increment's inputs, SI units.
struct IncrementInputs {
  double m1 = 0;        // kg, the rocket's mass at the start of the increment
  double Vgo = 0;       // m/s, exhaust speed relative to the rocket at the test stand
  double V1 = 0;        // m/s, speed at the start of the increment
  double V2 = 0;        // m/s, speed at its end (read even when t is given)
  double P = 0;         // W, nominal engine power
  double t = 0;         // s, duration of the increment (read even when V1 and V2 are given)
  double k = 0;         // N s/m, drag coefficient of Fs = k Vsr
  double e = kStoredE;  // the base every exponential raises
  RocketKind kind = RocketKind::Fuel;
  SolutionKind solution = SolutionKind::Increments;
  GivenQuantity given = GivenQuantity::SpeedsGiven;
  BalanceApproach approach = BalanceApproach::Impulse;
  bool withDrag = false;  // the fuel rocket balances its impulse against the drag k Vsr
};
