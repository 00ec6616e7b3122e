// The orders the study observes, against what the methods give by hand.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/rounding_level.h"
#include "study/convergence_table.h"
#include "study_problems.h"

namespace {

struct OrderCase {
  const char* problem;
  std::function<void(StudyForm&)> set;
  StudyMethod method;
  const char* largestStep;
  int halvings;
  double lowest;  // every order measured lies in [lowest, highest]
  double highest;
};

void Spring(StudyForm& f) { f.ForcedMass(true).EndTime(20); }
void NoSpring(StudyForm& f) { f.ForcedMass(false).EndTime(20); }
void Rocket(StudyForm&) {}  // the start-up problem, to its burn-out at 180 s

// Euler takes the derivative at the start of each step: first order. The classic Runge-Kutta is
// of fourth order. In increments the forced mass gains its speed with the force at the middle of
// the step and moves with the mean speed: second order without the spring; with it, the spring's
// force at Ssum + dV·P0/2 leaves the step's map a determinant of 1 + C·P0²/(2·m1 + C·P0²), a
// growth of the amplitude by C·P0²/(4·m1) a step: first order. The rocket's time sweep in
// increments is of second order as well.
const OrderCase kOrderCases[] = {
    {"пружина", Spring, StudyMethod::Euler, "0,0125", 4, 0.95, 1.10},
    {"пружина", Spring, StudyMethod::RungeKutta, "0,1", 4, 3.7, 4.3},
    {"пружина", Spring, StudyMethod::Increments, "0,0125", 4, 0.95, 1.10},
    {"без пружины", NoSpring, StudyMethod::Euler, "0,0125", 4, 0.95, 1.10},
    {"без пружины", NoSpring, StudyMethod::RungeKutta, "0,1", 3, 3.7, 4.3},
    {"без пружины", NoSpring, StudyMethod::Increments, "0,1", 4, 1.95, 2.05},
    {"ракета", Rocket, StudyMethod::Euler, "0,1", 4, 0.95, 1.05},
    {"ракета", Rocket, StudyMethod::Increments, "0,1", 4, 1.95, 2.05},
};

// The runs of one method at h, h/2, …, from the largest step typed.
std::vector<StudyRun> RunsAtHalvedSteps(const StudyInputs& in, StudyMethod method) {
  std::vector<StudyRun> runs;
  for (int j = 0; j < in.halvings; ++j) runs.push_back(RunAlone(in, method, j));
  return runs;
}

TEST(StudyOrders, EachMethodShowsItsOrderBetweenNeighbouringSteps) {
  for (const OrderCase& c : kOrderCases) {
    StudyForm f;
    c.set(f);
    f.Enter(Control::Text35, c.largestStep);
    const std::vector<StudyRun> runs = RunsAtHalvedSteps(f.Read(c.halvings), c.method);
    for (ErrorOf quantity : {ErrorOf::S, ErrorOf::V}) {
      const char* of = quantity == ErrorOf::S ? "S" : "V";
      for (int j = 1; j < c.halvings; ++j) {
        const StudyRun& coarse = runs[j - 1];
        const StudyRun& fine = runs[j];
        const OrderCell cell = OrderBetween(coarse, fine, quantity);
        const auto where = [&] {
          return testing::Message()
                 << c.problem << ", " << qPrintable(StudyMethodName(c.method)) << ", " << of
                 << ": h " << coarse.step << " → " << fine.step << ", ошибка "
                 << MaxError(coarse, quantity) << " → " << MaxError(fine, quantity);
        };
        ASSERT_EQ(cell.kind, OrderKind::Order) << where();
        EXPECT_GE(cell.p, c.lowest) << where();
        EXPECT_LE(cell.p, c.highest) << where();
      }
    }
  }
}

// The largest errors of single runs, worked out by hand.
struct ErrorCase {
  const char* what;
  std::function<void(StudyForm&)> set;
  StudyMethod method;
  const char* step;
  ErrorOf quantity;
  double expected;
};

// Neither acceleration without the spring depends on the state, so V is a quadrature of a(T):
// Euler's is the left rectangle rule, off by h/2·(a(T) − a(0)) to first order; the increments
// take a at the middle of the step, off by h²/24·(a'(T) − a'(0)). For the rocket a = 1000 N /
// (1000 kg − 5 kg/s·T): 1 to 10 m/s² up to the burn-out at 180 s. For the forced mass
// a = cos(T / 2) m/s²: a − a(0) reaches −2 and a' − a'(0) reaches ±1/2.
const ErrorCase kErrorCases[] = {
    {"ракета", Rocket, StudyMethod::Euler, "0,1", ErrorOf::V, 0.1 / 2 * (10 - 1)},
    {"без пружины", NoSpring, StudyMethod::Euler, "0,0125", ErrorOf::V, 0.0125 / 2 * 2},
    {"без пружины", NoSpring, StudyMethod::Increments, "0,1", ErrorOf::V, 0.01 / 24 * 0.5},
};

TEST(StudyOrders, LargestErrorsAreThoseWorkedOutByHand) {
  for (const ErrorCase& c : kErrorCases) {
    StudyForm f;
    c.set(f);
    f.Enter(Control::Text35, c.step);
    const StudyRun run = RunAlone(f.Read(), c.method, 0);
    ASSERT_TRUE(run.HasErrors()) << c.what << ": " << qPrintable(run.note);
    EXPECT_NEAR(MaxError(run, c.quantity), c.expected, 0.005 * c.expected)
        << c.what << ", " << qPrintable(StudyMethodName(c.method)) << ", h " << c.step;
  }
}

// Runge-Kutta integrates the rocket's acceleration, a function of T alone, as Simpson's rule
// does: at 0,1 s its errors are already those of rounding, and no order is shown from them.
TEST(StudyOrders, RungeKuttaOnTheRocketIsAtTheRoundingLevel) {
  StudyForm f;
  const StudyInputs in = f.Read(4);
  const std::vector<StudyRun> runs = RunsAtHalvedSteps(in, StudyMethod::RungeKutta);
  std::vector<const StudyRun*> of;
  for (const StudyRun& run : runs) of.push_back(&run);
  for (ErrorOf quantity : {ErrorOf::S, ErrorOf::V}) {
    const std::vector<OrderCell> orders = OrdersOf(of, quantity);
    for (std::size_t j = 1; j < orders.size(); ++j) {
      EXPECT_EQ(orders[j].kind, OrderKind::Rounding)
          << "h " << runs[j].step << ": " << MaxError(runs[j - 1], quantity) << " → "
          << MaxError(runs[j], quantity) << ", shown " << qPrintable(OrderText(orders[j]));
    }
  }
}

// Over 318 periods of the spring the runs at small steps make hundreds of thousands of steps, and
// the sum T + h is rounded at each: the state, advanced by h exactly, drifts against its own T,
// and S against the closed form at that T by as much times V. Runge-Kutta's own error falls below
// that drift long before the step is small, so its pairs there are at the rounding level, while
// the larger steps still show their fourth order.
TEST(StudyOrders, TheRoundingOfTimeOnALongRunIsNotShownAsAnOrder) {
  StudyForm f;
  f.ForcedMass(true).EndTime(2000);
  const StudyInputs in = f.Read(6);
  const auto at = [&](int halving) { return RunAlone(in, StudyMethod::RungeKutta, halving); };
  const StudyRun h = at(0), half = at(1), fine = at(4), finer = at(5);
  const OrderCell coarsePair = OrderBetween(h, half, ErrorOf::S);
  ASSERT_EQ(coarsePair.kind, OrderKind::Order)
      << h.errors.maxErrorS << " → " << half.errors.maxErrorS;
  EXPECT_NEAR(coarsePair.p, 4, 0.3);
  EXPECT_EQ(OrderBetween(fine, finer, ErrorOf::S).kind, OrderKind::Rounding)
      << "h " << fine.step << " → " << finer.step << ": " << fine.errors.maxErrorS << " → "
      << finer.errors.maxErrorS << ", size " << DisplacementSize(finer.errors);
}

}  // namespace
