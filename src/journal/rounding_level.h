#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Whether an error of a run against the closed form is no larger than what rounding alone leaves
// after the run's steps. Each step rounds the state by about one unit in the last place, so after
// N steps rounding may have moved a value by up to N·ε of the solution's size (ε = 2⁻⁵²); below
// 10⁻¹³ of that size no run of double arithmetic can be told from exact. An error at this level
// says nothing about the method, so no order is worked out from it.
inline constexpr double kRoundingFloor = 1e-13;

inline bool AtRoundingLevel(double maxError, double maxExact, std::int64_t steps) {
  const double perStep = std::numeric_limits<double>::epsilon();
  const double relative = std::max(kRoundingFloor, static_cast<double>(steps) * perStep);
  return maxError <= relative * maxExact;
}
