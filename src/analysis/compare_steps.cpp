/*
 * Adds the steps to the summary one by one, so those before a failing step stay counted; catching
 * everything keeps exceptions inside this noexcept function.
 */
#include "compare_steps.h"

std::optional<double> CompareSteps(const ClosedFormReference& reference,
                                   const std::array<double, 4>* steps, std::size_t count,
                                   ErrorSummary& errors) noexcept {
  for (std::size_t i = 0; i < count; ++i) {
    const double T = steps[i][0];
    try {
      const ExactState exact = reference.At(T);
      errors.Add(T, steps[i][1], steps[i][2], exact.S, exact.V);
    } catch (...) {
      return T;
    }
  }
  return std::nullopt;
}
