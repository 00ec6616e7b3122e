#include "solve_increment.h"

#include "mass_flow.h"
#include "square.h"

namespace {

// The quantities of the increment as checked numbers, and the formulas over them.
struct Increment {
  Real m1, P, Vgo, V1, V2, t, k, e;
  Real dV, Vsr, Vg, mg1;

  Real TimeInIncrements(RocketKind kind, BalanceApproach approach) const;
  Real TimeWithDrag() const;
  Real SpeedGainInIncrements(RocketKind kind, bool withDrag) const;
  Real AnalyticTime(RocketKind kind) const;
  Real AnalyticSpeedGain(RocketKind kind) const;

  // Vsr and Vg from V1 and the present V2.
  void SetMeanSpeed(IncrementResults& r) {
    Vsr = Record(r.Vsr, (V1 + V2) / 2);
    Vg = Record(r.Vg, Vgo - Vsr);
  }
};

// V1 and V2 given: the duration from the balance over the increment.
Real Increment::TimeInIncrements(RocketKind kind, BalanceApproach approach) const {
  if (kind == RocketKind::Fuel) {
    switch (approach) {
      case BalanceApproach::Impulse:
        return m1 * dV / (mg1 * V2 + mg1 * Vg);
      case BalanceApproach::Force:
        return 2 * m1 * dV / (mg1 * dV + 2 * mg1 * Vgo);
      case BalanceApproach::Power:
        return 2 * m1 * Vsr * dV / (2 * P + mg1 * Vsr * dV + mg1 * Square(Vsr) - mg1 * Square(Vg));
      case BalanceApproach::Energy:
        return m1 * (Square(V2) - Square(V1)) / (mg1 * (Square(V2) - Square(Vg)) + 2 * P);
    }
  }
  switch (approach) {
    case BalanceApproach::Impulse:
    case BalanceApproach::Force:
      return m1 * dV / (mg1 * Vg);
    case BalanceApproach::Power:
      return 2 * m1 * dV * Vsr / (2 * P - mg1 * Square(Vsr) - mg1 * Square(Vg));
    case BalanceApproach::Energy:
      return m1 * (Square(V2) - Square(V1)) / (2 * P - mg1 * Square(Vg) - mg1 * Square(Vsr));
  }
  return 0;  // not reached: every approach is handled above
}

// The fuel rocket's impulse balance with the drag force k Vsr.
Real Increment::TimeWithDrag() const { return m1 * (V2 - V1) / (mg1 * V2 + mg1 * Vg - k * Vsr); }

// t given: the common formula of the impulse, force and power balances solved for dV.
Real Increment::SpeedGainInIncrements(RocketKind kind, bool withDrag) const {
  if (kind == RocketKind::FuelLess) {
    return mg1 * t * (Vgo - V1) / (mg1 * t / 2 + m1);
  }
  if (withDrag) {
    return (mg1 * t * Vgo - k * t * V1) / (m1 - mg1 * t / 2 + k * t / 2);
  }
  return mg1 * t * Vgo / (m1 - mg1 * t / 2);
}

// The closed form with V1 and V2 given (Tsiolkovsky for the fuel rocket).
Real Increment::AnalyticTime(RocketKind kind) const {
  if (kind == RocketKind::Fuel) {
    return (1 - Pow(e, -dV / Vgo)) * m1 / mg1;
  }
  return Ln((Vgo - V1) / (Vgo - V2)) * m1 / mg1;
}

// The closed form with t given.
Real Increment::AnalyticSpeedGain(RocketKind kind) const {
  if (kind == RocketKind::Fuel) {
    return -Vgo * Ln(1 - mg1 * t / m1);
  }
  return (1 - Pow(e, -mg1 * t / m1)) * (Vgo - V1);
}

// Fills the results in the order of the calculation; throws ArithmeticFailure at the first
// non-finite value, leaving the fields after it as they were.
void Settle(const IncrementInputs& in, IncrementResults& r) {
  Increment q{in.m1, in.P, in.Vgo, in.V1, in.V2, in.t, in.k, in.e, 0, 0, 0, 0};
  q.dV = Record(r.dV, q.V2 - q.V1);
  q.SetMeanSpeed(r);
  q.mg1 = Record(r.mg1, MassFlowPerSecond(q.P, q.Vgo));

  const bool speedsGiven = in.given == GivenQuantity::SpeedsGiven;
  if (in.solution == SolutionKind::Increments) {
    if (speedsGiven) {
      Record(r.t, q.TimeInIncrements(in.kind, in.approach));
      if (in.kind == RocketKind::Fuel && in.withDrag) Record(r.t, q.TimeWithDrag());
      return;
    }
    if (in.approach == BalanceApproach::Energy) {
      r.outcome = IncrementOutcome::NoUniqueSolution;
      return;
    }
    q.dV = Record(r.dV, q.SpeedGainInIncrements(in.kind, in.withDrag));
  } else {
    if (speedsGiven) {
      Record(r.t, q.AnalyticTime(in.kind));
      return;
    }
    q.dV = Record(r.dV, q.AnalyticSpeedGain(in.kind));
  }
  q.V2 = Record(r.V2, q.V1 + q.dV);
  q.SetMeanSpeed(r);
}

}  // namespace

IncrementResults SolveIncrement(const IncrementInputs& inputs) {
  IncrementResults results;
  if (inputs.kind == RocketKind::FuelLess && !(inputs.Vgo > inputs.V2)) {
    // A fuel-less rocket cannot reach or pass its exhaust speed.
    results.outcome = IncrementOutcome::Skipped;
    return results;
  }
  if (inputs.given == GivenQuantity::SpeedsGiven) {
    results.V2 = inputs.V2;
  } else {
    results.t = inputs.t;
  }
  try {
    Settle(inputs, results);
  } catch (const ArithmeticFailure&) {
    results.outcome = IncrementOutcome::SolutionError;
  }
  return results;
}
