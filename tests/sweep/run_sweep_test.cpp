// "Построить график от" on a Form without a window.
#include "sweep/run_sweep.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "printed_value.h"
#include "sweep/rocket_at_time.h"

namespace {

using Operation = RecordingCanvas::Operation;
using Call = RecordingCanvas::Call;

class RunSweepTest : public ::testing::Test {
 public:
  RunSweepTest() { Restart(); }
  // A window just opened: start-up texts and selections, e stored.
  void Restart() {
    form_ = MemoryForm();
    form_.Values().e = kStoredE;
  }

  void Enter(Control box, const char* text) { form_.SetText(box, QString::fromUtf8(text)); }
  QString Shown(Control box) const { return form_.Text(box); }
  double Number(Control box) const { return ReadNumber(form_.Text(box)); }
  std::vector<QString> Messages() const { return form_.Messages(); }
  long long Steps() const { return form_.YieldCount(); }

  std::vector<Call> Drawn(Operation operation, PackedColour colour) {
    std::vector<Call> found;
    for (const Call& call : form_.Picture2().Calls()) {
      if (call.operation == operation && call.colour == colour) found.push_back(call);
    }
    return found;
  }
  std::vector<Call> Points(PackedColour colour) { return Drawn(Operation::Point, colour); }

  // The input boxes hold the values read at the start, written anew.
  void ExpectInputsRestored() {
    EXPECT_EQ(Shown(Control::Text1), "1000");
    EXPECT_EQ(Shown(Control::Text2), "200");
    EXPECT_EQ(Shown(Control::Text3), "310");
    EXPECT_EQ(Shown(Control::Text4), "320");
  }

  MemoryForm form_;
};

// The start-up selections but "t": the fuel rocket, one increment of 0.1 s after another.
TEST_F(RunSweepTest, TimeSweepInIncrementsBurnsOutAfter1801Steps) {
  form_.Select(Control::Option17);
  RunSweep(form_);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Steps(), 1801);
  EXPECT_NEAR(form_.Values().Tsum, 180.1, 1e-9);
  EXPECT_EQ(form_.Values().m1, 100);  // the mass the last step started with
  EXPECT_EQ(Shown(Control::Text5), "5");
  EXPECT_EQ(Shown(Control::Text7), "0,1");
  EXPECT_EQ(Shown(Control::Text32), FormatNumber(form_.Values().Tsum));
  EXPECT_EQ(Shown(Control::Text33), FormatNumber(form_.Values().Ssum));
  EXPECT_EQ(Shown(Control::Text39), FormatNumber(form_.Values().V2));
  ExpectInputsRestored();

  // Speed and force every step; the distance until it reaches 20 units of 1000 m.
  const std::vector<Call> red = Points(colours::kRed);
  ASSERT_EQ(red.size(), 1801u);
  EXPECT_EQ(Points(colours::kGreen).size(), 1801u);
  const std::vector<Call> blue = Points(colours::kBlue);
  ASSERT_LT(blue.size(), 1801u);
  EXPECT_LT(blue.back().y, 20);
  EXPECT_FLOAT_EQ(red.back().x, form_.Values().Tsum / 10);
  EXPECT_FLOAT_EQ(red.back().y, form_.Values().V2 / 100);
  // The increments follow the closed form closely, to a few cm/s after 180.1 s.
  RocketAtTimeInputs rocket;
  rocket.m1_0 = 1000;
  rocket.Vgo = 200;
  rocket.mg1 = 5;
  EXPECT_NEAR(form_.Values().V2, ComputeRocketAtTime(rocket, 180.1).V.Value(), 0.05);
  for (const Call& green : Points(colours::kGreen)) ASSERT_NEAR(green.y, 10, 0.01);
  EXPECT_TRUE(Drawn(Operation::Point, colours::kNearBlack).empty());
}

TEST_F(RunSweepTest, TimeSweepInIncrementsMakesTheStepsOfItsRange) {
  struct Case {
    const char* name;
    Control given;
    bool fuelLess;
    const char* Vn;
    const char* Vk;
    long long steps;
  };
  const Case cases[] = {
      {"t given, Tk 0,2", Control::Option17, false, "0", "0,2", 2},
      // N = 2 and L = 2: 2.5 and 1.5 both round to 2, one step more.
      {"t given, N and L equal", Control::Option17, false, "0", "0,25", 3},
      {"t given, 7.5 and 6.5", Control::Option17, false, "0", "0,75", 7},
      {"t given, Tk 0", Control::Option17, false, "0", "0", 0},
      {"speeds given, 0 to 0,3", Control::Option16, false, "0", "0,3", 3},
      {"speeds given, Vk below Vn", Control::Option16, false, "0,5", "0,3", 0},
      // Every step that would reach Vgo = 200 is skipped: 199,5 to 199,9 and 200 is not made.
      {"fuel-less up to Vgo", Control::Option16, true, "199,5", "201", 4},
  };
  for (const Case& c : cases) {
    Restart();
    form_.Select(c.given);
    if (c.fuelLess) form_.Select(Control::Option2);
    Enter(Control::Text41, c.Vn);
    Enter(Control::Text42, c.Vk);
    RunSweep(form_);
    EXPECT_EQ(Steps(), c.steps) << c.name;
    EXPECT_EQ(Points(colours::kRed).size(), static_cast<std::size_t>(c.steps)) << c.name;
    EXPECT_TRUE(Messages().empty()) << c.name;
    ExpectInputsRestored();
  }
  // The last step of the fuel-less rocket ends just below its exhaust speed.
  EXPECT_EQ(Shown(Control::Text39), "199,9");
}

TEST_F(RunSweepTest, SpeedsGivenStepsRunFromVnInSteps) {
  Enter(Control::Text41, "5");
  Enter(Control::Text42, "5,3");
  std::vector<QString> starts, ends, times;
  form_.onYield = [&](long long) {
    starts.push_back(Shown(Control::Text3));
    ends.push_back(Shown(Control::Text4));
    times.push_back(Shown(Control::Text7));
  };
  RunSweep(form_);
  EXPECT_EQ(starts, std::vector<QString>({"5", "5,1", "5,2"}));
  EXPECT_EQ(ends, std::vector<QString>({"5,1", "5,2", "5,3"}));
  // Each increment's time is computed from the two speeds and the mass of that step.
  EXPECT_NE(times[0], "0");
  EXPECT_NE(times[0], times[2]);
  EXPECT_NEAR(form_.Values().Tsum,
              ReadNumber(times[0]) + ReadNumber(times[1]) + ReadNumber(times[2]), 1e-12);
  ExpectInputsRestored();
}

TEST_F(RunSweepTest, AnalyticTimeSweepReproducesTheClosedForm) {
  struct Case {
    const char* name;
    bool fuelLess;
    bool drag;
    const char* Vn;
    const char* Tk;
    long long steps;
    const char* V;
    const char* S;
  };
  const Case cases[] = {
      {"fuel to burn-out", false, false, "0", "2000", 1800, "460.517018", "26789.6596"},
      {"fuel from Vn = 10", false, false, "10", "1", 10, "11.0025083", "10.5008354"},
      {"drag to burn-out", false, true, "0", "2000", 1800, "439.945803", "0"},
      {"fuel-less, no burn-out", true, false, "0", "2000", 20000, "199.990920", nullptr},
      {"fuel-less", true, false, "0", "100", 1000, "78.6938681", nullptr},
  };
  for (const Case& c : cases) {
    Restart();
    form_.Select(Control::Option12);
    form_.Select(Control::Option17);
    if (c.fuelLess) form_.Select(Control::Option2);
    form_.SetChecked(Control::Check2, c.drag);
    Enter(Control::Text41, c.Vn);
    Enter(Control::Text42, c.Tk);
    RunSweep(form_);
    EXPECT_TRUE(Messages().empty()) << c.name;
    EXPECT_EQ(Steps(), c.steps) << c.name;
    EXPECT_EQ(Shown(Control::Text32), FormatNumber(c.steps / 10.0)) << c.name;
    EXPECT_TRUE(MatchesPrinted(Number(Control::Text39), c.V, Printing::RoundedOrCut)) << c.name;
    if (c.S) {
      EXPECT_TRUE(MatchesPrinted(Number(Control::Text33), c.S, Printing::RoundedOrCut)) << c.name;
    }
    EXPECT_EQ(Shown(Control::Text5), "5") << c.name;
    EXPECT_EQ(Shown(Control::Text7), "0,1") << c.name;
    EXPECT_EQ(Shown(Control::Text8), "") << c.name << ": no increment calculated";
    ExpectInputsRestored();
  }
}

TEST_F(RunSweepTest, AnalyticTimeSweepReadsItsSelectionsAtEachStep) {
  struct Case {
    const char* name;
    Control option;  // selected after the first step
    bool drag;       // ticked after the first step
    RocketKind kind;
    bool withDrag;
  };
  const Case cases[] = {
      {"drag ticked", Control::Option1, true, RocketKind::Fuel, true},
      {"fuel-less selected", Control::Option2, false, RocketKind::FuelLess, false},
  };
  for (const Case& c : cases) {
    Restart();
    form_.Select(Control::Option12);
    form_.Select(Control::Option17);
    Enter(Control::Text42, "0,2");
    form_.onYield = [&](long long) {
      form_.Select(c.option);
      form_.SetChecked(Control::Check2, c.drag);
    };
    RunSweep(form_);
    RocketAtTimeInputs rocket;
    rocket.m1_0 = 1000;
    rocket.Vgo = 200;
    rocket.mg1 = 5;
    rocket.k = 0.2;  // the start-up k
    rocket.kind = c.kind;
    rocket.withDrag = c.withDrag;
    const RocketAtTime second = ComputeRocketAtTime(rocket, 0.2);
    EXPECT_EQ(Steps(), 2) << c.name;
    EXPECT_EQ(Shown(Control::Text39), FormatNumber(second.V.Value())) << c.name;
    EXPECT_EQ(Shown(Control::Text33), FormatNumber(second.S.Value())) << c.name;
  }
}

TEST_F(RunSweepTest, AnalyticTimeSweepDrawsItsCurvesFromTheFirstStep) {
  form_.Select(Control::Option12);
  form_.Select(Control::Option17);
  RunSweep(form_);
  const std::vector<Call> red = Points(colours::kRed);
  ASSERT_EQ(red.size(), 1800u);
  EXPECT_FLOAT_EQ(red.front().x, 0.01f);  // T = 0.1 s, nothing for T = 0
  EXPECT_FLOAT_EQ(red.front().y, 0.100025008f / 100);
  // F = 1000 N at every step: the green points on y = 10.
  for (const Call& green : Points(colours::kGreen)) ASSERT_FLOAT_EQ(green.y, 10);
  // The blue points stop once S reaches 20000 m, while the box goes on showing S.
  const std::vector<Call> blue = Points(colours::kBlue);
  ASSERT_LT(blue.size(), 1800u);
  EXPECT_LT(blue.back().y, 20);
  EXPECT_GT(Number(Control::Text33), 20000);

  // With the drag there is no distance nor force: both curves lie on the bottom edge.
  Restart();
  form_.Select(Control::Option12);
  form_.Select(Control::Option17);
  form_.SetChecked(Control::Check2, true);
  Enter(Control::Text42, "1");
  RunSweep(form_);
  for (PackedColour colour : {colours::kBlue, colours::kGreen}) {
    ASSERT_EQ(Points(colour).size(), 10u);
    for (const Call& point : Points(colour)) EXPECT_EQ(point.y, 0);
  }
}

TEST_F(RunSweepTest, AnalyticTimeSweepWithSpeedsGivenSwitchesToTheTimeIncrement) {
  form_.Select(Control::Option12);
  Enter(Control::Text42, "1");
  RunSweep(form_);
  EXPECT_EQ(Messages(), std::vector<QString>{messages::AnalyticTimeSweepNeedsTime()});
  EXPECT_TRUE(form_.IsSelected(Control::Option17));
  EXPECT_EQ(Steps(), 10);
  EXPECT_TRUE(MatchesPrinted(Number(Control::Text39), "1.00250836", Printing::RoundedOrCut));
}

TEST_F(RunSweepTest, SweepByVgoFindsTheLargestEfficiencyAtTheMeanSpeed) {
  form_.Select(Control::Option7);
  RunSweep(form_);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Steps(), 20000);
  const std::vector<Call> reference = Drawn(Operation::Line, colours::kReferenceGreen);
  ASSERT_EQ(reference.size(), 1u);
  EXPECT_FLOAT_EQ(reference[0].x, 3.15f);
  EXPECT_FLOAT_EQ(reference[0].x2, 3.15f);
  EXPECT_EQ(reference[0].y, 0);
  EXPECT_EQ(reference[0].y2, 10);
  EXPECT_EQ(form_.Values().Vmax, 315);
  const std::vector<Call> texts = Drawn(Operation::Text, 0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "КПДmax =  99,98  при V=  315");
  EXPECT_EQ(texts[0].x, 15);
  EXPECT_FLOAT_EQ(texts[0].y, 9.7f);
  // The increment's boxes show the last step, Vgo = 2000; the inputs are restored.
  EXPECT_EQ(form_.Values().Vgo, 2000);
  ExpectInputsRestored();

  // The blue efficiency from Vgo = 0,1 to 2000 m/s, at x = Vgo / 100.
  const std::vector<Call> blue = Points(colours::kBlue);
  ASSERT_FALSE(blue.empty());
  EXPECT_FLOAT_EQ(Points(colours::kRed).back().x, 20);
}

TEST_F(RunSweepTest, SweepByVsrMovesTheIncrementAsAWhole) {
  form_.Select(Control::Option13);
  QString first, last;
  form_.onYield = [&](long long n) {
    if (n == 1) first = Shown(Control::Text3) + " " + Shown(Control::Text4);
    last = Shown(Control::Text3) + " " + Shown(Control::Text4);
  };
  RunSweep(form_);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Steps(), 20000);
  EXPECT_EQ(first, "0 10");
  EXPECT_EQ(last, "1999,9 2009,9");
  const std::vector<Call> reference = Drawn(Operation::Line, colours::kReferenceGreen);
  ASSERT_EQ(reference.size(), 1u);
  EXPECT_FLOAT_EQ(reference[0].x, 2);
  // The abscissa is the mean speed the increment calculation found.
  EXPECT_FLOAT_EQ(Points(colours::kRed).back().x, 2004.9f / 100);
  EXPECT_EQ(Drawn(Operation::Text, 0).size(), 1u);
  ExpectInputsRestored();
}

TEST_F(RunSweepTest, SpeedSweepsWithTheTimeGivenSwitchToTheSpeeds) {
  for (Control kind : {Control::Option7, Control::Option13}) {
    Restart();
    form_.Select(kind);
    form_.Select(Control::Option17);
    Enter(Control::Text42, "1");
    RunSweep(form_);
    EXPECT_EQ(Messages(), std::vector<QString>{messages::SpeedSweepNeedsSpeeds()});
    EXPECT_TRUE(form_.IsSelected(Control::Option16));
  }
}

TEST_F(RunSweepTest, SpeedSweepWithoutAStepWritesZeroEfficiency) {
  struct Case {
    const char* name;
    bool fuelLess;
    const char* Vn;
    const char* Vk;
    long long steps;
  };
  const Case cases[] = {
      {"Vk below Vn", false, "10", "5", 0},
      // Vgo below V2 everywhere: t is positive but the rocket loses energy.
      {"no positive efficiency", false, "0", "1", 10},
      // A fuel-less rocket below its speeds skips every step and its efficiency stays 0: a tie
      // with the start, which keeps the speed 0.
      {"every step skipped", true, "300", "301", 10},
  };
  for (const Case& c : cases) {
    Restart();
    form_.Select(Control::Option7);
    if (c.fuelLess) form_.Select(Control::Option2);
    Enter(Control::Text41, c.Vn);
    Enter(Control::Text42, c.Vk);
    RunSweep(form_);
    EXPECT_EQ(Steps(), c.steps) << c.name;
    EXPECT_EQ(Drawn(Operation::Line, colours::kReferenceGreen).size(), 1u) << c.name;
    const std::vector<Call> texts = Drawn(Operation::Text, 0);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].text, "КПДmax =  0  при V=  0") << c.name;
  }
}

TEST_F(RunSweepTest, InputTrapEndsTheClickBeforeAnythingChanges) {
  struct Case {
    Control box;
    const char* text;
  };
  const Case cases[] = {
      {Control::Text1, ""},         {Control::Text11, "abc"}, {Control::Text9, "1.5"},
      {Control::Text29, "x"},       {Control::Text31, ""},    {Control::Text35, "0"},
      {Control::Text35, "0,00001"},  // 100000 steps per unit
      {Control::Text11, "1e306"},    // P in W overflows
  };
  for (const Case& c : cases) {
    Restart();
    Enter(c.box, c.text);
    form_.Values().Tsum = 7;
    form_.Values().k = 3;
    form_.Values().StopRequested = 1;
    const long long written = form_.SetTextCount();
    RunSweep(form_);
    const char* name = c.text;
    EXPECT_EQ(Messages(), std::vector<QString>{messages::InputError()}) << name;
    EXPECT_EQ(form_.SetTextCount(), written) << name;
    EXPECT_EQ(form_.Picture2().CallCount(), 0) << name;
    EXPECT_EQ(form_.Values().Tsum, 7) << name << ": the run state is not reset";
    EXPECT_EQ(form_.Values().k, 3) << name;
    EXPECT_EQ(form_.Values().StopRequested, 1) << name;
    EXPECT_EQ(form_.RunDepth(), 0) << name;
  }
}

TEST_F(RunSweepTest, KFromTheSweepIsTheDragOfTheNextIncrementCalculation) {
  Enter(Control::Text31, "0,5");
  Enter(Control::Text42, "0");
  RunSweep(form_);
  EXPECT_EQ(form_.Values().k, 0.5);
}

TEST_F(RunSweepTest, CalculationTrapEndsTheRunWithoutTheRestore) {
  struct Case {
    const char* name;
    Control given;
    Control box;
    const char* text;
    bool plotAgainstDistance;
    long long steps;
  };
  const Case cases[] = {
      // L = -1: no step, and the stretched scale divides 0 by a Tsum of 0.
      {"Tk 0 with F(s) and V(s)", Control::Option17, Control::Text42, "0", true, 0},
      // A step of 2 gives 0 steps per unit: the effective step 1 / 0.
      {"no step per unit", Control::Option17, Control::Text35, "2", false, 0},
      {"Vgo 0", Control::Option17, Control::Text2, "0", false, 0},
      {"Tk negative", Control::Option17, Control::Text42, "-1", false, 0},
      {"MT 0", Control::Option17, Control::Text51, "0", false, 0},
      // Vn = -1 and Vk = 0,5: N = 5 but L = 14; the step i = 6 has no entry to fill.
      {"beyond the trace", Control::Option16, Control::Text41, "-1", false, 6},
  };
  for (const Case& c : cases) {
    Restart();
    form_.Select(c.given);
    form_.SetChecked(Control::Check1, c.plotAgainstDistance);
    Enter(Control::Text42, "0,5");
    Enter(c.box, c.text);
    RunSweep(form_);
    EXPECT_EQ(Messages(), std::vector<QString>{messages::SolutionError()}) << c.name;
    EXPECT_EQ(Steps(), c.steps) << c.name;
    EXPECT_EQ(form_.RunDepth(), 0) << c.name;
  }
  // Not restored: Text3 keeps the start speed of the step that failed, -1 + 6 / 10.
  EXPECT_EQ(Shown(Control::Text3), "-0,4");

  // Tk 0 without the plot against distance: nothing drawn, the inputs restored.
  Restart();
  form_.Select(Control::Option17);
  Enter(Control::Text42, "0");
  RunSweep(form_);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form_.Picture2().CallCount(), 0);
  ExpectInputsRestored();
}

TEST_F(RunSweepTest, FailureInsideTheIncrementCalculationDoesNotEndTheSweep) {
  // Vgo runs -0,1, 0, 0,1, 0,2: at Vgo = 0 the increment calculation reports its own failure.
  form_.Select(Control::Option7);
  Enter(Control::Text41, "-0,2");
  Enter(Control::Text42, "0,2");
  RunSweep(form_);
  EXPECT_EQ(Messages(), std::vector<QString>{messages::SolutionError()});
  EXPECT_EQ(Steps(), 4);
  EXPECT_EQ(Drawn(Operation::Text, 0).size(), 1u);
  ExpectInputsRestored();
}

TEST_F(RunSweepTest, NoUniqueSolutionEndsTheSweepAfterThatStep) {
  form_.Select(Control::Option17);
  form_.Select(Control::Option9);  // the energy balance cannot take a time increment
  RunSweep(form_);
  EXPECT_EQ(Messages(), std::vector<QString>{messages::NoUniqueSolution()});
  EXPECT_EQ(Steps(), 1);
  ExpectInputsRestored();
}

TEST_F(RunSweepTest, StopEndsEachSweepAfterTheNextStep) {
  struct Sweep {
    const char* name;
    std::vector<Control> options;
    bool bySpeed;
  };
  const Sweep sweeps[] = {
      {"by Vgo", {Control::Option7}, true},
      {"by Vsr", {Control::Option13}, true},
      {"by T in increments", {Control::Option17}, false},
      {"by T, speeds given", {}, false},
      {"by T in closed form", {Control::Option12, Control::Option17}, false},
  };
  for (const Sweep& sweep : sweeps) {
    Restart();
    for (Control option : sweep.options) form_.Select(option);
    // A press left over from before is cleared by the run.
    form_.Values().StopRequested = 1;
    form_.onYield = [&](long long n) {
      if (n == 3) form_.Values().StopRequested = 1;
    };
    RunSweep(form_);
    EXPECT_EQ(Steps(), 4) << sweep.name;
    EXPECT_TRUE(Messages().empty()) << sweep.name;
    // The sweeps by speed still write their line, for the steps made.
    EXPECT_EQ(Drawn(Operation::Text, 0).size(), sweep.bySpeed ? 1u : 0u) << sweep.name;
    ExpectInputsRestored();
  }
}

TEST_F(RunSweepTest, PlotAgainstDistanceDrawsTheFilledEntriesStretchedToTheLastTime) {
  struct Case {
    const char* name;
    std::vector<Control> options;
    long long stopAfter;  // 0: no stop
    std::size_t entries;
  };
  const Case cases[] = {
      {"increments: entries 0 … 9", {Control::Option17}, 0, 10},
      {"closed form: entries 1 … 10", {Control::Option12, Control::Option17}, 0, 10},
      {"stopped after the fourth step", {Control::Option17}, 3, 4},
  };
  for (const Case& c : cases) {
    Restart();
    for (Control option : c.options) form_.Select(option);
    form_.SetChecked(Control::Check1, true);
    Enter(Control::Text42, "1");
    form_.onYield = [&](long long n) {
      if (n == c.stopAfter) form_.Values().StopRequested = 1;
    };
    RunSweep(form_);
    EXPECT_TRUE(Messages().empty()) << c.name;
    const std::vector<Call> near = Points(colours::kNearBlack);
    ASSERT_EQ(near.size(), 2 * c.entries) << c.name;  // V and F of each entry
    // The last distance stands at the abscissa of the last time, where the red V was drawn.
    const std::vector<Call> red = Points(colours::kRed);
    EXPECT_FLOAT_EQ(near[near.size() - 2].x, red.back().x) << c.name;
    EXPECT_FLOAT_EQ(near[near.size() - 2].y, red.back().y) << c.name;
    for (const Call& point : near) EXPECT_GT(point.x, 0) << c.name << ": no entry left at 0";
    ExpectInputsRestored();
  }

  // With the drag the closed form gives no distance: the stretched scale is 0.
  Restart();
  form_.Select(Control::Option12);
  form_.Select(Control::Option17);
  form_.SetChecked(Control::Check1, true);
  form_.SetChecked(Control::Check2, true);
  Enter(Control::Text42, "1");
  RunSweep(form_);
  EXPECT_EQ(Messages(), std::vector<QString>{messages::SolutionError()});
}

}  // namespace
