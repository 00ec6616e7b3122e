// The memory of a run's samples, readied beside the run as its steps are taken in: for a run of the
// steps it was expected to make, one buffer that no sample leaves, and no more than they need.
#include <gtest/gtest.h>

#include "analysis/sample_store.h"

namespace {

// Takes the steps in as the journal's workers do: a chunk of samples, then room for the next.
void TakeIn(SampleStore& store, std::size_t steps, std::size_t chunk) {
  for (std::size_t i = 1; i <= steps; ++i) {
    store.Add({static_cast<double>(i), 0, 0, 0});
    if (i % chunk == 0) store.MakeRoom(chunk);
  }
}

TEST(SampleMemory, ARunOfTheExpectedStepsKeepsItsSamplesInOneBufferOfTheirSize) {
  struct Case {
    std::size_t expected, steps, chunk;
  };
  const Case cases[] = {
      {20001, 19999, 1024},  // Euler over 2000 s in steps of 0,1 s: the last chunk part-filled
      {20001, 20001, 1024},
      {5000, 5000, 64},
  };
  for (const Case& c : cases) {
    SampleStore store;
    store.Expect(c.expected);
    TakeIn(store, c.chunk, c.chunk);
    const RunSample* first = store.Samples().data();
    TakeIn(store, c.steps - c.chunk, c.chunk);
    store.FitToKept();
    EXPECT_EQ(store.Samples().data(), first) << c.steps << " of " << c.expected << " steps";
    EXPECT_EQ(store.Samples().capacity(), c.expected) << c.steps << " of " << c.expected;
    EXPECT_EQ(store.Samples().size(), c.steps);
  }
}

TEST(SampleMemory, ARunFarShorterThanExpectedGivesTheRestBack) {
  SampleStore store;
  store.Expect(100000);
  TakeIn(store, 3000, 1024);
  store.FitToKept();
  EXPECT_EQ(store.Samples().size(), 3000u);
  EXPECT_LT(store.Samples().capacity(), 6000u);
  EXPECT_EQ(store.Samples().back().values[0], 3000.0);
}

}  // namespace
