/*
 * Checks SolveIncrement directly, without the window. Inputs are made from the defaults by small
 * functions that take a copy and return it changed, so they can be nested. One table holds worked
 * values for the combinations of rocket, approach, solution and drag, and another holds inputs
 * whose arithmetic fails. The remaining tests cover exact results, the inversion between given
 * speeds and given t, the skipped rocket and the refused combination. Together they also fix which
 * results are already filled in when a run ends early.
 */
#include "increment/solve_increment.h"

#include <cmath>

#include <gtest/gtest.h>

#include "default_inputs.h"
#include "printed_value.h"

namespace {

// Takes a plain function pointer, so the lambdas passed here cannot capture anything.
IncrementInputs With(void (*change)(IncrementInputs&)) {
  IncrementInputs in = DefaultInputs();
  change(in);
  return in;
}

IncrementInputs Approach(IncrementInputs in, BalanceApproach approach) {
  in.approach = approach;
  return in;
}

// The default Vgo of 200 is below V2 = 320, and a fuel-less rocket would be skipped with it.
IncrementInputs FuelLess2000(IncrementInputs in) {
  in.kind = RocketKind::FuelLess;
  in.Vgo = 2000;
  return in;
}

// The defaults keep V2 = 320 beside t = 1. That typed V2 still matters: it gives the first dV and
// decides whether a fuel-less rocket is skipped.
IncrementInputs TimeGiven(IncrementInputs in) {
  in.given = GivenQuantity::TimeGiven;
  return in;
}

IncrementInputs Analytic(IncrementInputs in) {
  in.solution = SolutionKind::Analytic;
  return in;
}

// withDrag is set even for k = 0, so the drag formula is used then as well.
IncrementInputs Drag(IncrementInputs in, double k) {
  in.withDrag = true;
  in.k = k;
  return in;
}

constexpr BalanceApproach kApproaches[] = {BalanceApproach::Impulse, BalanceApproach::Force,
                                           BalanceApproach::Power, BalanceApproach::Energy};

// worked stays a text because a double would lose the number of printed digits, such as the final
// 0 of 118.694710.
struct Case {
  const char* name;
  IncrementInputs in;
  double IncrementResults::*field;
  const char* worked;
};

// Must stay above the tables built from it: objects of one file are initialised in the order of
// their definitions.
const IncrementInputs kDefaults = DefaultInputs();

// The energy approach alone gives 9.7542094 where the others give 10000 / 1025 = 9.7560976. With
// the drag on and k = 0 it gives 9.7560976 too, which shows that the drag formula replaces the
// approach's t instead of correcting it.
const Case kCases[] = {
    {"fuel, impulse", kDefaults, &IncrementResults::t, "9.7560976"},
    {"fuel, force", Approach(kDefaults, BalanceApproach::Force), &IncrementResults::t, "9.7560976"},
    {"fuel, power", Approach(kDefaults, BalanceApproach::Power), &IncrementResults::t, "9.7560976"},
    {"fuel, energy", Approach(kDefaults, BalanceApproach::Energy), &IncrementResults::t,
     "9.7542094"},
    {"fuel, mg1", kDefaults, &IncrementResults::mg1, "5"},
    {"fuel, t given, dV", TimeGiven(kDefaults), &IncrementResults::dV, "1.0025063"},
    {"fuel, t given, V2", TimeGiven(kDefaults), &IncrementResults::V2, "311.0025063"},
    {"fuel, t given, power", TimeGiven(Approach(kDefaults, BalanceApproach::Power)),
     &IncrementResults::V2, "311.0025063"},
    {"fuel, t given, t kept", TimeGiven(kDefaults), &IncrementResults::t, "1"},
    {"fuel, analytic", Analytic(kDefaults), &IncrementResults::t, "9.7541151"},
    {"fuel, analytic, energy raises nothing",
     Analytic(Approach(kDefaults, BalanceApproach::Energy)), &IncrementResults::t, "9.7541151"},
    {"fuel, analytic, t given", Analytic(TimeGiven(kDefaults)), &IncrementResults::dV, "1.0025084"},
    {"fuel, analytic ignores the drag", Analytic(Drag(kDefaults, 0.2)), &IncrementResults::t,
     "9.7541151"},
    {"fuel, drag with k 0", Drag(kDefaults, 0), &IncrementResults::t, "9.7560976"},
    {"fuel, drag with k 0, energy", Drag(Approach(kDefaults, BalanceApproach::Energy), 0),
     &IncrementResults::t, "9.7560976"},
    {"fuel, drag 0.2, impulse", Drag(kDefaults, 0.2), &IncrementResults::t, "10.3950104"},
    {"fuel, drag 0.2, force", Drag(Approach(kDefaults, BalanceApproach::Force), 0.2),
     &IncrementResults::t, "10.3950104"},
    {"fuel, drag 0.2, power", Drag(Approach(kDefaults, BalanceApproach::Power), 0.2),
     &IncrementResults::t, "10.3950104"},
    {"fuel, drag 0.2, energy", Drag(Approach(kDefaults, BalanceApproach::Energy), 0.2),
     &IncrementResults::t, "10.3950104"},
    {"fuel-less, mg1", FuelLess2000(kDefaults), &IncrementResults::mg1, "0.05"},
    {"fuel-less, impulse", FuelLess2000(kDefaults), &IncrementResults::t, "118.694362"},
    {"fuel-less, force", FuelLess2000(Approach(kDefaults, BalanceApproach::Force)),
     &IncrementResults::t, "118.694362"},
    {"fuel-less, power", FuelLess2000(Approach(kDefaults, BalanceApproach::Power)),
     &IncrementResults::t, "118.694362"},
    {"fuel-less, energy", FuelLess2000(Approach(kDefaults, BalanceApproach::Energy)),
     &IncrementResults::t, "118.694362"},
    {"fuel-less ignores the drag", Drag(FuelLess2000(kDefaults), 0.2), &IncrementResults::t,
     "118.694362"},
    {"fuel-less, analytic", Analytic(FuelLess2000(kDefaults)), &IncrementResults::t, "118.694710"},
    {"fuel-less, t given", TimeGiven(FuelLess2000(kDefaults)), &IncrementResults::dV, "0.0844979"},
    {"fuel-less, t given ignores the drag", Drag(TimeGiven(FuelLess2000(kDefaults)), 0.2),
     &IncrementResults::dV, "0.0844979"},
};

TEST(SolveIncrementTest, ReproducesTheWorkedValues) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const IncrementResults r = SolveIncrement(c.in);
    EXPECT_EQ(r.outcome, IncrementOutcome::Completed);
    EXPECT_TRUE(MatchesPrinted(r.*(c.field), c.worked, Printing::Rounded));
  }
}

TEST(SolveIncrementTest, TheImpulseValueIsExactAndTheMeanSpeedFollowsTheComputedV2) {
  const IncrementResults speeds = SolveIncrement(kDefaults);
  EXPECT_EQ(speeds.t, 400.0 / 41);
  EXPECT_EQ(speeds.dV, 10);
  EXPECT_EQ(speeds.V2, 320);
  EXPECT_EQ(speeds.Vsr, 315);
  EXPECT_EQ(speeds.Vg, -115);

  const IncrementResults time = SolveIncrement(TimeGiven(kDefaults));
  // 5 · 1 · 200 / (1000 - 5 · 1 / 2): the mass in the divisor is the mean over the burn.
  EXPECT_EQ(time.dV, 1000 / 997.5);
  EXPECT_EQ(time.V2, 310 + 1000 / 997.5);
  // The mean uses the computed V2; with the typed 320 it would be 315.
  EXPECT_EQ(time.Vsr, (310 + time.V2) / 2);
  EXPECT_EQ(time.Vg, 200 - time.Vsr);

  // The drag takes k Vsr = 0.2 · 315 = 63 from the divisor 1025.
  EXPECT_EQ(SolveIncrement(Drag(kDefaults, 0.2)).t, 10000.0 / 962);
}

// With t given, each formula is its V1-and-V2 counterpart solved for dV: feeding back the t found
// for V2 = 320 must give back dV = 10, for every rocket, with and without the drag, and in closed
// form.
TEST(SolveIncrementTest, TheTimeGivenFormulasInvertTheSpeedsGivenOnes) {
  // The energy approach is left out because with t given it has no unique solution.
  const IncrementInputs bases[] = {kDefaults, Drag(kDefaults, 0.2), FuelLess2000(kDefaults),
                                   Analytic(kDefaults), Analytic(FuelLess2000(kDefaults))};
  for (const IncrementInputs& speeds : bases) {
    IncrementInputs time = TimeGiven(speeds);
    // For the defaults t is 9.7561, so mg1 t = 48.7805 and dV = 48.7805 · 200 / (1000 - 24.3902) =
    // 10.
    time.t = SolveIncrement(speeds).t;
    time.V2 = 0;  // read, but not used when t is given (the fuel-less rocket stays below Vgo)
    const IncrementResults r = SolveIncrement(time);
    EXPECT_NEAR(r.dV, 10, 1e-9) << "kind " << int(speeds.kind) << " drag " << speeds.withDrag
                                << " solution " << int(speeds.solution);
    EXPECT_NEAR(r.V2, 320, 1e-9);
  }
}

// The closed forms raise the window's 15-digit e, not the natural base; the difference shows
// once the exponent is large (here e^50: dV = -10000, Vgo = 200).
TEST(SolveIncrementTest, ExponentialsRaiseTheStoredE) {
  IncrementInputs in = Analytic(kDefaults);
  in.V1 = 10320;
  const double t = SolveIncrement(in).t;
  // An exact comparison, so it depends on the order of the operations as well as on the constant;
  // 1000 is m1 and 5 is mg1.
  EXPECT_EQ(t, (1 - std::pow(kStoredE, 50.0)) * 1000 / 5);
  EXPECT_NE(t, (1 - std::exp(50.0)) * 1000 / 5);
}

// Covers a V2 equal to Vgo as well as one above it, in increments and in closed form.
TEST(SolveIncrementTest, AFuelLessRocketAtOrAboveItsExhaustSpeedIsSkipped) {
  IncrementInputs at = FuelLess2000(kDefaults);
  at.V2 = 2000;
  IncrementInputs timeGiven = TimeGiven(FuelLess2000(kDefaults));
  timeGiven.V2 = 2500;  // the typed V2 decides, although t is given
  for (const IncrementInputs& in : {With([](IncrementInputs& i) { i.kind = RocketKind::FuelLess; }),
                                    at, timeGiven, Analytic(at)}) {
    const IncrementResults r = SolveIncrement(in);
    EXPECT_EQ(r.outcome, IncrementOutcome::Skipped);
    // The skip is decided before anything is computed, so even dV, the first result, is not
    // reached.
    EXPECT_FALSE(Reached(r.dV));
    EXPECT_FALSE(Reached(r.mg1));
  }
  // Just below Vgo the run completes, which fixes the limit at equality.
  at.V2 = 1999.999;
  EXPECT_EQ(SolveIncrement(at).outcome, IncrementOutcome::Completed);
}

TEST(SolveIncrementTest, TimeGivenWithTheEnergyBalanceHasNoUniqueSolution) {
  for (IncrementInputs in : {kDefaults, FuelLess2000(kDefaults), Drag(kDefaults, 0.2)}) {
    in = TimeGiven(Approach(in, BalanceApproach::Energy));
    const IncrementResults r = SolveIncrement(in);
    EXPECT_EQ(r.outcome, IncrementOutcome::NoUniqueSolution);
    // What the typed speeds gave, and mg1, stay; nothing after them.
    EXPECT_EQ(r.dV, 10);
    EXPECT_EQ(r.Vsr, 315);
    EXPECT_EQ(r.Vg, in.Vgo - 315);
    // Gives 5 for the fuel rocket and 0.05 for the fuel-less one.
    EXPECT_EQ(r.mg1, 2 * in.P / (in.Vgo * in.Vgo));
    // With t given V2 is a result of the balance, so it stays unreached although a V2 was typed.
    EXPECT_FALSE(Reached(r.V2));
  }
}

// dV is what the typed speeds give, also when t is given: a run that fails before its own dV is
// found leaves 320 - 310 = 10. v2Reached is false in just those cases, as V2 would follow from the
// new dV.
struct FailureCase {
  const char* name;
  IncrementInputs in;
  double dV, t;  // what the results hold (NaN: not reached)
  bool mg1Reached, v2Reached;
};

constexpr double kNone = kNotReached;

const FailureCase kFailures[] = {
    // 2 P / 0: dV, Vsr and Vg are known before mg1 fails.
    {"Vgo 0", With([](IncrementInputs& i) { i.Vgo = 0; }), 10, kNone, false, true},
    // The fuel-less rocket's speeds-given rows divide by mg1 Vg = 0 (braking, Vsr = Vgo).
    {"fuel-less, Vg 0", With([](IncrementInputs& i) {
       // V2 = 310 stays below Vgo = 320, so the run is not skipped and gets as far as the
       // division; Vsr is (330 + 310) / 2 = 320.
       i.kind = RocketKind::FuelLess;
       i.V1 = 330;
       i.V2 = 310;
       i.Vgo = 320;
     }),
     -20, kNone, true, true},
    // ln(1 - mg1 t / m1) with mg1 t = m1.
    {"analytic, all the mass burnt", With([](IncrementInputs& i) {
       // 5 · 200 = 1000, the whole of m1.
       i.solution = SolutionKind::Analytic;
       i.given = GivenQuantity::TimeGiven;
       i.t = 200;
     }),
     10, 200, true, false},
    // ln of a negative ratio: V1 above Vgo, V2 below it.
    {"analytic fuel-less across Vgo", With([](IncrementInputs& i) {
       // The ratio is (2000 - 2100) / (2000 - 1900) = -1. Only V2 is held against Vgo beforehand,
       // so V1 above it gets this far.
       i.kind = RocketKind::FuelLess;
       i.solution = SolutionKind::Analytic;
       i.V1 = 2100;
       i.V2 = 1900;
       i.Vgo = 2000;
     }),
     -200, kNone, true, true},
    // m1 - mg1 t / 2 = 0.
    {"t given, zero mean mass", With([](IncrementInputs& i) {
       // 5 · 400 / 2 = 1000 = m1.
       i.given = GivenQuantity::TimeGiven;
       i.t = 400;
     }),
     10, 400, true, false},
    // The impulse balance gives t = 0 for V1 = V2; the drag denominator is then 0 as well (0/0):
    // t keeps the value of the approach.
    {"drag 0/0", With([](IncrementInputs& i) {
       // mg1 Vgo = 5 · 200 and k Vsr = 10 · 100 cancel in the divisor, and dV = 0 makes the
       // numerator 0.
       i.V1 = i.V2 = 100;
       i.withDrag = true;
       i.k = 10;
     }),
     0, 0, true, true},
};

TEST(SolveIncrementTest, AnArithmeticFailureKeepsWhatWasComputedBeforeIt) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    const IncrementResults r = SolveIncrement(c.in);
    EXPECT_EQ(r.outcome, IncrementOutcome::SolutionError);
    EXPECT_EQ(r.dV, c.dV);
    // A NaN equals nothing, itself included, so an unreached t cannot be checked with EXPECT_EQ.
    if (Reached(c.t)) {
      EXPECT_EQ(r.t, c.t);
    } else {
      EXPECT_FALSE(Reached(r.t));
    }
    EXPECT_EQ(Reached(r.mg1), c.mg1Reached);
    EXPECT_EQ(Reached(r.V2), c.v2Reached);
  }
}

}  // namespace
