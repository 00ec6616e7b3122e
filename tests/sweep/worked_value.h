#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// Whether value agrees with worked, a value printed to a few digits, rounded or cut ("460.517018"
// for 460.5170185…): they differ by less than one unit of its last printed digit.
inline ::testing::AssertionResult AgreesWith(double value, const char* worked) {
  const char* point = std::strchr(worked, '.');
  const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
  const double unit = std::pow(10.0, -decimals);
  if (std::fabs(value - std::stod(worked)) < unit) return ::testing::AssertionSuccess();
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return ::testing::AssertionFailure() << text << " does not agree with " << worked;
}
