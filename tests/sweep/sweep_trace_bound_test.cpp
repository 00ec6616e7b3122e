// The bound of the sweep's trace: past it the trace keeps every second entry, then every fourth,
// and the curves against distance are drawn from the entries kept.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "sweep/run_sweep.h"
#include "sweep/sweep_trace.h"

namespace {

using Call = RecordingCanvas::Call;

// Three doubles and a bit per entry, the bits in whole 64-bit words.
std::size_t BytesOfEntries(std::int64_t entries) {
  return static_cast<std::size_t>(entries) * 3 * sizeof(double) +
         static_cast<std::size_t>(entries + 63) / 64 * 8;
}

TEST(SweepTraceBound, KeepsEveryEntryBelowTheBoundAndThinsPastIt) {
  struct Case {
    std::int64_t bound;
    std::int64_t first, last;  // the indices stored, one step apart
  };
  const Case cases[] = {
      {1024, 0, 1023},                           // just below: every entry kept
      {1024, 1, 1023},                           // from 1, as the closed-form sweep fills them
      {1024, 0, 1024},                           // one past: every second kept
      {1024, 1, 1024},         {1000, 0, 9999},  // a bound that is no power of 2
      {1000, 1, 9999},         {4, 0, 100},     {1, 0, 50},  // only the first entry
      {1 << 12, 0, 1'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bound " << c.bound << ", " << c.first << " … " << c.last);
    SweepTrace trace(static_cast<std::int32_t>(c.last), c.bound);
    for (std::int64_t i = c.first; i <= c.last; ++i) {
      const double x = static_cast<double>(i);
      trace.Store(i, x, 2 * x, 3 * x);
      ASSERT_LE(trace.Kept(), c.bound) << i;
      ASSERT_LE(trace.Bytes(), BytesOfEntries(c.bound)) << i;
    }

    const std::int64_t stride = trace.Stride();
    // The bound counts the entries 0 … last, whether or not the first were stored.
    if (c.last < c.bound) {
      EXPECT_EQ(stride, 1);
    }
    // The entries kept are the stored indices that are multiples of the stride, with their values,
    // and nothing between them.
    std::int64_t kept = 0;
    for (std::int64_t i = 0; i <= c.last; ++i) {
      const bool shouldHold = i >= c.first && i % stride == 0;
      ASSERT_EQ(trace.Filled(i), shouldHold) << i;
      if (!shouldHold) continue;
      ++kept;
      ASSERT_EQ(trace.V(i), static_cast<double>(i));
      ASSERT_EQ(trace.F(i), 2.0 * static_cast<double>(i));
      ASSERT_EQ(trace.S(i), 3.0 * static_cast<double>(i));
    }
    EXPECT_EQ(trace.Kept(), kept);
    // Thinned no more than needed: a stride half as long would not have fitted.
    if (stride > 1) {
      EXPECT_GE(c.last / (stride / 2), c.bound);
    }
  }
}

TEST(SweepTraceBound, IsTwoToTheTwentyFourthUnlessATestLowersIt) {
  EXPECT_EQ(kSweepTraceBound, 16'777'216);
  EXPECT_EQ(SweepTrace(10).Bound(), kSweepTraceBound);
  {
    ScopedSweepTraceBound lowered(64);
    EXPECT_EQ(SweepTrace(10).Bound(), 64);
  }
  EXPECT_EQ(SweepTrace(10).Bound(), kSweepTraceBound);
}

// The start-up fuel rocket, swept over time with the time increment given and the curves against
// distance ticked: in increments the entries 0 … 1800, in closed form 1 … 1800.
class TraceBoundRunTest : public ::testing::Test {
 protected:
  std::vector<Call> Run(std::int64_t bound, bool inIncrements) {
    ScopedSweepTraceBound lowered(bound);
    MemoryForm form;
    form.Values().e = kStoredE;
    form.Select(Control::Option17);
    if (!inIncrements) form.Select(Control::Option12);
    form.SetChecked(Control::Check1, true);
    RunSweep(form);
    EXPECT_TRUE(form.Messages().empty());
    return form.Picture2().Calls();
  }
};

bool NearBlack(const Call& call) { return call.colour == colours::kNearBlack; }

std::vector<Call> AgainstDistance(const std::vector<Call>& calls) {
  std::vector<Call> found;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(found), NearBlack);
  return found;
}

std::vector<Call> AgainstTime(const std::vector<Call>& calls) {
  std::vector<Call> found;
  std::remove_copy_if(calls.begin(), calls.end(), std::back_inserter(found), NearBlack);
  return found;
}

bool Same(const Call& a, const Call& b) {
  return a.operation == b.operation && a.x == b.x && a.y == b.y && a.colour == b.colour;
}

bool SameCalls(const std::vector<Call>& a, const std::vector<Call>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
}

// Whether every call of part appears in whole, in the same order.
bool IsSubsequence(const std::vector<Call>& part, const std::vector<Call>& whole) {
  auto at = whole.begin();
  for (const Call& call : part) {
    at = std::find_if(at, whole.end(), [&](const Call& c) { return Same(c, call); });
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

TEST_F(TraceBoundRunTest, ARunBelowTheBoundDrawsWhatTheFullTraceDraws) {
  for (const bool inIncrements : {true, false}) {
    SCOPED_TRACE(inIncrements ? "in increments" : "closed form");
    const std::vector<Call> full = Run(kSweepTraceBound, inIncrements);
    ASSERT_FALSE(AgainstDistance(full).empty());
    // The last index, 1800, just inside.
    EXPECT_TRUE(SameCalls(Run(1801, inIncrements), full));
  }
}

TEST_F(TraceBoundRunTest, ARunPastTheBoundDrawsTheKeptEntriesOfTheFullTrace) {
  struct Case {
    std::int64_t bound;
    std::int64_t stride;  // the first power of 2 that brings 1800 / stride below the bound
  };
  const Case cases[] = {{1800, 2}, {900, 4}, {64, 32}, {1, 2048}};
  for (const bool inIncrements : {true, false}) {
    const std::vector<Call> full = Run(kSweepTraceBound, inIncrements);
    const std::vector<Call> fullAgainstDistance = AgainstDistance(full);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (inIncrements ? "in increments" : "closed form") << ", bound " << c.bound);
      const std::vector<Call> thinned = Run(c.bound, inIncrements);
      // The curves against time are untouched; against distance, a point of speed and one of
      // force for each entry kept, each drawn where the full trace drew it.
      EXPECT_TRUE(SameCalls(AgainstTime(thinned), AgainstTime(full)));
      const std::vector<Call> points = AgainstDistance(thinned);
      EXPECT_LE(points.size(), 2 * static_cast<std::size_t>(c.bound));
      EXPECT_TRUE(IsSubsequence(points, fullAgainstDistance));
      const std::size_t kept = 1800 / c.stride + (inIncrements ? 1 : 0);  // entry 0 too
      EXPECT_EQ(points.size(), 2 * kept);
    }
  }
}

}  // namespace
