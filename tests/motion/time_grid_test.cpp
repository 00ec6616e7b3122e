/*
 * Checks that grid times come from whole step numbers and that an accumulated time still stops at
 * the end.
 */
#include "motion/time_grid.h"

#include <gtest/gtest.h>

#include "common/failures.h"

namespace {

TEST(TimeGrid, StepCountAndTimes) {
  EXPECT_EQ(StepCount(10, 2000), 20000);
  EXPECT_EQ(StepCount(10, 0.25), 2);  // 2.5, ties to even
  EXPECT_EQ(StepCount(10, 0.35), 4);
  EXPECT_EQ(StepCount(0, 2000), 0);
  EXPECT_EQ(StepCount(10, -1), -10);
  EXPECT_THROW(StepCount(32767, 1e6), ArithmeticFailure);

  EXPECT_EQ(GridStep(3).Value(), 1.0 / 3);
  EXPECT_THROW(GridStep(0), ArithmeticFailure);
  // Formed from the step number, never accumulated.
  EXPECT_EQ(GridTime(20000, 10).Value(), 2000.0);
  // 3 / 10 gives 0.3 exactly; adding 0.1 three times gives 0.30000000000000004.
  EXPECT_EQ(GridTime(3, 10).Value(), 0.3);
}

TEST(TimeGrid, AccumulatedTimeEndsWithinItsMargin) {
  double T = 0;
  // Rounding leaves the sum just short of 2000, where a bare T < 2000 would allow another step.
  for (int i = 0; i < 20000; ++i) T += 0.1;
  EXPECT_LT(T, 2000.0);
  EXPECT_FALSE(BeforeEndTime(T, 2000));
  EXPECT_TRUE(BeforeEndTime(1999.9, 2000));
  EXPECT_FALSE(BeforeEndTime(0.1, 0));
  EXPECT_FALSE(BeforeEndTime(0.1, -1));
}

}  // namespace
