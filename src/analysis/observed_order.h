#pragma once

#include <cmath>
#include <optional>

// The order p of a method from two runs of one problem at the steps h1 and h2 with the errors e1
// and e2: e ≈ c·h^p gives p = ln(e1 / e2) / ln(h1 / h2). Nothing where it is not defined (a zero
// error, equal steps, a step of 0 or less).
inline std::optional<double> ObservedOrder(double e1, double h1, double e2, double h2) {
  if (!(e1 > 0 && e2 > 0 && h1 > 0 && h2 > 0) || h1 == h2) return std::nullopt;
  const double p = std::log(e1 / e2) / std::log(h1 / h2);
  if (!std::isfinite(p)) return std::nullopt;
  return p;
}
