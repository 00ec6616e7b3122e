/*
 * Checks ComputeBalance against worked numbers, feeding it the results of an actual SolveIncrement
 * run. A scenario is an input set made from DefaultInputs by small modifiers, with the result
 * fields to look at and their expected printed texts. BalanceOf runs the two calculations in
 * order, since the balance needs the solved increment. The last test drives the balance into
 * divisions by zero and uses Reached to tell the fields written before the failure from those
 * after it.
 */
#include "increment/compute_balance.h"

#include <vector>

#include <gtest/gtest.h>

#include "default_inputs.h"
#include "increment/solve_increment.h"
#include "printed_value.h"

namespace {

using B = BalanceResults;

// The outcome is checked with EXPECT because googletest's ASSERT macros cannot be used in a
// function that returns a value; the balance is therefore computed even after a wrong outcome.
BalanceResults BalanceOf(const IncrementInputs& in) {
  const IncrementResults increment = SolveIncrement(in);
  EXPECT_EQ(increment.outcome, IncrementOutcome::Completed);
  return ComputeBalance(in, increment);
}

IncrementInputs Analytic(IncrementInputs in) {
  in.solution = SolutionKind::Analytic;
  return in;
}

// Vgo is raised because SolveIncrement skips a fuel-less rocket whose V2 is at or above Vgo, and
// the defaults have 320 against 200.
IncrementInputs FuelLess2000(IncrementInputs in) {
  in.kind = RocketKind::FuelLess;
  in.Vgo = 2000;
  return in;
}

// The value is a text because a double would lose the number of printed digits.
struct Worked {
  double B::*field;
  const char* value;
};

struct Scenario {
  const char* name;
  IncrementInputs in;
  std::vector<Worked> values;
};

// The fuel-less mgCut shows a cut, not a rounding: 0.05 · 118.694362 = 5.9347, listed as 5.934 and
// not 5.935.
const Scenario kScenarios[] = {
    {"fuel rocket, increments, impulse",
     DefaultInputs(),
     {{&B::mgCut, "48.78"},
      {&B::Er1, "45706097.56"},
      {&B::Er2, "48702439.02"},
      {&B::dEr, "2996341.463"},
      {&B::Eg1, "2343902.439"},
      {&B::Eg2, "322560.9756"},
      {&B::dEg, "-2021341.463"},
      {&B::energySum, "975000"},
      {&B::efficiencyPercent, "90.264511"},
      {&B::work, "975609.7561"},
      {&B::Fgo, "1000"},
      {&B::Fg, "-575"},
      {&B::F, "1000"},
      {&B::Ir1, "310000"},
      {&B::Ir2, "304390.2439"},
      {&B::dIr, "-5609.756098"},
      {&B::Ig1, "15121.95122"},
      {&B::Ig2, "-5609.756098"},
      {&B::efficiency, "0.90264511"}}},
    {"fuel rocket, analytic",
     Analytic(DefaultInputs()),
     {{&B::mgCut, "48.77"}, {&B::efficiencyPercent, "99.427009"}, {&B::F, "1000.208325"}}},
    {"fuel-less rocket, increments",
     FuelLess2000(DefaultInputs()),
     {{&B::mgCut, "5.934"},
      {&B::Er1, "48050000"},
      {&B::Er2, "51200000"},
      {&B::dEr, "3150000"},
      {&B::Eg1, "0"},
      {&B::Eg2, "8425000"},
      {&B::dEg, "8425000"},
      {&B::energySum, "11575000"},
      {&B::efficiencyPercent, "26.53875"},
      {&B::work, "11869436.2"},
      {&B::Fgo, "100"},
      {&B::Fg, "84.25"},
      {&B::F, "84.25"},
      {&B::Ir1, "310000"},
      {&B::Ir2, "320000"},
      {&B::dIr, "10000"},
      {&B::Ig1, "0"},
      {&B::Ig2, "10000"}}},
    {"fuel-less rocket, analytic: no efficiency formula",
     Analytic(FuelLess2000(DefaultInputs())),
     {{&B::efficiency, "0"}, {&B::efficiencyPercent, "0"}}},
};

TEST(ComputeBalanceTest, ReproducesTheWorkedValues) {
  for (const Scenario& s : kScenarios) {
    SCOPED_TRACE(s.name);
    const BalanceResults b = BalanceOf(s.in);
    EXPECT_TRUE(b.completed);
    for (const Worked& w : s.values)
      EXPECT_TRUE(MatchesPrinted(b.*(w.field), w.value, Printing::Rounded));
  }
}

TEST(ComputeBalanceTest, TheEjectedMassIsCutTowardZeroForShowingOnly) {
  const BalanceResults forward = BalanceOf(DefaultInputs());
  EXPECT_EQ(forward.mgCut, 48.78);
  // 400 / 41 is the default t: 1000 · 10 / (5 · 200 + 5 · 10 / 2) = 10000 / 1025.
  EXPECT_EQ(forward.mg, 5 * (400.0 / 41));

  IncrementInputs braking = DefaultInputs();  // V2 below V1: a negative t and mg
  braking.V1 = 320;
  braking.V2 = 310;
  const BalanceResults backward = BalanceOf(braking);
  EXPECT_TRUE(MatchesPrinted(backward.mg, "-51.2820513", Printing::Rounded));
  EXPECT_EQ(backward.mgCut, -51.282);
  EXPECT_EQ(backward.Eg1, backward.mg * (320.0 * 320) / 2);  // the uncut mg in the balance
}

// V1 = V2 gives t = 0. In increments the efficiency is 0/0, after the energies; in closed form
// the efficiency is 1 and the failure comes at the force, (m1 - 0) 0 / 0.
TEST(ComputeBalanceTest, AFailureLeavesTheFieldsBeforeItAndNothingAfter) {
  IncrementInputs in = DefaultInputs();
  in.V2 = in.V1;
  const BalanceResults increments = BalanceOf(in);
  EXPECT_FALSE(increments.completed);
  EXPECT_EQ(increments.mgCut, 0);
  EXPECT_EQ(increments.energySum, 0);
  for (double B::*field : {&B::efficiency, &B::efficiencyPercent, &B::work, &B::Ig2}) {
    EXPECT_FALSE(Reached(increments.*field));
  }

  const BalanceResults analytic = BalanceOf(Analytic(in));
  EXPECT_FALSE(analytic.completed);
  EXPECT_EQ(analytic.efficiency, 1);
  // mg1 (Vgo - Vsr) with mg1 = 5 and Vsr = 310; it needs no division by t, so it is still written.
  EXPECT_EQ(analytic.Fg, 5 * (200 - 310));
  for (double B::*field : {&B::F, &B::Ir1, &B::Ig2}) EXPECT_FALSE(Reached(analytic.*field));
}

}  // namespace
