#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

#include "analysis/error_summary.h"
#include "analysis/sample_store.h"
#include "motion/closed_form_reference.h"
#include "study_inputs.h"
#include "study_method.h"

// How one run of the study ended.
enum class StudyEnding {
  Completed,  // to the end time, every step compared
  Failed,     // "Ошибка решения": an arithmetic failure, or a step that forms no grid
  BurnedOut,  // the burn-out test ended it before the end time
  NoExactSolution,  // the closed form has no value at some step, or the problem has none
  Cancelled,        // "Отменить"
};

// The samples a run of the study keeps for its curves: those SamplesForCurves picks of the
// samples of its steps.
class CurveSamples {
 public:
  CurveSamples() = default;
  explicit CurveSamples(std::vector<RunSample> samples) : samples_(std::move(samples)) {}
  const std::vector<RunSample>& Samples() const { return samples_; }

 private:
  std::vector<RunSample> samples_;
};

// One method at one step: what the run gave against the closed form.
struct StudyRun {
  StudyMethod method = StudyMethod::Euler;
  int halving = 0;         // j: the run at the nominal step h / 2^j
  double step = 0;         // s: the step the run took (on the fixed grid 1 / StepsPerSecond)
  std::int64_t steps = 0;  // steps made
  StudyEnding ending = StudyEnding::Completed;
  QString note;                   // how it ended, in words, where it did not complete
  ErrorSummary errors;            // over the steps compared
  CurveSamples samples;           // T, S, V, F of the steps kept for the curves
  ClosedFormReference reference;  // the closed form the steps were set against, if any

  // Both largest errors are measured: the run completed with every step compared.
  bool HasErrors() const { return ending == StudyEnding::Completed && steps > 0; }
};

// Runs the method at the study's step h / 2^halving on the calling thread, through the loop its
// button runs, and sets every step against the closed form. Stops within a step once cancel is
// set; adds the steps made to progress as it goes. Never throws for a failure of the run.
StudyRun RunStudyRun(const StudyInputs& in, StudyMethod method, int halving,
                     const std::atomic<bool>& cancel, std::atomic<std::int64_t>& progress);

// About how many steps the run makes, for the progress bar and for ordering the work.
std::int64_t ExpectedSteps(const StudyInputs& in, StudyMethod method, int halving);
