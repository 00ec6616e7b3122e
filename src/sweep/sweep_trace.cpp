/*
 * Keeps the values of a long run in a bounded number of slots, where slot s stands for index s *
 * stride_. Storing thins the trace until the index fits under the bound, drops an index that is
 * off the stride, then grows the arrays if needed. The four arrays are resized and thinned
 * together, so one slot number serves them all.
 */
#include "sweep_trace.h"

#include <algorithm>

#include "common/failures.h"
#include "common/keep_every_second.h"

SweepTrace::SweepTrace(std::int32_t N, std::int64_t bound)
    : N_(N), bound_(std::max<std::int64_t>(bound, 1)) {
  if (N < 0) throw ArithmeticFailure("a sweep trace of fewer than one entry");
}

void SweepTrace::Store(std::int64_t i, Real V, Real F, Real S) {
  if (i < 0 || i > N_) throw ArithmeticFailure("an index beyond the sweep trace");
  while (i / stride_ >= bound_) Thin();
  // Tested after the thinning, which changes the stride. With a bound of 4, index 4 thins once to
  // stride 2 and goes to slot 2; index 5 is then dropped.
  if (i % stride_ != 0) return;  // between the entries kept
  const std::size_t slot = Slot(i);
  if (slot >= filled_.size()) Grow(slot + 1);
  V_[slot] = V.Value();
  F_[slot] = F.Value();
  S_[slot] = S.Value();
  // An index stored twice is counted once.
  if (!filled_[slot]) ++kept_;
  filled_[slot] = true;
}

std::int64_t SweepTrace::End() const {
  if (filled_.empty()) return 0;
  return static_cast<std::int64_t>(filled_.size() - 1) * stride_ + 1;
}

bool SweepTrace::Filled(std::int64_t i) const {
  return i >= 0 && i % stride_ == 0 && Slot(i) < filled_.size() && filled_[Slot(i)];
}

std::size_t SweepTrace::Bytes() const {
  return 3 * sizeof(double) * V_.capacity() + (filled_.capacity() + 7) / 8;
}

// Room for the slots 0 … slots - 1, growing by doubling but never past the bound.
void SweepTrace::Grow(std::size_t slots) {
  if (slots > V_.capacity()) {
    const std::size_t doubled = std::max(slots, 2 * V_.capacity());
    // The cap never cuts below slots: Store asks for slot + 1, and its slot is below bound_.
    const std::size_t capacity = std::min(doubled, static_cast<std::size_t>(bound_));
    V_.reserve(capacity);
    F_.reserve(capacity);
    S_.reserve(capacity);
    filled_.reserve(capacity);
  }
  V_.resize(slots);
  F_.resize(slots);
  S_.resize(slots);
  filled_.resize(slots);
}

void SweepTrace::Thin() {
  KeepEverySecond(stride_, V_, F_, S_, filled_);
  kept_ = std::count(filled_.begin(), filled_.end(), true);
}
