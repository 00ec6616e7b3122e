#pragma once

#include <cstdint>
#include <vector>

#include "common/checked.h"

// The speed, force and distance after each step of a sweep by time: entry i holds them after
// step i, for i = 0 … N. The arrays grow as the steps fill them, so a long range takes memory only
// for the steps actually made; an entry that no step filled reads as 0 and is not Filled.
class SweepTrace {
 public:
  // A trace of the entries 0 … N, all 0. N below 0 throws ArithmeticFailure.
  explicit SweepTrace(std::int32_t N);

  // Fills entry i; an index outside 0 … N throws ArithmeticFailure.
  void Store(std::int64_t i, Real V, Real F, Real S);

  std::int32_t N() const { return N_; }
  // The highest index filled so far plus one: every filled entry lies below it.
  std::int64_t End() const { return static_cast<std::int64_t>(filled_.size()); }
  bool Filled(std::int64_t i) const { return i >= 0 && i < End() && filled_[i]; }
  double V(std::int64_t i) const { return Filled(i) ? V_[i] : 0.0; }
  double F(std::int64_t i) const { return Filled(i) ? F_[i] : 0.0; }
  double S(std::int64_t i) const { return Filled(i) ? S_[i] : 0.0; }

 private:
  std::int32_t N_;
  std::vector<double> V_, F_, S_;
  std::vector<bool> filled_;
};
