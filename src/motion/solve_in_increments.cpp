#include "common/run_recorder.h"
#include "increment/mass_flow.h"
#include "increment_solution.h"
#include "motion_click.h"
#include "motion_clicks.h"
#include "motion_selections.h"
#include "plot_motion_sample.h"
#include "sweep/run_sweep.h"
#include "time_grid.h"
#include "window_motion_observer.h"

namespace {

// The rocket in increments is the time sweep of part one: a fuel rocket solved in increments
// with the time increment given, swept over time without the F(s) and V(s) curves. The options
// are set as clicks would set them (the formula labels follow) and stay set. The sweep reads its
// own inputs and reports its own errors.
void SolveRocketInIncrements(Form& form) {
  form.Select(Control::Option1);
  form.Select(Control::Option11);
  form.Select(Control::Option17);
  form.Select(Control::Option19);
  form.SetChecked(Control::Check1, false);
  RunSweep(form);
}

// The forced mass on the fixed grid. The spring and the fuel-rocket option are read afresh at
// every step; the rest is fixed at the start.
void SolveForcedMassInIncrements(Form& form, MotionInputs& in) {
  MotionProblem& problem = in.problem;
  const std::int16_t stepsPerSecond = in.stepsPerSecond;

  const std::int32_t count = StepCount(stepsPerSecond, problem.Tk);
  if (count < 0) throw ArithmeticFailure("negative step count");
  problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
  WriteBox(form, Control::Text5, problem.mg1);
  DrawOscillationAxis(form.Picture2());
  in.scales.y0 = 5;
  WriteBox(form, Control::Text7, GridStep(stepsPerSecond));
  RecordMotionProblem(form, problem, GridStep(stepsPerSecond).Value());

  WindowMotionObserver observer(form, in.scales, MarkerShape::Circle);
  RunIncrementSolution(problem, stepsPerSecond, count, observer);
}

void SolveEquationInIncrements(Form& form, MotionInputs& in) {
  form.Values().StopRequested = 0;
  if (form.IsSelected(Control::Option21)) SolveRocketInIncrements(form);
  // Tested again once the rocket's sweep has returned.
  if (form.IsSelected(Control::Option22)) SolveForcedMassInIncrements(form, in);
}

}  // namespace

void SolveInIncrements(Form& form) {
  const JournalRun journal(form, RunButton::Increments);
  RunMotionClick(form, MotionButton::Increments, SolveEquationInIncrements);
}
