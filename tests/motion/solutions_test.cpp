// The three solutions without the window, against worked values of the start-up problem.
#include <gtest/gtest.h>

#include "motion/analytic_solution.h"
#include "motion/increment_solution.h"
#include "motion/numerical_solution.h"
#include "motion/time_grid.h"
#include "recorded_run.h"
#include "start_up_problem.h"
#include "worked_values.h"

namespace {

using Samples = std::vector<MotionSample>;

// The fixed grid of the start-up step, 0.1 s.
constexpr std::int16_t kTenASecond = 10;

// The closed-form and increment runs of the problem on the start-up grid, to its Tk.
RecordedRun AnalyticRun(const MotionProblem& problem) {
  // The recorder gets no step limit here, so the run can end only by itself: at the last step of
  // the grid, at burn-out or by a failure.
  RecordedRun run(problem);
  RunAnalyticSolution(problem, kTenASecond, StepCount(kTenASecond, problem.Tk), run);
  return run;
}
RecordedRun IncrementRun(const MotionProblem& problem) {
  RecordedRun run(problem);
  RunIncrementSolution(problem, kTenASecond, StepCount(kTenASecond, problem.Tk), run);
  return run;
}
// The solver is not handed the method: it learns it from the selections of the recorder. It gets
// no step count either, as it adds up problem.step until Tk, so maxSteps is what ends a run whose
// time does not advance.
RecordedRun NumericalRun(const MotionProblem& problem, NumericalMethod method,
                         std::int64_t maxSteps) {
  RecordedRun run(problem, method, maxSteps);
  RunNumericalSolution(problem, run);
  return run;
}

// A worked state: the time and the printed S (null where none is given), V and F.
struct Worked {
  double T;
  const char* S;
  const char* V;
  const char* F;
};

void ExpectSample(const MotionSample& sample, const Worked& worked, const std::string& what) {
  // Allows four units in the last place. A time added up from ten steps of 0.1 is
  // 0.9999999999999999 and still matches a worked T of 1.
  EXPECT_DOUBLE_EQ(sample.T.Value(), worked.T) << what;
  if (worked.S) ExpectPrinted(sample.S, worked.S, what + ", S");
  ExpectPrinted(sample.V, worked.V, what + ", V");
  ExpectPrinted(sample.F, worked.F, what + ", F");
}

TEST(AnalyticSolution, WorkedValues) {
  struct Case {
    const char* name;
    EquationKind equation;
    bool spring;
    double T;
    Worked worked;
  };
  // With a force of 1000·cos(0.5·T) N on 1000 kg, V at 1 s is 2·sin(0.5) = 0.958851 and F is
  // 1000·cos(0.5) = 877.58. On the spring F is the net force, with C·S taken off: 877.5826 −
  // 1000·0.449707 = 427.8756. It may turn negative, as it does at 2 s.
  const Case cases[] = {
      {"forced mass",
       EquationKind::ForcedMass,
       false,
       1,
       {1, "0.489669752", "0.958851077", "877.582562"}},
      {"on a spring",
       EquationKind::ForcedMass,
       true,
       1,
       {1, "0.449707008", "0.802344287", "427.875554"}},
      {"on a spring",
       EquationKind::ForcedMass,
       true,
       2,
       {2, "1.27526552", "0.651415913", "-734.963217"}},
  };
  for (const Case& c : cases) {
    const MotionProblem problem = StartUpProblem(c.equation, c.spring, 2000);
    const MotionSample sample = ComputeAnalyticSample(problem, c.equation, c.spring, c.T);
    ExpectSample(sample, c.worked, std::string(c.name) + " at T = " + std::to_string(c.T));
    // The closed form gives F for the very instant T, so its marker shares the abscissa of S and
    // V, unlike the increment solution's.
    EXPECT_EQ(sample.TF, sample.T);
  }
}

TEST(AnalyticSolution, RocketWithAStartSpeedAddsItToSpeedAndDistance) {
  MotionProblem still = StartUpProblem(EquationKind::Rocket, false, 2000);
  MotionProblem moving = still;
  moving.Vn = 10;
  // All three times lie before burn-out at 180 s. The start speed adds 10 to V and 10·T to S, for
  // example 1000 to S at T = 100.
  for (double T : {0.1, 1.0, 100.0}) {
    const MotionSample a = ComputeAnalyticSample(still, EquationKind::Rocket, false, T);
    const MotionSample b = ComputeAnalyticSample(moving, EquationKind::Rocket, false, T);
    EXPECT_DOUBLE_EQ(b.V.Value(), 10 + a.V.Value()) << T;
    EXPECT_DOUBLE_EQ(b.S.Value(), 10 * T + a.S.Value()) << T;
  }
}

TEST(AnalyticSolution, RocketRunEndsAtBurnOut) {
  // Tk = 2000 would allow 20000 steps. The run stops after 1800, at 180 s, so it is the burn-out
  // that ends it and not the range.
  const RecordedRun rocket = AnalyticRun(StartUpProblem(EquationKind::Rocket, false, 2000));
  ASSERT_EQ(rocket.samples.size(), 1800u);
  EXPECT_EQ(rocket.ends, std::vector<RunEnd>{RunEnd::BurnOut});
  EXPECT_EQ(rocket.yields, 1800) << "the last step yields too";
  // The closed-form rocket of the time sweep, whose worked values stand with it.
  ExpectPrinted(rocket.samples.back().T, "180", "last step");
  // At 5 kg/s, 900 of the 1000 kg are gone after 180 s, and V = (1000 / 5)·ln(1000 / 100) = 200·ln
  // 10 = 460.517.
  ExpectPrinted(rocket.samples.back().V, "460.517018", "last step");
  // The forced mass has no burn-out and runs to Tk.
  const RecordedRun forced = AnalyticRun(StartUpProblem(EquationKind::ForcedMass, true, 200));
  EXPECT_EQ(forced.samples.size(), 2000u);
  EXPECT_EQ(forced.ends, std::vector<RunEnd>{RunEnd::EndOfRange});
}

TEST(AnalyticSolution, FailuresOfTheClosedForms) {
  struct Case {
    const char* name;
    EquationKind equation;
    bool spring;
    // A plain function pointer is enough because the lambdas below capture nothing. Each spoils
    // one value of an otherwise valid start-up problem, so the failure can be put down to that
    // value.
    void (*change)(MotionProblem&);
  };
  const Case cases[] = {
      {"resonance C = w²·m1", EquationKind::ForcedMass, true, [](MotionProblem& p) { p.C = 250; }},
      {"no spring stiffness", EquationKind::ForcedMass, true, [](MotionProblem& p) { p.C = 0; }},
      {"negative stiffness", EquationKind::ForcedMass, true, [](MotionProblem& p) { p.C = -1; }},
      {"no frequency", EquationKind::ForcedMass, false, [](MotionProblem& p) { p.w = 0; }},
      {"no mass, rocket", EquationKind::Rocket, false, [](MotionProblem& p) { p.m1 = 0; }},
      {"no mass, forced", EquationKind::ForcedMass, false, [](MotionProblem& p) { p.m1 = 0; }},
      // One coarse step carries the burned mass past m1: ln of a number <= 0.
      {"burned past m1", EquationKind::Rocket, false, [](MotionProblem& p) { p.m1 = 0.4; }},
  };
  for (const Case& c : cases) {
    MotionProblem problem = StartUpProblem(c.equation, c.spring, 2000);
    c.change(problem);
    // By T = 0.1 the rocket has burned 5·0.1 = 0.5 kg, more than the 0.4 kg of the last case. At C
    // = 250 the spring's own frequency √(250 / 1000) = 0.5 equals that of the force.
    EXPECT_THROW(ComputeAnalyticSample(problem, c.equation, c.spring, 0.1), ArithmeticFailure)
        << c.name;
  }
}

// A failure must reach both sides: the exception goes on to the caller, and the observer gets
// exactly one End with Failed. A solution that let the exception through without calling End would
// leave its observer with a run that never finished.
TEST(SolutionRuns, AFailureEndsTheRunAndTellsTheObserver) {
  MotionProblem resonance = StartUpProblem(EquationKind::ForcedMass, true, 1);
  resonance.C = 250;  // w²·m1
  RecordedRun analytic(resonance);
  EXPECT_THROW(RunAnalyticSolution(resonance, kTenASecond, 10, analytic), ArithmeticFailure);
  EXPECT_EQ(analytic.ends, std::vector<RunEnd>{RunEnd::Failed});
  // The failing step must not hand over a half-computed sample.
  EXPECT_TRUE(analytic.samples.empty());

  MotionProblem noMass = StartUpProblem(EquationKind::ForcedMass, false, 1);
  noMass.m1 = 0;
  RecordedRun numerical(noMass);
  EXPECT_THROW(RunNumericalSolution(noMass, numerical), ArithmeticFailure);
  EXPECT_EQ(numerical.ends, std::vector<RunEnd>{RunEnd::Failed});
  RecordedRun increments(noMass);
  EXPECT_THROW(RunIncrementSolution(noMass, kTenASecond, 10, increments), ArithmeticFailure);
  EXPECT_EQ(increments.ends, std::vector<RunEnd>{RunEnd::Failed});
}

TEST(NumericalSolution, WorkedValuesAfterStepsOneAndTen) {
  struct Case {
    const char* name;
    EquationKind equation;
    bool spring;
    NumericalMethod method;
    Worked step1;
    Worked step10;
  };
  // Euler moves S with the speed at the start of the step, so S is still 0 after step 1 while V is
  // already 0.1. F is taken from the state after the step: on the spring with Runge-Kutta,
  // 998.750260 − 1000·0.00499479172 = 993.755469.
  const Case cases[] = {
      {"rocket, Euler",
       EquationKind::Rocket,
       false,
       NumericalMethod::Euler,
       {0.1, "0", "0.1", "1000"},
       {1, "0.450601354", "1.00225715", "1000"}},
      {"rocket, Runge-Kutta",
       EquationKind::Rocket,
       false,
       NumericalMethod::RungeKutta,
       {0.1, "0.00500083354", "0.100025008", "1000"},
       {1, "0.500835423", "1.00250836", "1000"}},
      {"forced mass, Euler",
       EquationKind::ForcedMass,
       false,
       NumericalMethod::Euler,
       {0.1, "0", "0.1", "998.750260"},
       {1, "0.443294562", "0.964772180", "877.582562"}},
      {"forced mass, Runge-Kutta",
       EquationKind::ForcedMass,
       false,
       NumericalMethod::RungeKutta,
       {0.1, "0.00499895839", "0.0999583388", "998.750260"},
       {1, "0.489669749", "0.958851079", "877.582562"}},
      {"on a spring, Euler",
       EquationKind::ForcedMass,
       true,
       NumericalMethod::Euler,
       {0.1, "0", "0.1", "998.750260"},
       {1, "0.422587626", "0.848163400", "454.994936"}},
      {"on a spring, Runge-Kutta",
       EquationKind::ForcedMass,
       true,
       NumericalMethod::RungeKutta,
       {0.1, "0.00499479172", "0.0997916981", "993.755469"},
       {1, "0.449706289", "0.802343879", "427.876273"}},
  };
  for (const Case& c : cases) {
    const Samples samples =
        NumericalRun(StartUpProblem(c.equation, c.spring, 1), c.method, 100).samples;
    // Ten samples and not eleven, although the summed time falls just short of Tk = 1: rounding
    // must not add a step. The check also guards the reads of samples[9] below.
    ASSERT_EQ(samples.size(), 10u) << c.name;
    ExpectSample(samples[0], c.step1, std::string(c.name) + ", step 1");
    ExpectSample(samples[9], c.step10, std::string(c.name) + ", step 10");
    // Ten additions of 0.1 end just below 1.
    EXPECT_LT(samples[9].T.Value(), 1.0);
    EXPECT_EQ(samples[9].TF, samples[9].T);
  }
}

TEST(NumericalSolution, AccumulatedSteppingMakesAtLeastOneStepAndNoneBeyondTk) {
  struct Case {
    double step;
    double Tk;
    std::size_t steps;
  };
  // With a step of 0.3 the third step reaches only about 0.9, so a fourth is needed for Tk = 1.
  // Steps of 0.25 add up to 1 without rounding. With Tk at or below 0 the first step is still
  // made, since the end is tested after a step.
  const Case cases[] = {
      {0.1, 2000, 20000}, {0.3, 1, 4}, {0.1, 0, 1}, {0.1, -5, 1}, {0.25, 1, 4},
  };
  for (const Case& c : cases) {
    MotionProblem problem = StartUpProblem(EquationKind::ForcedMass, false, c.Tk);
    problem.step = c.step;
    // The limit is far above the 20000 steps of the longest case, so the recorder's stop plays no
    // part here.
    const RecordedRun run = NumericalRun(problem, NumericalMethod::Euler, 1'000'000);
    EXPECT_EQ(run.samples.size(), c.steps) << "step " << c.step << ", Tk " << c.Tk;
    EXPECT_EQ(run.ends, std::vector<RunEnd>{RunEnd::EndOfRange});
    // No yield after the step that reaches Tk.
    EXPECT_EQ(run.yields, static_cast<long long>(c.steps) - 1);
  }
  // A step of 0 never reaches Tk: the run is bounded only by the caller's stop.
  MotionProblem still = StartUpProblem(EquationKind::ForcedMass, false, 1);
  still.step = 0;
  const RecordedRun run = NumericalRun(still, NumericalMethod::RungeKutta, 5);
  ASSERT_EQ(run.samples.size(), 5u);
  EXPECT_EQ(run.samples.back().T.Value(), 0.0);
  EXPECT_EQ(run.ends, std::vector<RunEnd>{RunEnd::Stopped});
}

TEST(NumericalSolution, SpringStiffnessCountsOnlyWhileTheSpringActs) {
  const MotionProblem off = StartUpProblem(EquationKind::ForcedMass, false, 1);
  // S = 0.5 and V = 1. The derivative of S is V itself, and that of V is force over mass.
  const StateVector Y = {Real(0.5), Real(1)};
  const StateVector DY = ComputeDerivatives(off, EquationKind::ForcedMass, Y, 0);
  EXPECT_EQ(DY[0].Value(), 1.0);
  EXPECT_EQ(DY[1].Value(), 1.0);  // 1000 N / 1000 kg, no −C·S
  MotionProblem on = off;
  on.spring = true;
  // (1000 − 1000·0.5) / 1000 = 0.5. The stiffness was in the problem all along, and only the flag
  // brings it in.
  EXPECT_EQ(ComputeDerivatives(on, EquationKind::ForcedMass, Y, 0)[1].Value(), 0.5);
}

TEST(NumericalSolution, RocketPassingItsFullBurnIsADivisionByZero) {
  // m1 − mg1·Ts is exactly 0 at the stage time 200 s.
  MotionProblem problem = StartUpProblem(EquationKind::Rocket, false, 1);
  NumericalState state{Real(200), {Real(0), Real(0)}};
  // Euler takes its derivative at the start of the step, where the mass is 1000 − 5·200 = 0.
  EXPECT_THROW(AdvanceNumericalState(state, problem, EquationKind::Rocket, NumericalMethod::Euler),
               ArithmeticFailure);
  state.T = 199;
  // The first stage, at 199 s, still has 1000 − 5·199 = 5 kg and passes, so the failure comes from
  // the midpoint 199 + 2 / 2 = 200.
  problem.step = 2;  // the Runge-Kutta midpoint lands on 200 s
  EXPECT_THROW(
      AdvanceNumericalState(state, problem, EquationKind::Rocket, NumericalMethod::RungeKutta),
      ArithmeticFailure);
}

TEST(IncrementSolution, WorkedValuesOfTheFirstTwoSteps) {
  struct Case {
    const char* name;
    bool spring;
    Worked step1;
    Worked step2;
  };
  // With the spring off, the force is taken at mid-step: 1000·cos(0.5·0.05) = 999.6875. Over 0.1 s
  // it gives V = 999.6875·0.1 / 1000 = 0.09996875, and S grows by the mean speed times the step,
  // 0.09996875 / 2·0.1 = 0.0049984375.
  const Case cases[] = {
      {"spring off",
       false,
       {0.1, "0.0049984375", "0.09996875", "999.6875"},
       {0.2, "0.019981256", "0.19968763", "997.18881"}},
      {"spring on",
       true,
       {0.1, "0.0049735697", "0.099471394", "994.71394"},
       {0.2, nullptr, "0.19819928", "987.27885"}},
  };
  for (const Case& c : cases) {
    const Samples samples =
        IncrementRun(StartUpProblem(EquationKind::ForcedMass, c.spring, 0.2)).samples;
    ASSERT_EQ(samples.size(), 2u) << c.name;
    ExpectSample(samples[0], c.step1, std::string(c.name) + ", step 1");
    ExpectSample(samples[1], c.step2, std::string(c.name) + ", step 2");
    // The force is drawn at the middle of its step.
    EXPECT_DOUBLE_EQ(samples[0].TF.Value(), 0.05);
    EXPECT_DOUBLE_EQ(samples[1].TF.Value(), 0.15);
  }
}

TEST(IncrementSolution, MomentumBalanceHoldsWithAndWithoutTheSpring) {
  for (bool spring : {false, true}) {
    const MotionProblem problem = StartUpProblem(EquationKind::ForcedMass, spring, 20);
    // One state is carried through all 200 steps, so the steps must be taken in order from 1, each
    // starting from the speed the one before left.
    IncrementState state = InitialIncrementState(problem);
    for (std::int64_t i = 1; i <= 200; ++i) {
      // Copied before the call below, which moves the state on to the end of the step. Read
      // afterwards, it would give a speed change of 0.
      const Real V1 = state.V1;
      const MotionSample sample = ComputeIncrementSample(problem, spring, i, 10, state);
      // m1·dV = F·P0
      EXPECT_NEAR((1000 * (sample.V - V1)).Value(), (sample.F * 0.1).Value(), 1e-9)
          << "step " << i << (spring ? ", spring" : "");
    }
  }
}

TEST(IncrementSolution, NoMassFailsInTheFirstStep) {
  // The spring is tried both ways because its stiffness must not make up for a missing mass.
  for (bool spring : {false, true}) {
    MotionProblem problem = StartUpProblem(EquationKind::ForcedMass, spring, 1);
    problem.m1 = 0;
    IncrementState state = InitialIncrementState(problem);
    EXPECT_THROW(ComputeIncrementSample(problem, spring, 1, 10, state), ArithmeticFailure);
  }
}

}  // namespace
