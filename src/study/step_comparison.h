#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/error_summary.h"
#include "analysis/sample_store.h"
#include "motion/closed_form_reference.h"

// At most this many samples of one run of the study are kept for its curves: a study makes up
// to 3·12 runs, and a chart shows a few thousand points of each.
inline constexpr std::size_t kStudySamplesPerRun = std::size_t{1} << 16;

// The steps of one run of the study, set one by one against the closed form on the run's own
// thread: the largest errors up to the first step where the closed form fails, the samples kept
// for the curves, and the steps made, counted into the study's progress now and then.
class StepComparison {
 public:
  StepComparison(std::atomic<std::int64_t>& progress, std::size_t sampleBound);
  ~StepComparison();  // counts the last steps into the progress
  StepComparison(const StepComparison&) = delete;
  StepComparison& operator=(const StepComparison&) = delete;

  // The closed form the steps are set against; a run that has none keeps only its samples.
  void SetReference(ClosedFormReference reference) { reference_ = std::move(reference); }
  const ClosedFormReference& Reference() const { return reference_; }

  // One step made: T, S, V, F.
  void Take(const std::array<double, 4>& step) noexcept;

  std::int64_t Steps() const { return steps_; }
  // The last step made; zeros before the first.
  const std::array<double, 4>& Last() const { return last_; }
  const ErrorSummary& Errors() const { return errors_; }
  // The T of the first step where the closed form has no value.
  std::optional<double> FailedAt() const { return failedAt_; }
  SampleStore TakeSamples() { return std::move(samples_); }

 private:
  void CountProgress();

  std::atomic<std::int64_t>& progress_;
  ClosedFormReference reference_;
  ErrorSummary errors_;
  std::optional<double> failedAt_;
  SampleStore samples_;
  std::int64_t steps_ = 0;
  std::int64_t counted_ = 0;  // steps already counted into the progress
  std::array<double, 4> last_{};
};
