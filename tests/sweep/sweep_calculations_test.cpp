// The pure parts of the sweeps: the closed-form rocket, the number of steps, the trace.
#include <gtest/gtest.h>

#include "common/failures.h"
#include "printed_value.h"
#include "sweep/rocket_at_time.h"
#include "sweep/steps_per_unit.h"
#include "sweep/sweep_trace.h"

namespace {

// The start-up rocket: m1 1000 kg, P 100 kW and Vgo 200 m/s, so mg1 = 5 kg/s.
RocketAtTimeInputs StartUpRocket(RocketKind kind, bool withDrag, double Vn = 0) {
  RocketAtTimeInputs r;
  r.m1_0 = 1000;
  r.Vgo = 200;
  r.mg1 = 5;
  r.Vn = Vn;
  r.k = 0.2;
  r.kind = kind;
  r.withDrag = withDrag;
  return r;
}

// The closed-form rocket of the time sweep, which "аналитически" runs too.
TEST(ComputeRocketAtTime, ReproducesTheWorkedValues) {
  struct Case {
    const char* name;
    RocketAtTimeInputs rocket;
    double T;
    const char* V;
    const char* S;  // nullptr: not worked
    const char* F;
  };
  const RocketAtTimeInputs fuel = StartUpRocket(RocketKind::Fuel, false);
  const RocketAtTimeInputs fuelFromTen = StartUpRocket(RocketKind::Fuel, false, 10);
  const RocketAtTimeInputs drag = StartUpRocket(RocketKind::Fuel, true);
  const RocketAtTimeInputs dragFromTen = StartUpRocket(RocketKind::Fuel, true, 10);
  const RocketAtTimeInputs fuelLess = StartUpRocket(RocketKind::FuelLess, false);
  const Case cases[] = {
      {"fuel", fuel, 0.1, "0.100025008", "0.00500083354", "1000"},
      {"fuel", fuel, 1, "1.00250836", "0.500835423", "1000"},
      {"fuel at burn-out", fuel, 180, "460.517018", "26789.6596", "1000"},
      {"fuel from Vn = 10", fuelFromTen, 1, "11.0025083", "10.5008354", "1000"},
      {"drag", drag, 0.1, "0.100024008", "0", "0"},
      {"drag", drag, 1, "1.00240787", "0", "0"},
      {"drag", drag, 180, "439.945803", "0", "0"},
      {"drag takes no Vn", dragFromTen, 1, "1.00240787", "0", "0"},
      {"fuel-less", fuelLess, 1, "0.997504161", "0.499167707", "995.012479"},
      {"fuel-less", fuelLess, 100, "78.6938681", nullptr, nullptr},
      {"fuel-less", fuelLess, 2000, "199.990920", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const RocketAtTime state = ComputeRocketAtTime(c.rocket, c.T);
    EXPECT_TRUE(MatchesPrinted(state.V.Value(), c.V, Printing::RoundedOrCut))
        << c.name << " at " << c.T;
    if (c.S) {
      EXPECT_TRUE(MatchesPrinted(state.S.Value(), c.S, Printing::RoundedOrCut))
          << c.name << " at " << c.T;
    }
    if (c.F) {
      EXPECT_TRUE(MatchesPrinted(state.F.Value(), c.F, Printing::RoundedOrCut))
          << c.name << " at " << c.T;
    }
  }
}

TEST(ComputeRocketAtTime, RaisesTheStoredEAndNotTheExactBase) {
  // The fuel-less rocket's exponential is the 15-digit e raised to a power: with the exact base
  // the speed differs in its last digits.
  RocketAtTimeInputs exact = StartUpRocket(RocketKind::FuelLess, false);
  exact.e = std::exp(1.0);
  const RocketAtTimeInputs stored = StartUpRocket(RocketKind::FuelLess, false);
  EXPECT_NE(ComputeRocketAtTime(stored, 100).V.Value(), ComputeRocketAtTime(exact, 100).V.Value());
}

TEST(ComputeRocketAtTime, FailsWhereTheClosedFormHasNoValue) {
  struct Case {
    const char* name;
    RocketAtTimeInputs rocket;
    double T;
  };
  RocketAtTimeInputs noDrag = StartUpRocket(RocketKind::Fuel, true);
  noDrag.k = 0;
  RocketAtTimeInputs noFlow = StartUpRocket(RocketKind::FuelLess, false);
  noFlow.mg1 = 0;
  const Case cases[] = {
      {"all the mass burnt: ln 0", StartUpRocket(RocketKind::Fuel, false), 200},
      {"more than the mass burnt: ln of a negative number", StartUpRocket(RocketKind::Fuel, false),
       250},
      // The rocket without the drag is evaluated first, so its logarithm fails here too.
      {"drag past burn-out", StartUpRocket(RocketKind::Fuel, true), 250},
      {"drag with k = 0", noDrag, 1},
      {"fuel-less with mg1 = 0", noFlow, 1},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ComputeRocketAtTime(c.rocket, c.T), ArithmeticFailure) << c.name;
  }
}

// The steps per unit of the sweeps and the steps per second of the solutions' fixed grid.
TEST(StepsPerUnitOf, IsTheNearestWholeReciprocalTiesToEven) {
  struct Case {
    double step;
    int steps;
  };
  const Case cases[] = {
      {0.1, 10},
      {0.3, 3},
      {0.4, 2} /* 2.5, ties to even */,
      {0.5, 2},
      {1.0 / 3.5, 4},
      {2, 0},
      {3, 0},
      {1.0 / 32767, 32767},
      {-0.1, -10},
  };
  for (const Case& c : cases) EXPECT_EQ(StepsPerUnitOf(c.step), c.steps) << c.step;
  for (double step : {0.0, 1e-5, 1.0 / 32768, -1.0 / 32769, -1.0 / 32770, 1e-300}) {
    EXPECT_THROW(StepsPerUnitOf(step), ArithmeticFailure) << step;
  }
}

TEST(SweepTrace, HoldsTheEntriesZeroToNAndKnowsWhichWereFilled) {
  EXPECT_THROW(SweepTrace(-1), ArithmeticFailure);

  SweepTrace trace(3);
  EXPECT_EQ(trace.End(), 0);
  trace.Store(1, 10, 20, 30);
  trace.Store(3, 11, 21, 31);
  EXPECT_FALSE(trace.Filled(0));
  EXPECT_TRUE(trace.Filled(1));
  EXPECT_FALSE(trace.Filled(2));
  EXPECT_TRUE(trace.Filled(3));
  EXPECT_EQ(trace.End(), 4);
  EXPECT_EQ(trace.V(3), 11);
  EXPECT_EQ(trace.F(3), 21);
  EXPECT_EQ(trace.S(3), 31);
  EXPECT_EQ(trace.V(2), 0);
  EXPECT_THROW(trace.Store(4, 1, 1, 1), ArithmeticFailure);
  EXPECT_THROW(trace.Store(-1, 1, 1, 1), ArithmeticFailure);

  // A range of two thousand million steps costs nothing until the steps are made.
  SweepTrace wide(2'000'000'000);
  wide.Store(0, 1, 2, 3);
  EXPECT_EQ(wide.End(), 1);
}

}  // namespace
