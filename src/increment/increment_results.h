#pragma once

#include "reached.h"

enum class IncrementOutcome {
  Completed,         // the increment is settled: t, dV, V2, Vsr, Vg and mg1 all hold
  Skipped,           // a fuel-less rocket whose V2 is not below Vgo: nothing computed
  NoUniqueSolution,  // t given with the energy balance: a quadratic in dV, no root offered
  SolutionError,     // an arithmetic failure; the fields reached before it hold their values
};

// The settled increment. Fields the calculation did not reach hold kNotReached.
struct IncrementResults {
  IncrementOutcome outcome = IncrementOutcome::Completed;
  double mg1 = kNotReached;  // kg/s, 2 P / Vgo^2
  double t = kNotReached;    // s, the given t, or the computed one when V1 and V2 are given
  double dV = kNotReached;   // m/s, V2 - V1 of the typed speeds, or the computed increment
  double V2 = kNotReached;   // m/s, the typed V2, or V1 + dV when t is given
  double Vsr = kNotReached;  // m/s, (V1 + V2) / 2
  double Vg = kNotReached;   // m/s, Vgo - Vsr: the ejected mass's speed, positive backwards
};
