#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

#include "failures.h"

// A double whose every value is finite. Each operation that would produce an infinity or a NaN
// throws ArithmeticFailure instead: that is how division by zero, 0/0, overflow, ln(x <= 0),
// sqrt(x < 0) and a negative base to a fractional power all show up. Underflow to zero passes.
class Real {
 public:
  constexpr Real() = default;
  Real(double value);  // NOLINT(google-explicit-constructor): formulas mix literals and Reals

  double Value() const { return value_; }

  Real& operator+=(Real other);
  Real& operator-=(Real other);
  Real& operator*=(Real other);
  Real& operator/=(Real other);

  friend Real operator+(Real a, Real b) { return a += b; }
  friend Real operator-(Real a, Real b) { return a -= b; }
  friend Real operator*(Real a, Real b) { return a *= b; }
  friend Real operator/(Real a, Real b) { return a /= b; }
  friend Real operator-(Real a) { return Real(-a.value_); }

  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }

 private:
  double value_ = 0.0;
};

// Throws ArithmeticFailure("non-finite result"); kept out of line, away from the arithmetic.
[[noreturn]] void ThrowNonFinite();

// Throws ArithmeticFailure unless value is finite; returns it otherwise. Every step of every run
// passes here many times, so it and the operators below are inline: the check is one comparison
// beside the operation.
inline double CheckFinite(double value) {
  if (!std::isfinite(value)) [[unlikely]] {
    ThrowNonFinite();
  }
  return value;
}

inline Real::Real(double value) : value_(CheckFinite(value)) {}

inline Real& Real::operator+=(Real other) {
  value_ = CheckFinite(value_ + other.value_);
  return *this;
}

inline Real& Real::operator-=(Real other) {
  value_ = CheckFinite(value_ - other.value_);
  return *this;
}

inline Real& Real::operator*=(Real other) {
  value_ = CheckFinite(value_ * other.value_);
  return *this;
}

inline Real& Real::operator/=(Real other) {
  value_ = CheckFinite(value_ / other.value_);
  return *this;
}

inline Real Ln(Real x) { return std::log(x.Value()); }
inline Real Sqrt(Real x) { return std::sqrt(x.Value()); }
inline Real Pow(Real base, Real exponent) { return std::pow(base.Value(), exponent.Value()); }
inline Real Sin(Real x) { return std::sin(x.Value()); }
inline Real Cos(Real x) { return std::cos(x.Value()); }
inline Real Abs(Real x) { return std::fabs(x.Value()); }
// The integer part, cut toward zero.
inline Real Fix(Real x) { return std::trunc(x.Value()); }

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); out of range throws
// ArithmeticFailure.
std::int16_t ToInt16(Real x);
std::int32_t ToInt32(Real x);
