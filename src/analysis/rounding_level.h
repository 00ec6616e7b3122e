#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "error_summary.h"

// Whether an error of a run against the closed form is no larger than what rounding alone leaves
// after the run's steps. Each step rounds the state by about one unit in the last place, so after
// N steps rounding may have moved a value by up to N·ε of the solution's size (ε = 2⁻⁵²); below
// 10⁻¹³ of that size no run of double arithmetic can be told from exact. An error at this level
// says nothing about the method, so no order is worked out from it.
inline constexpr double kRoundingFloor = 1e-13;

inline bool AtRoundingLevel(double maxError, double size, std::int64_t steps) {
  const double perStep = std::numeric_limits<double>::epsilon();
  const double relative = std::max(kRoundingFloor, static_cast<double>(steps) * perStep);
  return maxError <= relative * size;
}

// The size of the solution that rounding moves the displacement by. Besides S itself, the time:
// every step adds h to T, and the sum is rounded each time, while the state advances by h
// exactly; so the state drifts against its own T by up to N·ε·T, and S against the closed form at
// that T by as much times V. On a long run of a small step this is the larger part.
inline double DisplacementSize(const ErrorSummary& errors) {
  return errors.maxExactS + errors.maxTime * errors.maxExactV;
}

// The S error of a run of that many steps is at the rounding level.
inline bool DisplacementAtRoundingLevel(const ErrorSummary& errors, std::int64_t steps) {
  return AtRoundingLevel(errors.maxErrorS, DisplacementSize(errors), steps);
}
