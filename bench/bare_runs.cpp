// Every call of the calculations that the bare rows make is in this file.
#include "bare_runs.h"

#include <cstdint>

#include "common/form.h"
#include "common/numbers.h"
#include "increment/compute_balance.h"
#include "increment/increment_selections.h"
#include "increment/mass_flow.h"
#include "increment/solve_increment.h"
#include "motion/analytic_solution.h"
#include "motion/increment_solution.h"
#include "motion/motion_observer.h"
#include "motion/motion_selections.h"
#include "motion/numerical_solution.h"
#include "motion/read_motion_problem.h"
#include "motion/time_grid.h"
#include "sweep/read_sweep_inputs.h"
#include "sweep/rocket_at_time.h"

namespace {

// A number the program writes into a box and reads back.
double ThroughText(double x) { return ReadNumber(FormatNumber(x)); }
double ThroughText(Real x) { return ThroughText(x.Value()); }

// What the increment calculation takes from the options.
IncrementInputs SelectedIncrement(const Form& form, const SweepInputs& in) {
  // Only the selections, k and e are filled here, with e taken from the constant kStoredE and not
  // from the form. The masses, speeds, power and time stay for the loops, which must set all six
  // before each call of Increment.
  IncrementInputs inc;
  ReadIncrementSelections(form, inc);
  inc.k = in.k;
  inc.e = kStoredE;
  return inc;
}

// The boxes the increment calculation reads each step, as texts the user typed.
struct TypedInputs {
  // The texts are copied from the form once, before a loop starts, but the loops parse them again
  // at every step. So the cost of turning text into numbers stays in the measured work, while the
  // form is not asked again.
  QString m1, Vgo, V1, V2, P, t;
  explicit TypedInputs(const Form& form)
      : m1(form.Text(Control::Text1)),
        Vgo(form.Text(Control::Text2)),
        V1(form.Text(Control::Text3)),
        V2(form.Text(Control::Text4)),
        P(form.Text(Control::Text11)),
        t(form.Text(Control::Text7)) {}
};

double Kilowatts(const QString& text) { return (Real(ReadNumber(text)) * 1000).Value(); }

// One increment and its balance; returns t and mg.
struct Step {
  double t, mg, Vsr, V2;
};
// The balance is computed only from a completed increment. For another outcome mg is 0, so the
// sweep by time carries the rocket's mass on unchanged into its next step.
Step Increment(const IncrementInputs& in) {
  const IncrementResults r = SolveIncrement(in);
  if (r.outcome != IncrementOutcome::Completed) return {r.t, 0, r.Vsr, r.V2};
  const BalanceResults b = ComputeBalance(in, r);
  return {r.t, b.mg, r.Vsr, r.V2};
}

// One loop serves both speed sweeps. With byVgo the swept value goes into Vgo and the typed V1 and
// V2 stay; otherwise it goes into V1, V2 lies dV above it, and the typed Vgo stays.
long long SweepBySpeedBare(const Form& form, bool byVgo) {
  const SweepInputs in = ReadSweepInputs(form);
  const TypedInputs typed(form);
  IncrementInputs inc = SelectedIncrement(form, in);
  const Real S = in.StepsPerUnit;
  // Both ranges have the same length but are shifted by one step. With S = 10, Vn = 0 and Vk = 5,
  // the sweep by Vgo takes j from 1 to 50, speeds 0.1 to 5.0, and the other takes j from 0 to 49,
  // speeds 0.0 to 4.9.
  const std::int32_t first = byVgo ? ToInt32(S * in.Vn + 1) : ToInt32(S * in.Vn);
  const std::int32_t last = byVgo ? ToInt32(S * in.Vk) : ToInt32(S * in.Vk - 1);
  bool tWritten = false;
  double t = 0;
  long long steps = 0;
  // The index is 64 bits wide so that ++j cannot overflow when last is the largest 32-bit value.
  // If last lies below first, the loop makes no step and 0 is returned.
  for (std::int64_t j = first; j <= last; ++j, ++steps) {
    const Real swept = Real(static_cast<double>(j)) / S;
    inc.m1 = ReadNumber(typed.m1);
    inc.Vgo = byVgo ? ThroughText(swept) : ReadNumber(typed.Vgo);
    inc.V1 = byVgo ? ReadNumber(typed.V1) : ThroughText(swept);
    inc.V2 = byVgo ? ReadNumber(typed.V2) : ThroughText(swept + in.dV);
    inc.P = Kilowatts(typed.P);
    // The first step reads the typed time. With the speeds given, each later step takes the time
    // the step before it computed, through its text; otherwise the typed time is read again at
    // every step.
    inc.t = tWritten ? ThroughText(t) : ReadNumber(typed.t);
    t = Increment(inc).t;
    tWritten = inc.given == GivenQuantity::SpeedsGiven;
  }
  return steps;
}

}  // namespace

long long SweepByVgoBare(const Form& form) { return SweepBySpeedBare(form, true); }
long long SweepByVsrBare(const Form& form) { return SweepBySpeedBare(form, false); }

// The defaults: a fuel rocket in increments with the speeds given, each step one speed step.
long long SweepByTimeInIncrementsBare(const Form& form) {
  const SweepInputs in = ReadSweepInputs(form);
  const TypedInputs typed(form);
  IncrementInputs inc = SelectedIncrement(form, in);
  const Real S = in.StepsPerUnit, Vn = in.Vn;
  // With Vn = 0, Vk = 5 and S = 10, L is 49, which gives 50 steps: the first goes from speed 0 to
  // 0.1, the last from 4.9 to 5. Both ends are worked out from i, not by adding up, so rounding
  // errors do not build up.
  const std::int32_t L = ToInt32((Real(in.Vk) - Vn) * S - 1);
  double m1Next = 0;
  Real Tsum = 0, Ssum = 0;
  long long steps = 0;
  for (std::int64_t i = 0; i <= L; ++i) {
    ++steps;
    // The mass is the one input carried from step to step here: what is left after the last
    // increment, through its text.
    inc.m1 = i == 0 ? ReadNumber(typed.m1) : ThroughText(m1Next);
    inc.Vgo = ReadNumber(typed.Vgo);
    inc.V1 = ThroughText(Vn + Real(static_cast<double>(i)) / S);
    inc.V2 = ThroughText(Vn + Real(static_cast<double>(i + 1)) / S);
    inc.P = Kilowatts(typed.P);
    inc.t = ReadNumber(QStringLiteral("0"));
    const Step step = Increment(inc);
    const Real m1 = inc.m1;
    m1Next = (m1 - step.mg).Value();
    Tsum = Tsum + step.t;
    Ssum = Ssum + Real(step.Vsr) * step.t;
    // The test uses the mass this step began with, not the one left after it. From 1000 at the
    // start, the loop ends after the first step that began with 100 or less, and that step is
    // already counted.
    if (0.1 * in.m1 >= m1) break;
  }
  return steps;
}

long long SweepByTimeInClosedFormBare(const Form& form) {
  const SweepInputs in = ReadSweepInputs(form);
  const Real S = in.StepsPerUnit;
  const std::int32_t N = ToInt32(S * in.Vk);
  // The mass flow does not depend on the step, so it is found once, before the loop.
  const Real mg1 = MassFlowPerSecond(in.P, in.Vgo);
  RocketAtTimeInputs rocket;
  rocket.m1_0 = in.m1;
  rocket.Vgo = in.Vgo;
  rocket.mg1 = mg1.Value();
  rocket.Vn = in.Vn;
  rocket.k = in.k;
  rocket.e = kStoredE;
  rocket.kind = form.IsSelected(Control::Option1) ? RocketKind::Fuel : RocketKind::FuelLess;
  rocket.withDrag = form.IsChecked(Control::Check2);
  long long steps = 0;
  // Here Vk times S bounds the time: with S = 10 and Vk = 5, T runs from 0.1 to 5.0 in 50 steps. A
  // rocket with fuel may end sooner, and the step at which it burns out is still counted.
  for (std::int64_t i = 1; i <= N; ++i) {
    ++steps;
    const Real T = Real(static_cast<double>(i)) / S;
    ComputeRocketAtTime(rocket, T);
    if (rocket.kind == RocketKind::Fuel && RocketBurnedOut(i, mg1, in.StepsPerUnit, in.m1)) break;
  }
  return steps;
}

// The loops' headless side: the problem's own selections at every step, the steps counted.
class CountingObserver : public MotionObserver {
 public:
  // The selections are fixed here, before the run, so Selections() gives the same answer at every
  // step without reading a form.
  CountingObserver(const MotionProblem& problem, NumericalMethod method, bool fuelRocket) {
    selections_.equation = problem.equation;
    selections_.spring = problem.spring;
    selections_.method = method;
    selections_.fuelRocket = fuelRocket;
  }
  MotionSelections Selections() override { return selections_; }
  // What is counted is the samples the solution reports; their values are ignored.
  void Sample(std::int64_t, const MotionSample&) override { ++steps; }
  bool StopRequested() override { return false; }
  bool Yield() override { return true; }
  void End(RunEnd) override {}

  long long steps = 0;

 private:
  MotionSelections selections_;
};

MotionInputs ReadProblem(const Form& form, MotionButton button) {
  MotionInputs in = ReadMotionProblem(form, button);
  // The mass flow follows from P and Vgo, so it can be set only after the problem is read. The
  // three motion runs all get it here.
  in.problem.mg1 = MassFlowPerSecond(in.problem.P, in.problem.Vgo);
  return in;
}

long long AnalyticBare(const Form& form) {
  const MotionInputs in = ReadProblem(form, MotionButton::Analytic);
  CountingObserver observer(in.problem, SelectedMethod(form), form.IsSelected(Control::Option1));
  RunAnalyticSolution(in.problem, in.stepsPerSecond, StepCount(in.stepsPerSecond, in.problem.Tk),
                      observer);
  return observer.steps;
}

long long NumericalBare(const Form& form) {
  const MotionInputs in = ReadProblem(form, MotionButton::Numerical);
  CountingObserver observer(in.problem, SelectedMethod(form), form.IsSelected(Control::Option1));
  // Unlike the other two motion runs, this one is handed no step rate or step count, only the
  // problem and the observer.
  RunNumericalSolution(in.problem, observer);
  return observer.steps;
}

long long IncrementsBare(const Form& form) {
  const MotionInputs in = ReadProblem(form, MotionButton::Increments);
  CountingObserver observer(in.problem, SelectedMethod(form), form.IsSelected(Control::Option1));
  RunIncrementSolution(in.problem, in.stepsPerSecond, StepCount(in.stepsPerSecond, in.problem.Tk),
                       observer);
  return observer.steps;
}
