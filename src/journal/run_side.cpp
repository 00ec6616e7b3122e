#include "run_side.h"

void RunSide::Take(const std::array<double, 4>& values, bool compared) noexcept {
  try {
    samples.Add(values);
  } catch (...) {
    // Out of memory for the samples: the run and its errors go on without this one.
  }
  if (!compared || failedAt) return;
  const double T = values[0];
  try {
    const ExactState exact = reference.At(T);
    errors.Add(values[1], values[2], exact.S, exact.V);
  } catch (...) {
    failedAt = T;
  }
}
