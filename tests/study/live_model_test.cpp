// The live model's runs: the study's runs at one step, cancelled by a newer change, and the
// reading of its curves at a time.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "common/live_model_picture.h"
#include "motion/motion_clicks.h"
#include "study/live_curve.h"
#include "study/live_runner.h"
#include "study_problems.h"

namespace {

// The main window at start-up: the base every state is written over.
FormSnapshot StartUpBase() {
  const MemoryForm form(/*recordDrawing=*/false);
  return TakeSnapshot(form);
}

LiveModelState SpringState(double h, double Tk) {
  LiveModelState state;
  state.problem = LiveProblem::Spring;
  state.h = h;
  state.Tk = Tk;
  return state;
}

const LiveCurve& CurveOf(const LivePicture& picture, LiveMethod method) {
  for (const LiveCurve& curve : picture.curves) {
    if (curve.method == method) return curve;
  }
  ADD_FAILURE() << "no curve of " << qPrintable(LiveMethodName(method));
  return picture.curves.front();
}

// Waits for the runner's pictures until none has come for a while; every picture handed over.
std::vector<std::shared_ptr<const LivePicture>> AwaitPictures(LiveRunner& runner) {
  std::vector<std::shared_ptr<const LivePicture>> pictures;
  QObject::connect(&runner, &LiveRunner::Finished, &runner,
                   [&](std::shared_ptr<const LivePicture> p) { pictures.push_back(std::move(p)); });
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000 && (runner.Busy() || pictures.empty())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Anything still queued behind the last picture.
  QCoreApplication::processEvents();
  return pictures;
}

// The same values typed into the main window and run by the study and by the button: the live
// model's errors are theirs, bit for bit.
TEST(LiveModel, ErrorsAreThoseOfTheStudyAndOfTheSameClickInTheJournal) {
  struct Case {
    const char* what;
    LiveModelState state;
    LiveMethod method;
    StudyMethod study;
    void (*click)(Form&);
    Control methodOption;  // selected before the click
  };
  LiveModelState rocket;
  rocket.problem = LiveProblem::Rocket;
  rocket.h = 0.05;
  rocket.Tk = 100;  // before the burn-out: the button's run and the study's end alike
  rocket.m1 = 1200;
  const Case cases[] = {
      {"Эйлер, пружина", SpringState(0.05, 20), LiveMethod::Euler, StudyMethod::Euler,
       SolveNumerically, Control::Option23},
      {"Рунге-Кутта, пружина", SpringState(0.2, 20), LiveMethod::RungeKutta,
       StudyMethod::RungeKutta, SolveNumerically, Control::Option24},
      {"в приращениях, пружина", SpringState(0.05, 30), LiveMethod::Increments,
       StudyMethod::Increments, SolveInIncrements, Control::Option24},
      {"в приращениях, ракета", rocket, LiveMethod::Increments, StudyMethod::Increments,
       SolveInIncrements, Control::Option24},
  };
  for (const Case& c : cases) {
    const std::atomic<bool> cancel{false};
    const LivePicture picture = RunLivePicture(c.state, StartUpBase(), cancel);
    ASSERT_FALSE(picture.refused) << c.what << ": " << qPrintable(picture.note);
    const LiveCurve& live = CurveOf(picture, c.method);

    StudyForm f;
    WriteLiveState(c.state, f.form);
    f.form.Select(c.methodOption);
    const StudyRun study = RunAlone(f.Read(2), c.study, 0);
    ASSERT_TRUE(study.HasErrors()) << c.what << ": " << qPrintable(study.note);
    EXPECT_EQ(live.steps, study.steps) << c.what;
    EXPECT_EQ(live.maxErrorS, study.errors.maxErrorS) << c.what;
    EXPECT_EQ(live.maxErrorV, study.errors.maxErrorV) << c.what;

    const RunRecord row = JournalRowOfClick(f, c.click);
    ASSERT_TRUE(row.HasErrors()) << c.what;
    EXPECT_EQ(live.steps, row.steps) << c.what;
    EXPECT_EQ(live.maxErrorS, row.errors.maxErrorS) << c.what;
    EXPECT_EQ(live.maxErrorV, row.errors.maxErrorV) << c.what;
    // The last state the curve keeps is the run's last step, as the main window shows it.
    EXPECT_EQ(FormatNumber(live.samples.back().S), f.form.Text(Control::Text33)) << c.what;
  }
}

// The curves begin at the start state and end where the runs end; the closed form is that of
// "аналитически" (values worked by hand for C = 1000 N/m, w = 0,5 rad/s: S(1) = 0,449707008 m,
// V(1) = 0,802344287 m/s), and the error is S − S точн at every sample.
TEST(LiveModel, CurvesRunFromTheStartToTheEndAgainstTheClosedForm) {
  const std::atomic<bool> cancel{false};
  const LivePicture picture = RunLivePicture(SpringState(0.05, 20), StartUpBase(), cancel);
  ASSERT_EQ(picture.curves.size(), kLiveMethodCount);
  EXPECT_EQ(picture.endTime, 20);
  EXPECT_TRUE(picture.note.isEmpty()) << qPrintable(picture.note);
  for (const LiveCurve& curve : picture.curves) {
    const QString name = LiveMethodName(curve.method);
    ASSERT_GE(curve.samples.size(), 2u) << qPrintable(name);
    EXPECT_EQ(curve.samples.front().T, 0) << qPrintable(name);
    EXPECT_EQ(curve.samples.front().S, 0) << qPrintable(name);
    EXPECT_NEAR(curve.samples.back().T, 20, 1e-9) << qPrintable(name);
    EXPECT_TRUE(curve.ending.isEmpty()) << qPrintable(name) << ": " << qPrintable(curve.ending);
  }
  const LiveCurve& exact = CurveOf(picture, LiveMethod::Exact);
  const LiveSample atOne = SampleAt(exact, 1);
  EXPECT_NEAR(atOne.S, 0.449707008, 1e-9);
  EXPECT_NEAR(atOne.V, 0.802344287, 1e-9);
  // Runge-Kutta at T = 1 after ten steps of 0,1 is 0,449706289 m (its worked value); at 0,05 it
  // is nearer still, and its error is that distance.
  const LiveCurve& rk = CurveOf(picture, LiveMethod::RungeKutta);
  const LiveSample rkAtOne = rk.samples[20];
  EXPECT_NEAR(rkAtOne.T, 1, 1e-12);
  EXPECT_NEAR(rkAtOne.error, rkAtOne.S - 0.449707008, 1e-9);
  EXPECT_LT(std::fabs(rkAtOne.error), 1e-7);
  // E = m1·V²/2 + C·S²/2.
  EXPECT_DOUBLE_EQ(rkAtOne.energy,
                   1000 * rkAtOne.V * rkAtOne.V / 2 + 1000 * rkAtOne.S * rkAtOne.S / 2);
}

// Endings as the journal says them: Euler at h = 0,1 over 100 s "расходится"; the rocket burns
// out at 180 s, before Tk = 2000 s, and every run ends there.
TEST(LiveModel, EndingsAreSaidAsTheJournalSaysThem) {
  const std::atomic<bool> cancel{false};
  const LivePicture spring = RunLivePicture(SpringState(0.1, 100), StartUpBase(), cancel);
  EXPECT_EQ(CurveOf(spring, LiveMethod::Euler).ending, QStringLiteral("расходится"));
  EXPECT_TRUE(CurveOf(spring, LiveMethod::Euler).diverges);
  EXPECT_FALSE(CurveOf(spring, LiveMethod::RungeKutta).diverges);

  LiveModelState rocket;
  rocket.problem = LiveProblem::Rocket;
  rocket.h = 0.1;
  rocket.Tk = 2000;
  const LivePicture burnOut = RunLivePicture(rocket, StartUpBase(), cancel);
  EXPECT_EQ(burnOut.note, QStringLiteral("топливо выгорело при T = 180 с"));
  EXPECT_DOUBLE_EQ(burnOut.endTime, 180);
  for (const LiveCurve& curve : burnOut.curves) {
    EXPECT_NEAR(curve.samples.back().T, 180, 1e-9) << qPrintable(LiveMethodName(curve.method));
  }

  // Resonance: C = w²·m1 has no closed form; the methods still run.
  LiveModelState resonance = SpringState(0.05, 10);
  resonance.C = 250;
  const LivePicture noExact = RunLivePicture(resonance, StartUpBase(), cancel);
  EXPECT_TRUE(CurveOf(noExact, LiveMethod::Exact).ending.contains(QStringLiteral("резонанс")))
      << qPrintable(CurveOf(noExact, LiveMethod::Exact).ending);
  EXPECT_NEAR(CurveOf(noExact, LiveMethod::Euler).samples.back().T, 10, 1e-9);
  EXPECT_TRUE(std::isnan(CurveOf(noExact, LiveMethod::Euler).samples.back().error));
}

TEST(LiveModel, RefusesWhatTheButtonsRefuseAndRunsTooLongToWaitFor) {
  struct Case {
    const char* what;
    std::function<void(LiveModelState&, MemoryForm&)> set;
    const char* note;  // the start of the note
  };
  const Case cases[] = {
      {"поле главного окна не число",
       [](LiveModelState&, MemoryForm& form) { form.SetText(Control::Text9, QStringLiteral("x")); },
       "Введите правильно данные"},
      {"h = 0", [](LiveModelState& s, MemoryForm&) { s.h = 0; }, "Введите правильно данные"},
      {"2·10⁷ шагов",
       [](LiveModelState& s, MemoryForm&) {
         s.h = 1e-4;
         s.Tk = 2000;
       },
       "Tk / h = 20000000 шагов, а живая модель делает не больше 10000000"},
  };
  for (const Case& c : cases) {
    LiveModelState state = SpringState(0.05, 20);
    MemoryForm base(/*recordDrawing=*/false);
    c.set(state, base);
    const std::atomic<bool> cancel{false};
    const LivePicture picture = RunLivePicture(state, TakeSnapshot(base), cancel);
    EXPECT_TRUE(picture.refused) << c.what;
    EXPECT_TRUE(picture.curves.empty()) << c.what;
    EXPECT_TRUE(picture.note.startsWith(QString::fromUtf8(c.note)))
        << c.what << ": " << qPrintable(picture.note);
  }
}

// A change made during a long run cancels it: only the newer values' picture is handed over,
// and it is the same as the newer values' runs alone.
TEST(LiveRunner, ANewerChangeLeavesNoStaleCurve) {
  LiveRunner runner;
  runner.SetBase(StartUpBase());
  const LiveModelState slow = SpringState(1e-4, 100);  // 10⁶ steps a method
  const LiveModelState quick = SpringState(0.05, 20);
  runner.Request(slow);
  EXPECT_TRUE(runner.Busy());
  const std::uint64_t newest = runner.Request(quick);
  const auto pictures = AwaitPictures(runner);
  ASSERT_EQ(pictures.size(), 1u);
  const LivePicture& shown = *pictures.front();
  EXPECT_EQ(shown.generation, newest);
  EXPECT_EQ(shown.state, quick);
  EXPECT_FALSE(runner.Busy());

  const std::atomic<bool> cancel{false};
  const LivePicture alone = RunLivePicture(quick, StartUpBase(), cancel);
  ASSERT_EQ(shown.curves.size(), alone.curves.size());
  for (std::size_t i = 0; i < alone.curves.size(); ++i) {
    EXPECT_EQ(shown.curves[i].method, alone.curves[i].method);
    EXPECT_EQ(shown.curves[i].samples.size(), alone.curves[i].samples.size());
    EXPECT_EQ(shown.curves[i].samples.back().S, alone.curves[i].samples.back().S);
    EXPECT_EQ(shown.curves[i].maxErrorS, alone.curves[i].maxErrorS);
  }
}

// Many changes in a row, as a dragged slider makes them: the runner never holds more than the
// runs under way and the newest change, and ends with the last one.
TEST(LiveRunner, ADraggedSliderEndsWithItsLastPosition) {
  LiveRunner runner;
  runner.SetBase(StartUpBase());
  std::uint64_t last = 0;
  for (int i = 1; i <= 200; ++i) last = runner.Request(SpringState(0.001 * i, 20));
  const auto pictures = AwaitPictures(runner);
  ASSERT_FALSE(pictures.empty());
  EXPECT_LE(pictures.size(), 2u);  // the first change's, if it ended before the next, and the last
  EXPECT_EQ(pictures.back()->generation, last);
  EXPECT_EQ(pictures.back()->state.h, 0.2);
}

// A cursor at a sample's time gives the sample itself; between two, the straight line between
// them; before the first and after the last, the ends.
TEST(LiveModel, TheStateAtATimeIsThatOfTheSamples) {
  LiveCurve curve;
  curve.samples = {{0, 0, 2, 0, 10}, {1, 2, 4, -1, 20}, {3, 10, 0, 3, 30}};
  struct Case {
    double T;
    LiveSample expected;
  };
  const Case cases[] = {
      {-1, {0, 0, 2, 0, 10}},       {0, {0, 0, 2, 0, 10}},  {0.25, {0.25, 0.5, 2.5, -0.25, 12.5}},
      {0.5, {0.5, 1, 3, -0.5, 15}}, {1, {1, 2, 4, -1, 20}}, {1.5, {1.5, 4, 3, 0, 22.5}},
      {3, {3, 10, 0, 3, 30}},       {7, {3, 10, 0, 3, 30}},
  };
  for (const Case& c : cases) {
    const LiveSample at = SampleAt(curve, c.T);
    EXPECT_DOUBLE_EQ(at.T, c.expected.T) << "T = " << c.T;
    EXPECT_DOUBLE_EQ(at.S, c.expected.S) << "T = " << c.T;
    EXPECT_DOUBLE_EQ(at.V, c.expected.V) << "T = " << c.T;
    EXPECT_DOUBLE_EQ(at.error, c.expected.error) << "T = " << c.T;
    EXPECT_DOUBLE_EQ(at.energy, c.expected.energy) << "T = " << c.T;
  }
  // A real run's samples: at each sample's time exactly the sample, at 10⁶ steps too, where the
  // curve keeps a spread of them.
  for (const auto& [h, Tk] : {std::pair{0.05, 20.0}, std::pair{1e-4, 100.0}}) {
    const std::atomic<bool> cancel{false};
    const LivePicture picture = RunLivePicture(SpringState(h, Tk), StartUpBase(), cancel);
    ASSERT_EQ(picture.curves.size(), kLiveMethodCount) << qPrintable(picture.note);
    for (const LiveCurve& run : picture.curves) {
      ASSERT_LE(run.samples.size(), kLiveSamplesPerCurve);
      for (const LiveSample& sample : run.samples) {
        const LiveSample at = SampleAt(run, sample.T);
        ASSERT_EQ(at.S, sample.S) << qPrintable(LiveMethodName(run.method)) << " T = " << sample.T;
        ASSERT_EQ(at.V, sample.V) << qPrintable(LiveMethodName(run.method)) << " T = " << sample.T;
      }
    }
  }
}

}  // namespace
