/*
 * Evaluates the rocket's speed, distance and force directly from T, without stepping; the kind and
 * the drag flag choose the formula, and a separate test tells when the fuel is spent.
 */
#include "rocket_at_time.h"

namespace {

RocketAtTime FuelRocket(const RocketAtTimeInputs& r, Real T) {
  const Real m1_0 = r.m1_0, Vgo = r.Vgo, mg1 = r.mg1, Vn = r.Vn;
  // L is 0 at T = 0, then negative: with half the mass left, V = Vn + 0.693·Vgo.
  const Real L = Ln(1 - mg1 * T / m1_0);
  const Real V = Vn - L * Vgo;
  const Real S = Vn * T + (T + (m1_0 / mg1 - T) * L) * Vgo;
  const Real F = Vgo * mg1;
  return {V, S, F};
}

Real FuelRocketSpeedAgainstDrag(const RocketAtTimeInputs& r, Real T) {
  const Real m1_0 = r.m1_0, Vgo = r.Vgo, mg1 = r.mg1, k = r.k;
  // At T = 0 the powers cancel, giving V = 0.
  return Vgo * mg1 / k - Pow(m1_0 - mg1 * T, k / mg1) * (Vgo * mg1) / (Pow(m1_0, k / mg1) * k);
}

RocketAtTime FuelLessRocket(const RocketAtTimeInputs& r, Real T) {
  const Real m1_0 = r.m1_0, Vgo = r.Vgo, mg1 = r.mg1, Vn = r.Vn;
  // E falls from 1 toward 0, taking V from Vn toward Vgo.
  const Real E = Pow(r.e, -mg1 * T / m1_0);
  const Real V = (1 - E) * (Vgo - Vn) + Vn;
  const Real S = (E - 1) * ((Vgo - Vn) * m1_0) / mg1 + (Vn * T + (Vgo - Vn) * T);
  const Real F = (Vgo - V) * mg1;
  return {V, S, F};
}

}  // namespace

RocketAtTime ComputeRocketAtTime(const RocketAtTimeInputs& rocket, Real T) {
  if (rocket.kind == RocketKind::FuelLess) return FuelLessRocket(rocket, T);
  RocketAtTime state = FuelRocket(rocket, T);
  if (rocket.withDrag) state = {FuelRocketSpeedAgainstDrag(rocket, T), 0, 0};
  return state;
}

bool RocketBurnedOut(std::int64_t i, Real mg1, std::int16_t stepsPerUnit, Real m1_0) {
  // With mg1 = 2, 10 steps a second and m1_0 = 100, true from i = 450.
  return Real(static_cast<double>(i)) * mg1 / Real(stepsPerUnit) >= 0.9 * m1_0;
}
