#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/checked.h"
#include "common/lowerable_bound.h"

// The most entries a sweep trace keeps: 2^24. An entry costs three doubles and a bit, so a full
// trace takes about 403 MB (384 MiB); a sweep by time reaches it after 2^24 steps.
inline constexpr std::int64_t kSweepTraceBound = std::int64_t{1} << 24;

// The bound of the traces made from now on, and a scope that lowers it for a test.
using SweepTraceBounds = LowerableBound<struct SweepTraceTag, std::int64_t, kSweepTraceBound>;
inline std::int64_t SweepTraceBound() { return SweepTraceBounds::Current(); }
using ScopedSweepTraceBound = SweepTraceBounds::Lowered;

// The speed, force and distance after each step of a sweep by time: entry i holds them after
// step i, for i = 0 … N. The arrays grow as the steps fill them, so a long range takes memory only
// for the steps actually made; an entry that no step filled reads as 0 and is not Filled.
//
// A trace keeps at most Bound() entries. A step that would go past it thins the trace: every
// second entry held is dropped and from then on only every second step is kept, then every
// fourth, and so on, so the entries kept are those whose index is a multiple of Stride() and
// they still span the whole run. Below the bound every entry is kept.
class SweepTrace {
 public:
  // A trace of the entries 0 … N, all 0. N below 0 throws ArithmeticFailure.
  explicit SweepTrace(std::int32_t N, std::int64_t bound = SweepTraceBound());

  // Fills entry i unless it lies between the entries kept; an index outside 0 … N throws
  // ArithmeticFailure.
  void Store(std::int64_t i, Real V, Real F, Real S);

  std::int32_t N() const { return N_; }
  // One more than the highest index held: every filled entry lies below it.
  std::int64_t End() const;
  bool Filled(std::int64_t i) const;
  double V(std::int64_t i) const { return Filled(i) ? V_[Slot(i)] : 0.0; }
  double F(std::int64_t i) const { return Filled(i) ? F_[Slot(i)] : 0.0; }
  double S(std::int64_t i) const { return Filled(i) ? S_[Slot(i)] : 0.0; }

  std::int64_t Bound() const { return bound_; }
  // The step between the indices that can be filled: 1, or a power of 2 once the bound was met.
  std::int64_t Stride() const { return stride_; }
  // How many entries are filled.
  std::int64_t Kept() const { return kept_; }
  // The memory the entries take, at most Bound() times three doubles and a bit.
  std::size_t Bytes() const;

 private:
  std::size_t Slot(std::int64_t i) const { return static_cast<std::size_t>(i / stride_); }
  void Grow(std::size_t slots);
  // Keeps every second entry held and doubles the stride.
  void Thin();

  std::int32_t N_;
  std::int64_t bound_;
  std::int64_t stride_ = 1;
  std::int64_t kept_ = 0;
  std::vector<double> V_, F_, S_;
  std::vector<bool> filled_;
};
