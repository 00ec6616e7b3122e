// Memory that cannot be had while the journal hands a run's steps to its workers and settles them:
// no chunk of the fixed pool is lost or freed while a worker may still use it, so nothing waits for
// ever and every later run gets the side it would have got anyway.
#include <chrono>
#include <new>

#include <gtest/gtest.h>

#include "app/run_click.h"
#include "common/messages.h"
#include "failing_allocations.h"
#include "journal/side_worker.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"
#include "watchdog.h"

namespace {

using failing_allocations::Disarm;
using failing_allocations::Failed;
using failing_allocations::FailNth;

ClosedFormReference Parabola() {
  return ClosedFormReference(
      [](Real T) {
        return ExactState{T.Value() * T.Value(), 2 * T.Value()};
      },
      [](Real) { return QString(); });
}

std::array<double, 4> StepValues(int i) {
  const double T = 0.01 * i;
  return {T, T * T + 1e-3 * (i % 7), 2 * T - 1e-4 * (i % 5), 1.0 * i};
}

// Hands over the steps of one run and settles it.
void RunSteps(SideWorker& worker, RunSide& side, int steps) {
  for (int i = 1; i <= steps; ++i) worker.Add(side, true, StepValues(i));
  worker.Settle(side);
}

TEST(SideWorkerOutOfMemory, AFailedHandOverOrSettleLosesNoChunk) {
  const Watchdog watchdog("a hand-over or a settle", std::chrono::seconds(60));
  constexpr int kSteps = 200;  // 13 chunks of 16 steps
  SideWorker worker(16, 3);
  RunSide expected;
  expected.reference = Parabola();
  RunSteps(worker, expected, kSteps);
  ASSERT_EQ(expected.samples.Samples().size(), static_cast<std::size_t>(kSteps));

  // Every allocation of a run in turn fails, round after round with the same worker: more
  // chunks than the pool has would be lost by now.
  for (int round = 0; round < 8; ++round) {
    for (long nth = 1;; ++nth) {
      RunSide side;
      side.reference = Parabola();
      FailNth(nth);
      try {
        RunSteps(worker, side, kSteps);
      } catch (const std::bad_alloc&) {
        Disarm();
        worker.Settle(side);  // no chunk may still point at the side once it goes
      }
      Disarm();
      if (!Failed()) break;

      RunSide next;
      next.reference = Parabola();
      RunSteps(worker, next, kSteps);
      ASSERT_EQ(next.samples.Samples().size(), expected.samples.Samples().size()) << nth;
      ASSERT_EQ(next.errors.maxErrorS, expected.errors.maxErrorS) << nth;
      ASSERT_EQ(next.errors.maxErrorV, expected.errors.maxErrorV) << nth;
    }
  }
}

// Forwards everything to the journal; the row's own closing is left out of the failures.
class ClosingUnstarved : public RunRecorder {
 public:
  explicit ClosingUnstarved(RunRecorder& journal) : journal_(journal) {}
  void Begin(RunButton button) override { journal_.Begin(button); }
  void MotionProblemRead(const MotionProblem& p, double step) override {
    journal_.MotionProblemRead(p, step);
  }
  void SweepInputsRead(const SweepInputs& in) override { journal_.SweepInputsRead(in); }
  void TimeStep(double T, double S, double V, double F) override { journal_.TimeStep(T, S, V, F); }
  void SpeedStep(double speed, double kpd, double t, double F) override {
    journal_.SpeedStep(speed, kpd, t, F);
  }
  void EndsWith(const QString& message) override { journal_.EndsWith(message); }
  void Finished() override { journal_.Finished(); }
  void BurnedOut() override { journal_.BurnedOut(); }
  void End(bool windowClosed) override {
    Disarm();
    journal_.End(windowClosed);
  }
  void NoteMessage(const QString& text) override { journal_.NoteMessage(text); }
  void EnterYield() override { journal_.EnterYield(); }
  void LeaveYield() override { journal_.LeaveYield(); }
  void NoteWindowClosed() override { journal_.NoteWindowClosed(); }

 private:
  RunRecorder& journal_;
};

class JournalOutOfMemory : public ::testing::Test, public JournalSession {};

TEST_F(JournalOutOfMemory, ARunEndsWithASolutionErrorItsRowSaysSoAndTheNextRunWorks) {
  const Watchdog watchdog("a run with the journal on", std::chrono::seconds(60));
  ClosingUnstarved journal(recorder_);
  memory_.SetJournal(&journal);
  SpringProblem(30, 0.01, Control::Option23);  // 3000 steps: three chunks and the last steps
  RunClick(form_, SolveNumerically);
  ASSERT_TRUE(Last().completed);
  const RunRecord expected = Last();

  for (long nth = 1;; ++nth) {
    const std::size_t messages = memory_.Messages().size();
    const std::size_t rows = journal_.Rows().size();
    FailNth(nth);
    RunClick(form_, SolveNumerically);
    Disarm();
    if (!Failed()) break;
    // The run ends with the message and its row says so; where the failure did not end it (a
    // sample that could not be kept) it completed; a failure before its row was opened leaves
    // the message only.
    const bool ended = memory_.Messages().size() > messages;
    if (ended) {
      ASSERT_EQ(memory_.Messages().size(), messages + 1) << nth;
      EXPECT_EQ(memory_.Messages().back(), messages::SolutionError()) << nth;
    }
    ASSERT_LE(journal_.Rows().size(), rows + 1) << nth;
    if (journal_.Rows().size() == rows + 1) {
      // "ошибка решения при T = … с": the time the run had reached when it failed.
      if (ended) {
        EXPECT_TRUE(Last().ending.startsWith(QStringLiteral("ошибка решения при T = ")))
            << nth << ": " << Last().ending.toStdString();
      } else {
        EXPECT_EQ(Last().ending, QStringLiteral("выполнен")) << nth;
      }
    } else {
      EXPECT_TRUE(ended) << nth << ": no row and no message";
    }

    RunClick(form_, SolveNumerically);
    ASSERT_TRUE(Last().completed) << nth << ": " << Last().ending.toStdString();
    EXPECT_EQ(Last().samples.Samples().size(), expected.samples.Samples().size()) << nth;
    EXPECT_EQ(Last().errors.maxErrorS, expected.errors.maxErrorS) << nth;
    EXPECT_EQ(Last().errors.maxErrorV, expected.errors.maxErrorV) << nth;
  }
}

}  // namespace
