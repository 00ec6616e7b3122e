#pragma once

#include <cmath>
#include <limits>

#include "common/checked.h"

// A result field the calculation has not reached. Every computed value is finite (a non-finite
// one throws), so NaN can only mean "not computed": a failed calculation leaves its record filled
// up to the failing formula and NaN after it.
inline constexpr double kNotReached = std::numeric_limits<double>::quiet_NaN();

inline bool Reached(double field) { return !std::isnan(field); }

// Puts a computed value into its result field and hands it on to the next formula.
inline Real Record(double& field, Real value) {
  field = value.Value();
  return value;
}
