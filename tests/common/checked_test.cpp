/*
 * Checks that ToInt16 and ToInt32 round to nearest with ties to even and throw ArithmeticFailure
 * beyond their ranges, and that Real throws it where a double would become infinite or NaN. Both
 * conversions run through one table of cases, then each is tried at its own limits. Underflow to
 * zero or to a subnormal is no failure for Real.
 */
#include "common/checked.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(ToInteger, RoundsToNearestWithTiesToEven) {
  struct Case {
    double value;
    int expected;
  };
  // The range is judged after rounding: 32767.4 becomes 32767 and still fits 16 bits. 1 / 0.4
  // gives 2.5, a tie, hence 2.
  const Case cases[] = {{2.5, 2},     {3.5, 4},     {-2.5, -2},       {-3.5, -4},        {0.5, 0},
                        {1.5, 2},     {2.4999, 2},  {2.5001, 3},      {-0.4, 0},         {10.0, 10},
                        {1 / 0.4, 2}, {1 / 0.3, 3}, {32767.4, 32767}, {-32768.4, -32768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToInt16(c.value), c.expected);
    EXPECT_EQ(ToInt32(c.value), c.expected);
  }
}

TEST(ToInteger, FailsOutOfRange) {
  EXPECT_THROW(ToInt16(32767.5), ArithmeticFailure);  // ties to even: 32768
  EXPECT_THROW(ToInt16(-32768.6), ArithmeticFailure);
  EXPECT_THROW(ToInt16(1e9), ArithmeticFailure);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(ToInt32(-2147483648.0), -2147483647 - 1);
  // The tie goes to the even 2147483648, one more than a 32-bit int holds.
  EXPECT_THROW(ToInt32(2147483647.5), ArithmeticFailure);
  EXPECT_THROW(ToInt32(-2147483649.0), ArithmeticFailure);
  EXPECT_THROW(ToInt32(1e300), ArithmeticFailure);
}

TEST(Real, FailsOnEveryNonFiniteResult) {
  const Real zero = 0.0;
  const Real one = 1.0;
  const Real big = 1e300;
  EXPECT_THROW(one / zero, ArithmeticFailure);
  EXPECT_THROW(-one / zero, ArithmeticFailure);
  EXPECT_THROW(zero / zero, ArithmeticFailure);
  EXPECT_THROW(Ln(zero), ArithmeticFailure);
  EXPECT_THROW(Ln(-one), ArithmeticFailure);
  EXPECT_THROW(Sqrt(-one), ArithmeticFailure);
  EXPECT_THROW(Pow(-8.0, 1.0 / 3), ArithmeticFailure);
  EXPECT_THROW(Pow(zero, -one), ArithmeticFailure);
  EXPECT_THROW(big * big, ArithmeticFailure);
  // The product 1e310 already overflows, before the addition.
  EXPECT_THROW(big * 1e10 + big, ArithmeticFailure);
  EXPECT_THROW(Real(std::numeric_limits<double>::infinity()), ArithmeticFailure);
  EXPECT_THROW(Real(std::nan("")), ArithmeticFailure);
  Real x = 1e308;
  EXPECT_THROW(x += 1e308, ArithmeticFailure);
}

TEST(Real, UnderflowAndOrdinaryResultsPass) {
  const Real tiny = 1e-300;
  EXPECT_EQ((tiny * tiny).Value(), 0.0);
  EXPECT_GT((Real(1e-300) / 1e10).Value(), 0.0);  // a subnormal result
  EXPECT_EQ(Pow(-8.0, 3.0).Value(), -512.0);      // a negative base to a whole power is fine
  EXPECT_EQ(Pow(0.0, 0.0).Value(), 1.0);
  EXPECT_EQ(Sqrt(0.0).Value(), 0.0);
  EXPECT_EQ(Ln(1.0).Value(), 0.0);
  // Fix cuts towards zero; rounding down would give -49 here.
  EXPECT_EQ(Fix(-48.7804).Value(), -48.0);
  EXPECT_EQ(Fix(48780.487).Value(), 48780.0);
  EXPECT_EQ(Abs(-2.0).Value(), 2.0);
  // Formulas keep the order in which they are written.
  const Real m1 = 1000, dV = 10, mg1 = 5, V2 = 320, Vg = -115;
  // 1000 * 10 = 10000 over 5 * 320 + 5 * -115 = 1025 is 400 / 41, about 9.756.
  EXPECT_DOUBLE_EQ((m1 * dV / (mg1 * V2 + mg1 * Vg)).Value(), 400.0 / 41);
}

TEST(Real, ComparesLikeDoubles) {
  EXPECT_TRUE(Real(1.0) < Real(2.0));
  EXPECT_TRUE(Real(0.1) * 10 >= Real(1.0));
  EXPECT_TRUE(Real(-0.0) == Real(0.0));
}

}  // namespace
