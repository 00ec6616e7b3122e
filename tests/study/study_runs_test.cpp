// How the study's runs end, what it reads and refuses, its cancel and its workers.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/failures.h"
#include "journal/journal.h"
#include "journal/journal_recorder.h"
#include "motion/motion_clicks.h"
#include "study/study_runner.h"
#include "study_problems.h"

namespace {

// A run that fails or ends early is told as such, with no errors to show.
struct EndingCase {
  const char* what;
  std::function<void(StudyForm&)> set;
  StudyMethod method;
  StudyEnding ending;
  const char* note;  // the start of the run's note
};

const EndingCase kEndingCases[] = {
    // Division by m1 at the first step.
    {"m1 = 0, Эйлер",
     [](StudyForm& f) { f.ForcedMass(true).EndTime(2).Enter(Control::Text1, 0.0); },
     StudyMethod::Euler, StudyEnding::Failed, "ошибка решения при T = 0,1"},
    {"m1 = 0, в приращениях",
     [](StudyForm& f) { f.ForcedMass(true).EndTime(2).Enter(Control::Text1, 0.0); },
     StudyMethod::Increments, StudyEnding::Failed, "ошибка решения при T = 0,1"},
    // Vgo = 0: mg1 fails before any step.
    {"Vgo = 0", [](StudyForm& f) { f.ForcedMass(false).EndTime(2).Enter(Control::Text2, 0.0); },
     StudyMethod::RungeKutta, StudyEnding::Failed, "ошибка решения до первого шага"},
    // The burn-out test of the fuel rocket ends the forced mass of negative mass after a step.
    {"m1 < 0, в приращениях",
     [](StudyForm& f) { f.ForcedMass(false).EndTime(2).Enter(Control::Text1, -1000); },
     StudyMethod::Increments, StudyEnding::BurnedOut, "топливо выгорело при T = 0,1 с"},
    // The rocket with drag has no closed form.
    {"сопротивление", [](StudyForm& f) { f.form.SetChecked(Control::Check2, true); },
     StudyMethod::Increments, StudyEnding::NoExactSolution, "нет точного решения: учтено"},
    // Resonance: C = w²·m1.
    {"резонанс", [](StudyForm& f) { f.ForcedMass(true).EndTime(2).Enter(Control::Text36, 250); },
     StudyMethod::Euler, StudyEnding::NoExactSolution, "нет точного решения при T = 0,1: резонанс"},
};

TEST(StudyRuns, AFailingOrEarlyEndingRunIsShownAsSuch) {
  for (const EndingCase& c : kEndingCases) {
    StudyForm f;
    c.set(f);
    const StudyRun run = RunAlone(f.Read(2), c.method, 0);
    EXPECT_EQ(run.ending, c.ending) << c.what << ": " << qPrintable(run.note);
    EXPECT_TRUE(run.note.startsWith(QString::fromUtf8(c.note)))
        << c.what << ": " << qPrintable(run.note);
    EXPECT_FALSE(run.HasErrors()) << c.what;
  }
}

// With the start-up values the rocket burns nine tenths of its mass at 180 s, long before Tk =
// 2000 s: every method is run and compared up to there.
TEST(StudyRuns, TheRocketIsComparedUpToItsBurnOut) {
  StudyForm f;
  const StudyInputs in = f.Read(2);
  ASSERT_TRUE(in.burnOut);
  EXPECT_DOUBLE_EQ(*in.burnOut, 180);
  for (StudyMethod method : kStudyMethods) {
    const StudyRun run = RunAlone(in, method, 0);
    EXPECT_EQ(run.ending, StudyEnding::Completed) << qPrintable(run.note);
    EXPECT_EQ(run.steps, 1800) << qPrintable(StudyMethodName(method));
    ASSERT_FALSE(run.samples.Samples().empty());
    EXPECT_NEAR(run.samples.Samples().back().values[0], 180, 1e-9);
  }
  // An end time before the burn-out is kept.
  f.EndTime(100);
  EXPECT_FALSE(f.Read(2).burnOut);
}

// A long run keeps of its samples only those its curves need, from its first step to its end.
TEST(StudyRuns, ALongRunKeepsOnlyTheSamplesItsCurvesNeed) {
  StudyForm f;
  f.ForcedMass(true);                                               // Tk = 2000 s
  const StudyRun run = RunAlone(f.Read(3), StudyMethod::Euler, 2);  // h = 0,025 s
  ASSERT_GT(run.steps, 79000);
  const std::vector<RunSample>& kept = run.samples.Samples();
  EXPECT_LT(kept.size(), static_cast<std::size_t>(run.steps) / 4);
  // The run's samples are every second step's past 2^16 steps: the last is a step from the end.
  EXPECT_EQ(kept.front().step, 1);
  EXPECT_GE(kept.back().step, run.steps - 1);
  EXPECT_NEAR(kept.back().values[0], 2000, 2 * run.step);
}

// The study's runs are the buttons' runs: the same errors as the journal's row of the same click.
TEST(StudyRuns, ARunHasTheErrorsOfTheSameClickInTheJournal) {
  struct Case {
    const char* what;
    std::function<void(StudyForm&)> set;
    StudyMethod method;
    void (*click)(Form&);
  };
  const Case cases[] = {
      {"Эйлер, пружина",
       [](StudyForm& f) {
         f.ForcedMass(true).EndTime(20);
         f.form.Select(Control::Option23);
       },
       StudyMethod::Euler, SolveNumerically},
      {"в приращениях, пружина", [](StudyForm& f) { f.ForcedMass(true).EndTime(20); },
       StudyMethod::Increments, SolveInIncrements},
      {"в приращениях, ракета", [](StudyForm& f) { f.EndTime(100); }, StudyMethod::Increments,
       SolveInIncrements},
  };
  for (const Case& c : cases) {
    StudyForm f;
    c.set(f);
    const StudyRun run = RunAlone(f.Read(2), c.method, 0);

    Journal journal;
    JournalRecorder recorder(f.form, [&](RunRecord r) { journal.Add(std::move(r)); });
    f.form.SetJournal(&recorder);
    c.click(f.form);
    f.form.SetJournal(nullptr);
    ASSERT_EQ(journal.Rows().size(), 1u) << c.what;
    const RunRecord& row = journal.Rows().back();
    ASSERT_TRUE(row.HasErrors()) << c.what;
    EXPECT_EQ(run.steps, row.steps) << c.what;
    EXPECT_EQ(run.errors.maxErrorS, row.errors.maxErrorS) << c.what;
    EXPECT_EQ(run.errors.maxErrorV, row.errors.maxErrorV) << c.what;
  }
}

TEST(StudyRuns, InputThatTheButtonsRefuseIsRefused) {
  struct Case {
    const char* what;
    std::function<void(StudyForm&)> set;
    int halvings;
  };
  const Case cases[] = {
      {"m1 не число", [](StudyForm& f) { f.Enter(Control::Text1, "abc"); }, 6},
      {"шаг пустой", [](StudyForm& f) { f.Enter(Control::Text35, ""); }, 6},
      {"шаг 0", [](StudyForm& f) { f.Enter(Control::Text35, 0.0); }, 6},
      {"шаг < 0", [](StudyForm& f) { f.Enter(Control::Text35, -0.1); }, 6},
      {"Tk = 0", [](StudyForm& f) { f.EndTime(0); }, 6},
      // T(min) is read by "в приращениях" though not used; k by the rocket's sweep.
      {"T(min) не число", [](StudyForm& f) { f.Enter(Control::Text20, "x"); }, 6},
      {"k не число", [](StudyForm& f) { f.Enter(Control::Text31, "x"); }, 6},
      {"C не число, пружина", [](StudyForm& f) { f.ForcedMass(true).Enter(Control::Text36, "x"); },
       6},
      {"k = 1", [](StudyForm&) {}, 1},
      {"k = 13", [](StudyForm&) {}, 13},
  };
  for (const Case& c : cases) {
    StudyForm f;
    c.set(f);
    EXPECT_THROW(f.Read(c.halvings), Failure) << c.what;
  }
  StudyForm f;
  EXPECT_NO_THROW(f.Read(kFewestHalvings));
  EXPECT_NO_THROW(f.Read(kMostHalvings));
}

TEST(StudyRunner, RunsEveryMethodAtEveryStepOnWorkers) {
  StudyForm f;
  f.ForcedMass(true).EndTime(20);
  StudyRunner runner;
  ASSERT_TRUE(runner.Start(f.Read(3)));
  EXPECT_TRUE(runner.Running());
  EXPECT_FALSE(runner.Start(f.Read(3)));  // one study at a time
  const std::shared_ptr<const StudyResult> result = AwaitResult(runner);
  ASSERT_TRUE(result);
  EXPECT_FALSE(runner.Running());
  EXPECT_FALSE(result->cancelled);
  ASSERT_EQ(result->runs.size(), 9u);
  for (std::size_t i = 0; i < result->runs.size(); ++i) {
    const StudyRun& run = result->runs[i];
    EXPECT_EQ(run.method, kStudyMethods[i / 3]);
    EXPECT_EQ(run.halving, static_cast<int>(i % 3));
    EXPECT_EQ(run.ending, StudyEnding::Completed) << qPrintable(run.note);
    // The same as the run alone on this thread.
    const StudyRun alone = RunAlone(result->inputs, run.method, run.halving);
    EXPECT_EQ(run.errors.maxErrorS, alone.errors.maxErrorS);
  }
}

// With one worker the runs come back shortest first: each method's steps from the largest down,
// the longest run (Runge-Kutta at the smallest step) last. The study under way holds them as they
// come.
TEST(StudyRunner, OneWorkerHandsTheRunsBackShortestFirst) {
  StudyForm f;
  f.ForcedMass(true).EndTime(20);
  StudyRunner runner;
  runner.SetThreadCount(1);
  std::vector<std::pair<StudyMethod, int>> arrived;
  QObject::connect(&runner, &StudyRunner::RunFinished, [&] {
    ASSERT_NE(runner.Current(), nullptr);
    ASSERT_EQ(runner.Current()->runs.size(), arrived.size() + 1);
    const StudyRun& run = runner.Current()->runs.back();
    arrived.emplace_back(run.method, run.halving);
  });
  ASSERT_TRUE(runner.Start(f.Read(3)));
  const std::shared_ptr<const StudyResult> result = AwaitResult(runner);
  ASSERT_TRUE(result);
  EXPECT_EQ(runner.Current(), nullptr);
  ASSERT_EQ(arrived.size(), 9u);
  EXPECT_EQ(arrived[0], std::make_pair(StudyMethod::Euler, 0));
  EXPECT_EQ(arrived[1], std::make_pair(StudyMethod::Increments, 0));
  EXPECT_EQ(arrived.back(), std::make_pair(StudyMethod::RungeKutta, 2));
  for (StudyMethod method : kStudyMethods) {
    int next = 0;
    for (const auto& [m, halving] : arrived) {
      if (m == method) {
        EXPECT_EQ(halving, next++) << qPrintable(StudyMethodName(method));
      }
    }
  }
}

TEST(StudyRunner, CancelEndsEveryRunWithinAStep) {
  StudyForm f;
  f.ForcedMass(true).EndTime(1e5);  // hours of work were it not cancelled
  StudyRunner runner;
  ASSERT_TRUE(runner.Start(f.Read(kMostHalvings)));
  runner.Cancel();
  const std::shared_ptr<const StudyResult> result = AwaitResult(runner);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->cancelled);
  for (const StudyRun& run : result->runs) {
    EXPECT_EQ(run.ending, StudyEnding::Cancelled);
    EXPECT_EQ(run.note, QStringLiteral("отменен"));
    EXPECT_FALSE(run.HasErrors());
  }
  // The runner takes the next study.
  f.EndTime(1);
  ASSERT_TRUE(runner.Start(f.Read(2)));
  ASSERT_TRUE(AwaitResult(runner));
}

TEST(StudyRunner, ACancelledRunStopsAfterOneStep) {
  StudyForm f;
  f.EndTime(100);
  const StudyInputs in = f.Read(2);
  for (StudyMethod method : kStudyMethods) {
    const std::atomic<bool> cancel{true};
    std::atomic<std::int64_t> progress{0};
    const StudyRun run = RunStudyRun(in, method, 0, cancel, progress);
    EXPECT_EQ(run.ending, StudyEnding::Cancelled) << qPrintable(StudyMethodName(method));
    EXPECT_LE(run.steps, 2) << qPrintable(StudyMethodName(method));
    EXPECT_EQ(progress.load(), run.steps);
  }
}

}  // namespace
