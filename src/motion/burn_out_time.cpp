#include "burn_out_time.h"

#include "common/failures.h"
#include "increment/mass_flow.h"

std::optional<double> BurnOutTime(const MotionProblem& problem) {
  try {
    const Real mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
    const Real T = 0.9 * problem.m1 / mg1;
    if (T > 0) return T.Value();
  } catch (const ArithmeticFailure&) {
    // The runs meet the same failure and say so.
  }
  return std::nullopt;
}
