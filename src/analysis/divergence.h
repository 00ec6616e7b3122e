#pragma once

#include "error_summary.h"

// A run diverges where its error grew beyond the size of the solution itself: the method is
// unstable at this step over this time, and its error tells nothing of its order.
inline bool Diverges(double maxError, double maxExact) { return maxError > maxExact; }

// The S error of a run: max |S − S_exact| > max |S_exact|.
inline bool Diverges(const ErrorSummary& errors) {
  return Diverges(errors.maxErrorS, errors.maxExactS);
}
