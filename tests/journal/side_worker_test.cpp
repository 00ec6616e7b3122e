// The chunks of a run's steps, worked out by several workers at once, give the side exactly what
// taking every step in turn gives: the samples in step order and the errors up to the first step
// where the closed form fails, whichever chunk finishes first.
#include "journal/side_worker.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "common/failures.h"
#include "journal/run_side.h"

namespace {

// A closed form that fails on the steps of [failFrom, failFrom + 0.05) only, slow enough on the
// first steps that the later chunks are worked out before the earlier ones.
ClosedFormReference FailingFrom(double failFrom, double slowUntil) {
  return ClosedFormReference(
      [=](Real T) {
        const double t = T.Value();
        if (t >= failFrom && t < failFrom + 0.05) throw ArithmeticFailure("overflow");
        double spin = t;
        if (t < slowUntil) {
          for (int i = 0; i < 2000; ++i) spin = std::sin(spin) + t;
        }
        return ExactState{t * t + 0 * spin, 2 * t};
      },
      [](Real) { return QStringLiteral("overflow"); });
}

// S and V of step i, off the closed form by an amount that grows along the run, so that a step
// counted after the first failure would show in the errors.
std::array<double, 4> StepValues(int i) {
  const double T = 0.01 * i;
  const double off = std::sin(0.37 * i) * (i % 97) * (1 + 0.01 * i);
  return {T, T * T + off, 2 * T - 0.5 * off, -1.0 * i};
}

struct InTurn {
  ErrorSummary errors;
  std::optional<double> failedAt;
};

InTurn TakeInTurn(const ClosedFormReference& reference, int steps) {
  InTurn result;
  for (int i = 1; i <= steps && !result.failedAt; ++i) {
    const std::array<double, 4> v = StepValues(i);
    try {
      const ExactState exact = reference.At(v[0]);
      result.errors.Add(v[1], v[2], exact.S, exact.V);
    } catch (const ArithmeticFailure&) {
      result.failedAt = v[0];
    }
  }
  return result;
}

struct Case {
  const char* name;
  std::size_t chunkSteps;
  std::size_t workers;
  int steps;
  double failFrom;   // T of the first step where the closed form fails
  double slowUntil;  // T up to which it is slow
};

const Case kCases[] = {
    {"no failure", 7, 3, 1000, 1e9, 2.0},
    {"failure in a late chunk while the first are slow", 5, 3, 1000, 7.005, 1.0},
    {"failure in the first chunk", 64, 3, 1000, 0.3, 5.0},
    {"failure in the steps settled last", 100, 3, 1050, 10.3, 1.0},
    {"failure on the last step", 9, 2, 999, 9.99, 3.0},
    {"one worker", 13, 1, 1000, 6.0, 1.0},
    {"worked out in line", 13, 0, 1000, 6.0, 1.0},
    {"more chunks than may exist at once", 3, 3, 5000, 40.0, 10.0},
};

class SideWorkerChunks : public ::testing::TestWithParam<Case> {};

TEST_P(SideWorkerChunks, SideIsThatOfTakingEveryStepInTurn) {
  const Case& c = GetParam();
  RunSide side;
  side.reference = FailingFrom(c.failFrom, c.slowUntil);
  {
    SideWorker worker(c.chunkSteps, c.workers);
    for (int i = 1; i <= c.steps; ++i) worker.Add(side, true, StepValues(i));
    worker.Settle(side);
  }
  const InTurn expected = TakeInTurn(side.reference, c.steps);
  EXPECT_EQ(side.failedAt, expected.failedAt);
  EXPECT_EQ(side.errors.maxErrorS, expected.errors.maxErrorS);
  EXPECT_EQ(side.errors.maxErrorV, expected.errors.maxErrorV);
  EXPECT_EQ(side.errors.maxExactS, expected.errors.maxExactS);
  EXPECT_EQ(side.errors.maxExactV, expected.errors.maxExactV);

  const auto& samples = side.samples.Samples();
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.steps));
  for (std::size_t k = 0; k < samples.size(); ++k) {
    ASSERT_EQ(samples[k].step, static_cast<std::int64_t>(k + 1));
    ASSERT_EQ(samples[k].values, StepValues(static_cast<int>(k + 1))) << "sample " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SideWorkerChunks, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Two runs in turn, the second begun before the first's chunks are all worked out, keep their
// own samples and errors.
TEST(SideWorkerRuns, RunsInTurnKeepTheirOwnSides) {
  RunSide first, second;
  first.reference = FailingFrom(1e9, 5.0);
  second.reference = FailingFrom(3.0, 0.0);
  {
    SideWorker worker(11, 3);
    for (int i = 1; i <= 600; ++i) worker.Add(first, true, StepValues(i));
    for (int i = 1; i <= 400; ++i) worker.Add(second, true, StepValues(i));
    worker.Settle(first);
    worker.Settle(second);
  }
  const InTurn one = TakeInTurn(first.reference, 600), two = TakeInTurn(second.reference, 400);
  EXPECT_EQ(first.errors.maxErrorS, one.errors.maxErrorS);
  EXPECT_EQ(first.failedAt, one.failedAt);
  EXPECT_EQ(second.errors.maxErrorS, two.errors.maxErrorS);
  EXPECT_EQ(second.failedAt, two.failedAt);
  EXPECT_EQ(first.samples.Samples().size(), 600u);
  EXPECT_EQ(second.samples.Samples().size(), 400u);
}

}  // namespace
