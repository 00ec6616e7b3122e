#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "common/checked.h"
#include "printed_value.h"

// Checks a value against a worked value as printed. A long print (six significant digits or
// more) is met to within one unit of its last digit, since the digits may be cut or rounded; a
// short one ("0", "0.1", "1000") stands for the value itself.
inline void ExpectPrinted(Real actual, const char* printed, const std::string& what) {
  std::string digits;
  for (const char* c = printed; *c; ++c) {
    if (std::isdigit(static_cast<unsigned char>(*c))) digits += *c;
  }
  const std::size_t significant =
      digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
  if (significant < 6) {
    EXPECT_DOUBLE_EQ(actual.Value(), std::stod(printed)) << what << " printed as " << printed;
  } else {
    EXPECT_TRUE(MatchesPrinted(actual.Value(), printed, Printing::RoundedOrCut)) << what;
  }
}
