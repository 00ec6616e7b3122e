/*
 * Derives the masses, energies, efficiency, thrusts and impulses of one increment, each stored as
 * soon as it is known. The order of the formulas therefore decides what survives a failure:
 * ComputeBalance catches it and returns the fields filled so far.
 */
#include "compute_balance.h"

#include "square.h"

namespace {

// Fills the balance formula by formula; throws ArithmeticFailure at the first non-finite value.
void Balance(const IncrementInputs& in, const IncrementResults& inc, BalanceResults& b) {
  const bool fuel = in.kind == RocketKind::Fuel;
  const Real m1 = in.m1, P = in.P, Vgo = in.Vgo, V1 = in.V1;
  const Real mg1 = inc.mg1, t = inc.t, dV = inc.dV, V2 = inc.V2, Vg = inc.Vg;

  const Real mg = Record(b.mg, mg1 * t);
  // 0.0129 becomes 12.9, then 12, then 0.012; the formulas below use the uncut mg.
  Record(b.mgCut, Fix(mg * 1000) / 1000);

  // The fuel-less rocket keeps its mass; the dust it collects is at rest before ejection.
  const Real Er1 = Record(b.Er1, fuel ? (m1 - mg) * Square(V1) / 2 : m1 * Square(V1) / 2);
  const Real Er2 = Record(b.Er2, fuel ? (m1 - mg) * Square(V2) / 2 : m1 * Square(V2) / 2);
  const Real Eg1 = Record(b.Eg1, fuel ? mg * Square(V1) / 2 : Real(0));
  const Real Eg2 = Record(b.Eg2, mg * Square(Vg) / 2);
  const Real dEr = Record(b.dEr, Er2 - Er1);
  Record(b.dEg, Eg2 - Eg1);
  Record(b.energySum, dEr + Eg2 - Eg1);

  // Stays 0 for a fuel-less rocket unless the solution is by increments.
  Real kpd = 0;
  if (in.solution == SolutionKind::Increments) {
    kpd = dEr / (P * t + Eg1);
  } else if (fuel) {
    // With mg = 1, V1 = 0, Vgo = 20, m1 = 4 and dV = 10 this gives 1 / (400 / 400 + 1) = 0.5.
    kpd = 1 / (mg * Square(V1 - Vgo) / (m1 * Square(V1 + dV)) + 1);  // after Tsiolkovsky
  }
  Record(b.efficiency, kpd);
  Record(b.efficiencyPercent, kpd * 100);

  Record(b.work, P * t);
  Record(b.Fgo, mg1 * Vgo);
  Record(b.Fg, mg1 * Vg);
  // With fuel, the mass is taken with half of mg already gone.
  Record(b.F, fuel ? (m1 - mg / 2) * dV / t : m1 * dV / t);

  const Real Ir1 = Record(b.Ir1, m1 * V1);
  const Real Ir2 = Record(b.Ir2, fuel ? (m1 - mg1 * t) * V2 : m1 * V2);
  Record(b.dIr, Ir2 - Ir1);
  Record(b.Ig1, fuel ? mg1 * t * V1 : Real(0));
  Record(b.Ig2, mg1 * t * Vg);
}

}  // namespace

BalanceResults ComputeBalance(const IncrementInputs& inputs, const IncrementResults& increment) {
  BalanceResults balance;
  try {
    Balance(inputs, increment, balance);
    balance.completed = true;
  } catch (const ArithmeticFailure&) {
  }
  return balance;
}
