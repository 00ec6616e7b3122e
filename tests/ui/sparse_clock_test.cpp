// The yields' clock: the steady clock read at most every few steps, never answering a time much
// older than the true one while the steps keep their pace.
#include "ui/main_form/sparse_clock.h"

#include <chrono>

#include <gtest/gtest.h>

namespace {

using Clock = SparseClock::Clock;
using std::chrono::microseconds;
using std::chrono::nanoseconds;

// The time the fake clock shows, and how often it was read.
Clock::time_point fakeTime{};
int reads = 0;
Clock::time_point ReadFake() {
  ++reads;
  return fakeTime;
}

class SparseClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeTime = Clock::time_point{} + std::chrono::seconds(5);
    reads = 0;
  }
  SparseClock clock{&ReadFake};
};

TEST_F(SparseClockTest, StepsOfEveryPaceSeeATimeAtMostTheLongestAgeOldAndReadItSeldomWhenCheap) {
  struct Case {
    nanoseconds step;
    int mostCallsPerRead;  // over a long run of such steps
  };
  const Case cases[] = {
      {nanoseconds(50), SparseClock::kMostUnread + 1},
      {nanoseconds(110), SparseClock::kMostUnread + 1},  // an Euler step
      {microseconds(2), 13},                             // a step of a sweep
      {microseconds(10), 3},
      {microseconds(25), 2},
      {microseconds(30), 1},
      {microseconds(1000), 1},
  };
  for (const Case& c : cases) {
    SetUp();
    SparseClock paced(&ReadFake);
    paced.Fresh();
    const int before = reads;
    constexpr int kCalls = 10000;
    Clock::duration oldest{};
    for (int i = 0; i < kCalls; ++i) {
      fakeTime += c.step;
      oldest = std::max(oldest, fakeTime - paced.Now());
    }
    const int made = reads - before;
    EXPECT_LE(oldest, SparseClock::kLongestAge) << "steps of " << c.step.count() << " ns";
    EXPECT_GE(made, kCalls / c.mostCallsPerRead) << "steps of " << c.step.count() << " ns";
    EXPECT_LE(made, kCalls / c.mostCallsPerRead + 2) << "steps of " << c.step.count() << " ns";
  }
}

TEST_F(SparseClockTest, AFreshReadIsTheTimeNowAndTheNextCallReadsAgain) {
  for (int i = 0; i < 100; ++i) {
    fakeTime += nanoseconds(100);
    clock.Now();
  }
  fakeTime += microseconds(7);
  EXPECT_EQ(clock.Fresh(), fakeTime);
  const int before = reads;
  fakeTime += microseconds(3);
  EXPECT_EQ(clock.Now(), fakeTime) << "the first call after a fresh read";
  EXPECT_EQ(reads, before + 1);
}

// Cheap steps and then slow ones, as when a run's steps begin to draw far more: the first slow
// steps may see the time of the last read, but no more of them than a read leaves unread.
TEST_F(SparseClockTest, StepsThatTurnSlowAreCaughtUpWithWithinTheUnreadCalls) {
  clock.Fresh();
  for (int i = 0; i < 1000; ++i) {
    fakeTime += nanoseconds(100);
    clock.Now();
  }
  int stale = 0;
  for (int i = 0; i < 100; ++i) {
    fakeTime += microseconds(200);
    if (clock.Now() != fakeTime) ++stale;
  }
  EXPECT_LE(stale, SparseClock::kMostUnread);
}

}  // namespace
