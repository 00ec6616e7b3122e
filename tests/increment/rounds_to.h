#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// Whether value, rounded to the decimals of worked (a value printed rounded, as "9.7560976"),
// gives worked: |value - worked| is at most half a unit of its last printed digit.
inline ::testing::AssertionResult RoundsTo(double value, const char* worked) {
  const char* point = std::strchr(worked, '.');
  const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
  const double halfUnit = 0.5 * std::pow(10.0, -decimals);
  const double expected = std::stod(worked);
  if (std::fabs(value - expected) <= halfUnit * (1 + 1e-9)) return ::testing::AssertionSuccess();
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return ::testing::AssertionFailure() << text << " does not round to " << worked;
}
