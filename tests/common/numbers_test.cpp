/*
 * Checks number reading and writing against tables of expected results, under a comma locale and a
 * point locale. The calls under test take no locale argument, so each test first sets one with a
 * ScopedLocale that lasts for the enclosing block. Reading is checked through both the
 * optional-returning and the throwing call, and the last test feeds written text back into
 * reading.
 */
#include "common/numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/failures.h"
#include "scoped_locale.h"

namespace {

// An empty value means the text must be refused: TryReadNumber returns nothing and ReadNumber
// throws InputFailure.
struct ReadCase {
  const char* text;
  bool comma;  // read in the comma locale (ru_RU) or the point locale (C)
  std::optional<double> value;
};

const ReadCase kReadCases[] = {
    {"0,1", true, 0.1},
    {"0.1", false, 0.1},
    {"1000", true, 1000},
    {" 1,5 ", true, 1.5},  // surrounding blanks are allowed
    {"-2,5", true, -2.5},
    {"+5", false, 5},
    {"1E5", true, 1e5},
    {"1,5e3", true, 1500},
    {"1.5e-3", false, 0.0015},
    {"-0", true, 0.0},
    {"1e308", false, 1e308},
    // A comma in the point locale is a group separator, rejected: never 15 or 1.
    {"1,5", false, std::nullopt},
    {"0,1", false, std::nullopt},
    {"1.5", true, std::nullopt},
    {"1 000", true, std::nullopt},
    {"1\u00a0000", true, std::nullopt},  // the comma locale's own group separator
    {"1,000", false, std::nullopt},
    {"", true, std::nullopt},
    {"   ", false, std::nullopt},
    {"abc", true, std::nullopt},
    {"12abc", false, std::nullopt},
    {"inf", true, std::nullopt},
    {"-inf", false, std::nullopt},
    {"nan", true, std::nullopt},
    {"1e400", false, std::nullopt},
    {"Пуск", true, std::nullopt},
};

TEST(ReadNumber, AcceptsOrdinaryNumbersOfTheLocaleAndRejectsTheRest) {
  for (const ReadCase& c : kReadCases) {
    ScopedLocale locale(c.comma ? ScopedLocale::Comma() : ScopedLocale::Point());
    const QString text = QString::fromUtf8(c.text);
    const std::optional<double> read = TryReadNumber(text);
    SCOPED_TRACE(std::string(c.text) + (c.comma ? " (comma locale)" : " (point locale)"));
    // Must stop the test on a mismatch, because the branch below dereferences the result.
    ASSERT_EQ(read.has_value(), c.value.has_value());
    if (c.value) {
      // The comparison is exact, except that -0.0 equals 0.0, so the sign read from "-0" is not
      // checked.
      EXPECT_EQ(*read, *c.value);
    } else {
      EXPECT_THROW(ReadNumber(text), InputFailure);
    }
  }
}

TEST(ReadNumber, ReadsFortyDigitNumbers) {
  ScopedLocale locale(ScopedLocale::Point());
  // Forty digits are more than a double holds, so the result is compared within a few units in the
  // last place.
  EXPECT_DOUBLE_EQ(ReadNumber("1234567890123456789012345678901234567890"), 1.2345678901234568e39);
}

// One value with its text in both locales, which differ in the decimal sign and in the case of the
// exponent letter.
struct WriteCase {
  double value;
  const char* comma;
  const char* point;
};

const WriteCase kWriteCases[] = {
    {0.0, "0", "0"},
    {-0.0, "0", "0"},
    {0.5, "0,5", "0.5"},
    {1000, "1000", "1000"},
    {400.0 / 41, "9,75609756097561", "9.75609756097561"},
    {2.0 / 3, "0,666666666666667", "0.666666666666667"},
    {-48.78, "-48,78", "-48.78"},
    {123456789012345.0, "123456789012345", "123456789012345"},  // no group separator
    {1e15, "1E+15", "1e+15"},
    {1.5e300, "1,5E+300", "1.5e+300"},
    {0.0001, "0,0001", "0.0001"},
    {0.00001, "1E-05", "1e-05"},
    {5e-324, "4,94065645841247E-324", "4.94065645841247e-324"},
    // Exact decimal ties at the 15th digit round away from zero, not to even.
    {1000000000000005.0, "1,00000000000001E+15", "1.00000000000001e+15"},
    {-100000000000000.5, "-100000000000001", "-100000000000001"},
    {12345678901234.25, "12345678901234,3", "12345678901234.3"},
    {0x1p-22, "2,38418579101563E-07", "2.38418579101563e-07"},
    // The neighbours of a tie are no ties.
    {std::nextafter(12345678901234.25, 0.0), "12345678901234,2", "12345678901234.2"},
    {9.9999999999999995e-5, "0,0001", "0.0001"},  // rounds up across the change of form
};

TEST(FormatNumber, WritesAtMostFifteenDigitsInTheLocale) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.point);
    {
      ScopedLocale locale(ScopedLocale::Comma());
      EXPECT_EQ(FormatNumber(c.value), QString::fromUtf8(c.comma));
    }
    {
      ScopedLocale locale(ScopedLocale::Point());
      EXPECT_EQ(FormatNumber(c.value), QString::fromUtf8(c.point));
    }
  }
}

TEST(FormatNumber, RoundTripsThroughReadingInBothLocales) {
  for (const QLocale& l : {ScopedLocale::Comma(), ScopedLocale::Point()}) {
    ScopedLocale locale(l);
    for (double value : {0.1, 311.0025062656642, -1e-200, 1.7e308, 26789.659600000002}) {
      const double back = ReadNumber(FormatNumber(value));
      // Rounding to 15 digits moves a value by at most 5e-15 of its size, so exact equality cannot
      // be asked: 311.0025062656642 comes back as 311.002506265664.
      EXPECT_NEAR(back, value, std::fabs(value) * 1e-14);
    }
  }
}

}  // namespace
