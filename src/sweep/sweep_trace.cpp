#include "sweep_trace.h"

#include "common/failures.h"

SweepTrace::SweepTrace(std::int32_t N) : N_(N) {
  if (N < 0) throw ArithmeticFailure("a sweep trace of fewer than one entry");
}

void SweepTrace::Store(std::int64_t i, Real V, Real F, Real S) {
  if (i < 0 || i > N_) throw ArithmeticFailure("an index beyond the sweep trace");
  if (i >= End()) {
    const std::size_t size = static_cast<std::size_t>(i) + 1;
    V_.resize(size);
    F_.resize(size);
    S_.resize(size);
    filled_.resize(size);
  }
  V_[i] = V.Value();
  F_[i] = F.Value();
  S_[i] = S.Value();
  filled_[i] = true;
}
