#pragma once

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

// Throws ArithmeticFailure unless value is finite; returns it otherwise.
double CheckFinite(double value);

Real Ln(Real x);
Real Sqrt(Real x);
Real Pow(Real base, Real exponent);
Real Sin(Real x);
Real Cos(Real x);
Real Abs(Real x);
// The integer part, cut toward zero.
Real Fix(Real x);

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); out of range throws
// ArithmeticFailure.
std::int16_t ToInt16(Real x);
std::int32_t ToInt32(Real x);
