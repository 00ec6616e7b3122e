#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "error_summary.h"
#include "motion/closed_form_reference.h"

// Sets the steps (T, S, V, …) against the closed form up to the first where it fails, into
// errors; returns the T of that step.
std::optional<double> CompareSteps(const ClosedFormReference& reference,
                                   const std::array<double, 4>* steps, std::size_t count,
                                   ErrorSummary& errors) noexcept;
