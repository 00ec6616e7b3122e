#pragma once

#include <array>
#include <optional>

#include "analysis/error_summary.h"
#include "analysis/sample_store.h"
#include "motion/closed_form_reference.h"

// What the journal works out from a run's steps away from the run: the samples kept and, for the
// steps compared, the errors against the closed form. It touches nothing but itself.
struct RunSide {
  ClosedFormReference reference;  // the problem's closed form, holding its problem by value
  SampleStore samples;
  ErrorSummary errors;
  std::optional<double> failedAt;  // the first T of a compared step where the closed form failed

  // Keeps one step's values (T, S, V, F, or the speed, кпд, t, F of a sweep by speed); the steps
  // come in their order.
  void Keep(const std::array<double, 4>& values) noexcept;
  // Takes in the errors of the next compared steps, worked out up to the first where the closed
  // form failed (at failedAt): nothing once the closed form has failed on an earlier step.
  void TakeErrors(const ErrorSummary& more, std::optional<double> moreFailedAt);
};
