/*
 * Converts a run's end time into a step count and a step index back into time, and tests when
 * accumulated stepping ends.
 */
#include "time_grid.h"

std::int32_t StepCount(std::int16_t stepsPerSecond, Real Tk) {
  return ToInt32(Real(stepsPerSecond) * Tk);
}

Real GridStep(std::int16_t stepsPerSecond) { return 1 / Real(stepsPerSecond); }

Real GridTime(std::int64_t i, std::int16_t stepsPerSecond) {
  return Real(static_cast<double>(i)) / Real(stepsPerSecond);
}

bool BeforeEndTime(Real T, Real Tk) {
  constexpr double kEndTimeMargin = 1 - 1e-12;
  return T < kEndTimeMargin * Tk;
}
