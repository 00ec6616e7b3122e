#include "run_side.h"

void RunSide::Keep(const std::array<double, 4>& values) noexcept {
  try {
    samples.Add(values);
  } catch (...) {
    // Out of memory for the samples: the run and its errors go on without this one.
  }
}

void RunSide::TakeErrors(const ErrorSummary& more, std::optional<double> moreFailedAt) {
  if (failedAt) return;
  errors.Merge(more);
  failedAt = moreFailedAt;
}
