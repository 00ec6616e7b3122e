#pragma once

#include <array>
#include <optional>

#include "error_summary.h"
#include "motion/closed_form_reference.h"
#include "sample_store.h"

// What the journal works out from a run's steps away from the run: the samples kept and, for the
// steps compared, the errors against the closed form. It is fed the steps in their order and
// touches nothing but itself.
struct RunSide {
  ClosedFormReference reference;  // the problem's closed form, holding its problem by value
  SampleStore samples;
  ErrorSummary errors;
  std::optional<double> failedAt;  // the first T of a compared step where the closed form failed

  // One step's values (T, S, V, F, or the speed, кпд, t, F of a sweep by speed); compared: the
  // step is to be set against the closed form, which is then left alone from its first failure.
  void Take(const std::array<double, 4>& values, bool compared) noexcept;
};
