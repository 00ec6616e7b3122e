#include "closed_form_reference.h"

#include <cmath>

#include "analytic_solution.h"
#include "increment/mass_flow.h"
#include "sweep/rocket_at_time.h"
#include "sweep/sweep_inputs.h"

namespace {

QString BurnedOut() { return QStringLiteral("ракета сожгла всю массу (1 − mg1·T / m1 ≤ 0)"); }
QString Overflow() { return QStringLiteral("переполнение или деление на ноль"); }

QString WhyNotMotion(const MotionProblem& p, EquationKind equation, bool spring, Real T) {
  const double m1 = p.m1.Value(), mg1 = p.mg1.Value(), w = p.w.Value(), C = p.C.Value();
  if (m1 == 0) return QStringLiteral("m1 = 0");
  if (equation == EquationKind::Rocket) {
    if (!(1 - mg1 * T.Value() / m1 > 0)) return BurnedOut();
    if (mg1 == 0) return QStringLiteral("mg1 = 0");
    return Overflow();
  }
  if (!spring) return w == 0 ? QStringLiteral("w = 0") : Overflow();
  if (C == w * w * m1) return QStringLiteral("резонанс: C = w²·m1");
  if (!(C / m1 > 0)) return QStringLiteral("C / m1 ≤ 0");
  return Overflow();
}

// The forced mass as ComputeAnalyticSample evaluates it, operation for operation, with what does
// not depend on T formed once and sin and cos of one angle taken together: the same doubles at a
// fraction of the cost, for the journal compares every step. Every failure of the closed form
// there shows up as a non-finite S or V here (no step divides by a value that depends on T).
struct ForcedMassConstants {
  double m1, mg1, Vgo, Vn, w, C;
  double k, D, rootMC;  // √(C / m1), C − w²·m1, √(m1 / C)
};

ForcedMassConstants Constants(const MotionProblem& p) {
  ForcedMassConstants c{
      p.m1.Value(), p.mg1.Value(), p.Vgo.Value(), p.Vn.Value(), p.w.Value(), p.C.Value(), 0, 0, 0};
  c.k = std::sqrt(c.C / c.m1);
  c.D = c.C - std::pow(c.w, 2) * c.m1;
  c.rootMC = std::sqrt(c.m1 / c.C);
  return c;
}

ExactState Checked(double S, double V) {
  if (!std::isfinite(S) || !std::isfinite(V)) throw ArithmeticFailure("no closed form");
  return {S, V};
}

ExactState ForcedMassAt(const ForcedMassConstants& c, double T) {
  double sw, cw;
  ::sincos(c.w * T, &sw, &cw);
  const double V = c.mg1 * c.Vgo * sw / c.m1 / c.w + c.Vn;
  const double S = c.Vn * T + c.mg1 * c.Vgo * (1 - cw) / c.m1 / c.w / c.w;
  return Checked(S, V);
}

ExactState ForcedMassOnSpringAt(const ForcedMassConstants& c, double T) {
  double sk, ck, sw, cw;
  ::sincos(c.k * T, &sk, &ck);
  ::sincos(c.w * T, &sw, &cw);
  const double V = c.mg1 * c.Vgo * (sk * c.k - c.w * sw) / c.D + c.Vn * c.k * c.rootMC * ck;
  const double S = c.rootMC * c.Vn * sk - c.mg1 * c.Vgo * (ck - cw) / c.D;
  return Checked(S, V);
}

}  // namespace

ClosedFormReference MotionClosedForm(const MotionProblem& problem, EquationKind equation,
                                     bool spring) {
  const auto why = [=](Real T) { return WhyNotMotion(problem, equation, spring, T); };
  if (equation == EquationKind::ForcedMass) {
    const ForcedMassConstants c = Constants(problem);
    if (spring)
      return ClosedFormReference([=](Real T) { return ForcedMassOnSpringAt(c, T.Value()); }, why);
    return ClosedFormReference([=](Real T) { return ForcedMassAt(c, T.Value()); }, why);
  }
  return ClosedFormReference(
      [=](Real T) {
        const MotionSample s = ComputeAnalyticSample(problem, equation, spring, T);
        return ExactState{s.S.Value(), s.V.Value()};
      },
      why);
}

ClosedFormReference FuelRocketClosedForm(const SweepInputs& in, double e) {
  RocketAtTimeInputs rocket;
  rocket.m1_0 = in.m1;
  rocket.Vgo = in.Vgo;
  rocket.mg1 = MassFlowPerSecond(in.P, in.Vgo).Value();
  rocket.Vn = in.Vn;
  rocket.k = in.k;
  rocket.e = e;
  rocket.kind = RocketKind::Fuel;
  rocket.withDrag = false;
  return ClosedFormReference(
      [=](Real T) {
        const RocketAtTime s = ComputeRocketAtTime(rocket, T);
        return ExactState{s.S.Value(), s.V.Value()};
      },
      [=](Real T) {
        if (rocket.m1_0 == 0) return QStringLiteral("m1 = 0");
        if (!(1 - rocket.mg1 * T.Value() / rocket.m1_0 > 0)) return BurnedOut();
        return Overflow();
      });
}
