// A run of the study keeps, of its samples, those its curves need: a chart shows the same lowest
// and highest points in each pixel column from them as from every sample.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/curve_points.h"
#include "common/failures.h"

namespace {

constexpr double kEndTime = 100;
constexpr double kNoExactFrom = 80;  // the closed form fails from here on

// A mass that oscillates faster than the columns, with a closed form a little off it, which has
// no value from kNoExactFrom on.
std::vector<RunSample> Oscillation(int count) {
  std::vector<RunSample> samples;
  for (int i = 1; i <= count; ++i) {
    const double T = kEndTime * i / count;
    samples.push_back({i, {T, std::sin(7 * T) * (1 + T / 50), std::cos(7 * T) * 7, T * T / 100}});
  }
  return samples;
}

ClosedFormReference Exact() {
  return ClosedFormReference(
      [](Real T) {
        if (T.Value() >= kNoExactFrom) throw ArithmeticFailure("no closed form");
        return ExactState{std::sin(7 * T.Value()) * (1 + T.Value() / 50.5),
                          std::cos(7 * T.Value()) * 7.01};
      },
      [](Real) { return QString(); });
}

// The quantities the curves draw of a sample, where they are drawn: S, V, F, the error, its
// magnitude (above 0), the energy and the exact energy.
std::vector<std::optional<double>> Quantities(const RunSample& sample, const SpringEnergy& e) {
  const auto& [T, S, V, F] = sample.values;
  std::vector<std::optional<double>> q{S, V, F, {}, {}, e.m1 * V * V / 2 + e.C * S * S / 2, {}};
  if (T < kNoExactFrom) {
    const ExactState exact = Exact().At(T);
    q[3] = S - exact.S;
    if (std::fabs(S - exact.S) > 0) q[4] = std::fabs(S - exact.S);
    q[6] = e.m1 * exact.V * exact.V / 2 + e.C * exact.S * exact.S / 2;
  }
  return q;
}

// Each quantity's lowest and highest value in each of `columns` columns of T.
using Extremes = std::vector<std::vector<std::pair<double, double>>>;

Extremes ExtremesOf(const std::vector<RunSample>& samples, const SpringEnergy& e, int columns) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Extremes extremes(7, std::vector<std::pair<double, double>>(columns, {inf, -inf}));
  for (const RunSample& sample : samples) {
    const int c = std::min(columns - 1, static_cast<int>(sample.values[0] / kEndTime * columns));
    const std::vector<std::optional<double>> q = Quantities(sample, e);
    for (std::size_t k = 0; k < q.size(); ++k) {
      if (!q[k]) continue;
      extremes[k][c].first = std::min(extremes[k][c].first, *q[k]);
      extremes[k][c].second = std::max(extremes[k][c].second, *q[k]);
    }
  }
  return extremes;
}

TEST(CurveSamples, AChartOfNoMoreColumnsShowsTheSameExtremes) {
  const SpringEnergy energy{500, 1000};
  const std::vector<RunSample> all = Oscillation(1 << 16);
  const std::vector<RunSample> kept =
      SamplesForCurves(all, Exact(), energy, kEndTime, kStudyCurveColumns);
  EXPECT_LT(kept.size(), all.size() / 4);
  EXPECT_LE(kept.size(), 2 + 14 * static_cast<std::size_t>(kStudyCurveColumns));
  EXPECT_EQ(kept.front().step, all.front().step);
  EXPECT_EQ(kept.back().step, all.back().step);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const RunSample& a, const RunSample& b) {
    return a.step < b.step;
  }));
  // A chart of as many columns as the study keeps, or of a number that divides them: the very
  // same lowest and highest values.
  for (const int columns : {kStudyCurveColumns, kStudyCurveColumns / 2, kStudyCurveColumns / 8}) {
    EXPECT_EQ(ExtremesOf(kept, energy, columns), ExtremesOf(all, energy, columns)) << columns;
  }
  // Of one whose columns cut the study's, each column shows at least the extremes of the study's
  // columns wholly inside it, and nothing beyond its own.
  constexpr int kColumns = 300;
  const Extremes fromAll = ExtremesOf(all, energy, kColumns);
  const Extremes fromKept = ExtremesOf(kept, energy, kColumns);
  const Extremes ofStudyColumns = ExtremesOf(all, energy, kStudyCurveColumns);
  for (std::size_t q = 0; q < fromAll.size(); ++q) {
    for (int c = 0; c < kColumns; ++c) {
      double low = std::numeric_limits<double>::infinity(), high = -low;
      for (int d = 0; d < kStudyCurveColumns; ++d) {
        if (d * kColumns < c * kStudyCurveColumns ||
            (d + 1) * kColumns > (c + 1) * kStudyCurveColumns) {
          continue;
        }
        low = std::min(low, ofStudyColumns[q][d].first);
        high = std::max(high, ofStudyColumns[q][d].second);
      }
      EXPECT_LE(fromKept[q][c].first, low) << "quantity " << q << ", column " << c;
      EXPECT_GE(fromKept[q][c].second, high) << "quantity " << q << ", column " << c;
      EXPECT_GE(fromKept[q][c].first, fromAll[q][c].first) << "quantity " << q << ", column " << c;
      EXPECT_LE(fromKept[q][c].second, fromAll[q][c].second)
          << "quantity " << q << ", column " << c;
    }
  }
}

TEST(CurveSamples, AShortRunKeepsEverySample) {
  const std::vector<RunSample> all = Oscillation(2 * kStudyCurveColumns);
  EXPECT_EQ(SamplesForCurves(all, Exact(), std::nullopt, kEndTime).size(), all.size());
}

}  // namespace
