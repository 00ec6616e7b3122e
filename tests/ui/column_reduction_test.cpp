// A long curve reduced to the points a chart's pixel columns need.
#include "ui/comparison/column_reduction.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Gives points ascending in x from 0 to xMax, both included. The count must be at least 2, since
// the spacing divides by count - 1.
std::vector<QPointF> Sine(int count, double xMax) {
  std::vector<QPointF> points;
  for (int i = 0; i < count; ++i) {
    const double x = xMax * i / (count - 1);
    points.emplace_back(x, std::sin(x) + 0.001 * (i % 7));  // a little noise in each column
  }
  return points;
}

// In each column the reduced curve reaches exactly as low and as high as the whole one.
void ExpectSameExtremes(const std::vector<QPointF>& points, const QList<QPointF>& kept, double xMin,
                        double xMax, int columns) {
  // Without the clamp x == xMax would index one past the end: over 0 to 100 in 800 columns, x = 50
  // falls in column 400, but x = 100 gives 800 and is put in 799.
  const auto column = [&](double x) {
    return std::min(columns - 1,
                    static_cast<int>(std::floor((x - xMin) * columns / (xMax - xMin))));
  };
  // A column without points keeps these infinities in both pairs of vectors and so compares equal,
  // as happens with 300 points in 800 columns.
  std::vector<double> low(columns, HUGE_VAL), high(columns, -HUGE_VAL);
  std::vector<double> keptLow = low, keptHigh = high;
  for (const QPointF& p : points) {
    if (p.x() < xMin || p.x() > xMax) continue;
    low[column(p.x())] = std::min(low[column(p.x())], p.y());
    high[column(p.x())] = std::max(high[column(p.x())], p.y());
  }
  for (const QPointF& p : kept) {
    // The reduced curve may hold neighbours outside the range; left of it their column would be
    // negative.
    if (p.x() < xMin || p.x() > xMax) continue;
    keptLow[column(p.x())] = std::min(keptLow[column(p.x())], p.y());
    keptHigh[column(p.x())] = std::max(keptHigh[column(p.x())], p.y());
  }
  EXPECT_EQ(low, keptLow);
  EXPECT_EQ(high, keptHigh);
}

TEST(ColumnReduction, KeepsEachColumnsLowestAndHighestPoint) {
  struct Case {
    const char* what;
    int count;
    double xMin, xMax;
    int columns;
  };
  const Case cases[] = {
      {"2^20 points, the whole range", 1 << 20, 0, 100, 800},
      {"2^20 points, zoomed in", 1 << 20, 40, 41.5, 800},
      {"fewer points than columns", 300, 0, 100, 800},
      {"at four times the columns", 1 << 18, 0, 100, 3200},
  };
  for (const Case& c : cases) {
    const std::vector<QPointF> points = Sine(c.count, 100);
    const QList<QPointF> kept = ReduceToColumns(points, c.xMin, c.xMax, c.columns, true);
    // A lowest and a highest point per column, plus one point beyond each edge: at most 1602 for
    // 800 columns.
    EXPECT_LE(kept.size(), 2 * c.columns + 2) << c.what;
    ExpectSameExtremes(points, kept, c.xMin, c.xMax, c.columns);
    // In the order of the curve, running to the range's edges.
    EXPECT_TRUE(AscendingInX(std::vector<QPointF>(kept.begin(), kept.end()))) << c.what;
    // Only the zoomed range has samples on both sides of it, so only there can the ends lie
    // outside.
    if (c.xMin > 0) {
      EXPECT_LT(kept.front().x(), c.xMin) << c.what;
      EXPECT_GT(kept.back().x(), c.xMax) << c.what;
    }
  }
}

TEST(ColumnReduction, ACurveThatTurnsBackIsReducedAsItComes) {
  std::vector<QPointF> points = Sine(20000, 10);
  // The reversed copy is a separate vector because insert must not be given iterators into the
  // vector it grows.
  std::vector<QPointF> back(points.rbegin(), points.rend());
  points.insert(points.end(), back.begin(), back.end());  // out to 10 and back to 0
  ASSERT_FALSE(AscendingInX(points));
  const QList<QPointF> kept = ReduceToColumns(points, 0, 10, 100, false);
  // Each column is crossed twice, out and back, so the bound doubles to 402 points.
  EXPECT_LE(kept.size(), 2 * 2 * 100 + 2);
  ExpectSameExtremes(points, kept, 0, 10, 100);
  EXPECT_TRUE(ReduceToColumns({}, 0, 1, 10, true).isEmpty());
  // A range of no width has no columns to divide into, and the result is empty.
  EXPECT_TRUE(ReduceToColumns(points, 1, 1, 10, false).isEmpty());
}

}  // namespace
