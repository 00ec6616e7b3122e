/*
 * Turns a finite Real into a bounded integer, and gives the inline arithmetic its one throwing
 * function.
 */
#include "checked.h"

#include <cmath>

namespace {

template <typename Integer>
Integer RoundToInteger(double x, double lowest, double highest) {
  const double nearest = std::nearbyint(x);  // the default rounding mode: nearest, ties to even
  // Checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and throws for
  // int16.
  if (!(nearest >= lowest && nearest <= highest)) {
    throw ArithmeticFailure("integer conversion out of range");
  }
  return static_cast<Integer>(nearest);
}

}  // namespace

void ThrowNonFinite() { throw ArithmeticFailure("non-finite result"); }

std::int16_t ToInt16(Real x) { return RoundToInteger<std::int16_t>(x.Value(), -32768.0, 32767.0); }

std::int32_t ToInt32(Real x) {
  return RoundToInteger<std::int32_t>(x.Value(), -2147483648.0, 2147483647.0);
}
