#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

// How a worked value was printed, and so how closely a computed value must meet it.
enum class Printing {
  Rounded,       // within half a unit of the last printed digit
  RoundedOrCut,  // within one unit of it ("460.517018" for 460.5170185…)
};

// Whether value meets printed, a worked value printed to a few digits ("9.7560976").
inline ::testing::AssertionResult MatchesPrinted(double value, const char* printed,
                                                 Printing printing) {
  const char* point = std::strchr(printed, '.');
  const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
  const double unit = std::pow(10.0, -decimals);
  const double difference = std::fabs(value - std::stod(printed));
  const bool meets =
      printing == Printing::Rounded ? difference <= 0.5 * unit * (1 + 1e-9) : difference < unit;
  if (meets) return ::testing::AssertionSuccess();
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return ::testing::AssertionFailure() << text << " does not meet the printed " << printed;
}
