#include "checked.h"

#include <cmath>

namespace {

template <typename Integer>
Integer RoundToInteger(double x, double lowest, double highest) {
  const double nearest = std::nearbyint(x);  // the default rounding mode: nearest, ties to even
  if (!(nearest >= lowest && nearest <= highest)) {
    throw ArithmeticFailure("integer conversion out of range");
  }
  return static_cast<Integer>(nearest);
}

}  // namespace

double CheckFinite(double value) {
  if (!std::isfinite(value)) {
    throw ArithmeticFailure("non-finite result");
  }
  return value;
}

Real::Real(double value) : value_(CheckFinite(value)) {}

Real& Real::operator+=(Real other) {
  value_ = CheckFinite(value_ + other.value_);
  return *this;
}

Real& Real::operator-=(Real other) {
  value_ = CheckFinite(value_ - other.value_);
  return *this;
}

Real& Real::operator*=(Real other) {
  value_ = CheckFinite(value_ * other.value_);
  return *this;
}

Real& Real::operator/=(Real other) {
  value_ = CheckFinite(value_ / other.value_);
  return *this;
}

Real Ln(Real x) { return std::log(x.Value()); }
Real Sqrt(Real x) { return std::sqrt(x.Value()); }
Real Pow(Real base, Real exponent) { return std::pow(base.Value(), exponent.Value()); }
Real Sin(Real x) { return std::sin(x.Value()); }
Real Cos(Real x) { return std::cos(x.Value()); }
Real Abs(Real x) { return std::fabs(x.Value()); }
Real Fix(Real x) { return std::trunc(x.Value()); }

std::int16_t ToInt16(Real x) { return RoundToInteger<std::int16_t>(x.Value(), -32768.0, 32767.0); }

std::int32_t ToInt32(Real x) {
  return RoundToInteger<std::int32_t>(x.Value(), -2147483648.0, 2147483647.0);
}
