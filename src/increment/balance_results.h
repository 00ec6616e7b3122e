#pragma once

#include "reached.h"

// The balance of one increment, SI units. Fields after a failing formula hold kNotReached.
struct BalanceResults {
  bool completed = false;      // false when an arithmetic failure ended the balance
  double mg = kNotReached;     // kg ejected during the increment
  double mgCut = kNotReached;  // mg cut toward zero to 3 decimals, as Text8 shows it
  double Er1 = kNotReached;    // the rocket's kinetic energy at V1 (without the fuel it burns)
  double Er2 = kNotReached;    // the rocket's kinetic energy at V2
  double Eg1 = kNotReached;    // kinetic energy of mg before it is ejected
  double Eg2 = kNotReached;    // kinetic energy of mg after ejection, moving at Vg
  double dEr = kNotReached;
  double dEg = kNotReached;
  double energySum = kNotReached;          // dEr + Eg2 - Eg1, the whole gain of kinetic energy
  double efficiency = kNotReached;         // as a fraction
  double efficiencyPercent = kNotReached;  // efficiency x 100
  double work = kNotReached;               // J delivered by the engine, P t
  double Fgo = kNotReached;                // N, thrust at the test stand
  double Fg = kNotReached;                 // N, thrust in flight, with Vg instead of Vgo
  double F = kNotReached;    // N, inertial force of the rocket in the middle of the increment
  double Ir1 = kNotReached;  // kg m/s, impulse of the whole rocket before
  double Ir2 = kNotReached;  // kg m/s, impulse of the rocket after
  double dIr = kNotReached;
  double Ig1 = kNotReached;  // impulse of mg before ejection (0 for the fuel-less rocket)
  double Ig2 = kNotReached;  // impulse of mg after ejection
};
