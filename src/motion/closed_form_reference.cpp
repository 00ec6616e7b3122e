/*
 * Packs a closed-form solution into one object with two callables: one gives the exact S and V at
 * a time T, the other says in words why there is no value at that T. Both capture copies of their
 * inputs, so the object may outlive the caller's problem. The reason is worked out anew from the
 * inputs, not taken from the exception, so its tests must stay in step with what makes the
 * formulas fail.
 */
#include "closed_form_reference.h"

#include <optional>

#include <QCoreApplication>

#include "analytic_solution.h"
#include "common/failures.h"
#include "increment/mass_flow.h"
#include "sweep/rocket_at_time.h"
#include "sweep/sweep_inputs.h"

namespace {

QString BurnedOut() {
  return QCoreApplication::translate("Motion", "ракета сожгла всю массу (1 − mg1·T / m1 ≤ 0)");
}
QString Overflow() {
  return QCoreApplication::translate("Motion", "переполнение или деление на ноль");
}

// Tests run from the specific causes to the general one, and overflow is what remains. m1 = 0
// comes first because later tests divide by m1.
QString WhyNotMotion(const MotionProblem& p, EquationKind equation, bool spring, Real T) {
  const double m1 = p.m1.Value(), mg1 = p.mg1.Value(), w = p.w.Value(), C = p.C.Value();
  if (m1 == 0) return QStringLiteral("m1 = 0");
  if (equation == EquationKind::Rocket) {
    // With m1 = 10, mg1 = 2 and T = 5 this is 1 − 10 / 10 = 0: burned out. The negated form
    // catches a NaN as well.
    if (!(1 - mg1 * T.Value() / m1 > 0)) return BurnedOut();
    if (mg1 == 0) return QStringLiteral("mg1 = 0");
    return Overflow();
  }
  if (!spring) return w == 0 ? QStringLiteral("w = 0") : Overflow();
  // For example w = 2, m1 = 2 and C = 8: 2·2·2 = 8.
  if (C == w * w * m1) return QCoreApplication::translate("Motion", "резонанс: C = w²·m1");
  if (!(C / m1 > 0)) return QStringLiteral("C / m1 ≤ 0");
  return Overflow();
}

}  // namespace

ClosedFormReference MotionClosedForm(const MotionProblem& problem, EquationKind equation,
                                     bool spring) {
  const auto why = [=](Real T) { return WhyNotMotion(problem, equation, spring, T); };
  // The spring's constants once for the run; where they fail, every step's state fails as it
  // would have without them.
  std::optional<SpringConstants> onSpring;
  if (equation == EquationKind::ForcedMass && spring) {
    try {
      onSpring = ComputeSpringConstants(problem);
    } catch (const ArithmeticFailure&) {
    }
  }
  return ClosedFormReference(
      [=](Real T) {
        const MotionSample s = onSpring ? ForcedMassOnSpringSample(problem, *onSpring, T)
                                        : ComputeAnalyticSample(problem, equation, spring, T);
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
