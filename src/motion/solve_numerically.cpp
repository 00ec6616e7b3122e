#include "common/run_recorder.h"
#include "increment/mass_flow.h"
#include "motion_click.h"
#include "motion_clicks.h"
#include "motion_selections.h"
#include "numerical_solution.h"
#include "plot_motion_sample.h"
#include "window_motion_observer.h"

namespace {

// The stepping loop has its own trap: a failure shows "Ошибка решения" and also raises the stop
// flag. The run also ends when no window of the program is left open after a yield.
void RunNumericalLoop(Form& form, const MotionProblem& problem, const PlotScales& scales) {
  WindowMotionObserver observer(form, scales, MarkerShape::Square);
  const bool completed =
      RunTrapped(form, messages::SolutionError, [&] { RunNumericalSolution(problem, observer); });
  if (!completed) form.Values().StopRequested = 1;
}

void StartNumericalSolution(Form& form, MotionInputs& in) {
  MotionProblem& problem = in.problem;
  // Cleared as soon as the boxes are read: a failure before the loop leaves it 0.
  form.Values().StopRequested = 0;

  problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
  WriteBox(form, Control::Text5, problem.mg1);
  RecordMotionProblem(form, problem, problem.step.Value());
  const bool forcedMass = SelectedEquation(form) == EquationKind::ForcedMass;
  if (forcedMass) DrawOscillationAxis(form.Picture2());
  in.scales.y0 = forcedMass ? 5 : 0;
  RunNumericalLoop(form, problem, in.scales);
}

}  // namespace

void SolveNumerically(Form& form) {
  const JournalRun journal(form, RunButton::Numerical);
  RunMotionClick(form, MotionButton::Numerical, StartNumericalSolution);
}
