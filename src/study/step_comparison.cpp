#include "step_comparison.h"

#include "analysis/compare_steps.h"

namespace {

// Steps between two updates of the shared progress: rare enough that the threads do not
// contend for it, often enough for a bar that moves smoothly.
constexpr std::int64_t kProgressEvery = 4096;

}  // namespace

StepComparison::StepComparison(std::atomic<std::int64_t>& progress, std::size_t sampleBound)
    : progress_(progress), samples_(sampleBound) {
  samples_.MakeRoom(sampleBound);
}

StepComparison::~StepComparison() { CountProgress(); }

void StepComparison::Take(const std::array<double, 4>& step) noexcept {
  ++steps_;
  last_ = step;
  try {
    samples_.Add(step);
  } catch (...) {
    // The room for the samples was made at the start; a curve without this one is still right.
  }
  if (reference_ && !failedAt_) failedAt_ = CompareSteps(reference_, &step, 1, errors_);
  if (steps_ - counted_ >= kProgressEvery) CountProgress();
}

void StepComparison::CountProgress() {
  progress_.fetch_add(steps_ - counted_, std::memory_order_relaxed);
  counted_ = steps_;
}
