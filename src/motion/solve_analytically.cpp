/*
 * Runs the closed-form solution for its button: once the boxes are read, it completes the problem,
 * shows and records it, and hands a window observer to the step loop. The mass flow must be formed
 * before the recording and the run, as the reading leaves it at 0.
 */
#include "analytic_solution.h"
#include "common/run_recorder.h"
#include "increment/mass_flow.h"
#include "motion_click.h"
#include "motion_clicks.h"
#include "motion_selections.h"
#include "plot_motion_sample.h"
#include "time_grid.h"
#include "window_motion_observer.h"

namespace {

void StartAnalyticSolution(Form& form, MotionInputs& in) {
  MotionProblem& problem = in.problem;
  const std::int16_t stepsPerSecond = in.stepsPerSecond;

  problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
  WriteBox(form, Control::Text5, problem.mg1);

  form.Values().StopRequested = 0;

  WriteBox(form, Control::Text7, GridStep(stepsPerSecond));
  RecordMotionProblem(form, problem, GridStep(stepsPerSecond).Value());

  const bool forcedMass = SelectedEquation(form) == EquationKind::ForcedMass;
  if (forcedMass) DrawOscillationAxis(form.Picture2());
  // Set before the observer is given the scales; the forced mass is drawn about the axis at height
  // 5.
  in.scales.y0 = forcedMass ? 5 : 0;

  const std::int32_t count = StepCount(stepsPerSecond, problem.Tk);
  WindowMotionObserver observer(form, in.scales, MarkerShape::Point);
  RunAnalyticSolution(problem, stepsPerSecond, count, observer);
}

}  // namespace

void SolveAnalytically(Form& form) {
  // Lives until the function returns, so it spans both the reading and the run.
  const JournalRun journal(form, RunButton::Analytic);
  RunMotionClick(form, MotionButton::Analytic, StartAnalyticSolution);
}
