/*
 * Ties each plotting run to what is needed to time it in several ways: the selections to make
 * first, the button that starts it in the window, the handler that runs it on a form, and the bare
 * function that repeats its arithmetic. The bench goes through the table and prepares a new form
 * for each measurement, so no run inherits another's selections. The preparing functions use only
 * the Form interface and so serve the form in memory and the window's alike.
 */
#include "plotting_runs.h"

#include "bare_runs.h"
#include "common/form.h"
#include "common/numbers.h"
#include "motion/motion_clicks.h"
#include "sweep/run_sweep.h"

namespace {

void Defaults(Form&) {}
void ByVgo(Form& form) { form.Select(Control::Option7); }
void ByVsr(Form& form) { form.Select(Control::Option13); }
void ByTimeAnalytic(Form& form) {
  form.Select(Control::Option12);
  form.Select(Control::Option17);
}
void ForcedMassOnSpring(Form& form) {
  form.Select(Control::Option22);
  form.SetChecked(Control::Check3, true);
}
// Differs from the Runge-Kutta row in Option23 alone.
void ForcedMassOnSpringEuler(Form& form) {
  ForcedMassOnSpring(form);
  form.Select(Control::Option23);
}
// A long run whose squares all stay on the canvas.
void ForcedMassOnSpringFineSteps(Form& form) {
  ForcedMassOnSpring(form);
  // The fraction goes through FormatNumber to get the program's own number text; 200 has no
  // decimal mark.
  form.SetText(Control::Text35, FormatNumber(0.001));
  form.SetText(Control::Text42, QStringLiteral("200"));
}

}  // namespace

const std::vector<PlottingRun>& PlottingRuns() {
  static const std::vector<PlottingRun> runs = {
      {"sweep by Vgo", ByVgo, Control::Command9, RunSweep, SweepByVgoBare},
      {"sweep by Vsr", ByVsr, Control::Command9, RunSweep, SweepByVsrBare},
      {"sweep by T, increments", Defaults, Control::Command9, RunSweep,
       SweepByTimeInIncrementsBare},
      {"sweep by T, analytic", ByTimeAnalytic, Control::Command9, RunSweep,
       SweepByTimeInClosedFormBare},
      {"analytic, rocket", Defaults, Control::Command10, SolveAnalytically, AnalyticBare},
      {"analytic, mass on spring", ForcedMassOnSpring, Control::Command10, SolveAnalytically,
       AnalyticBare},
      {"Runge-Kutta, mass on spring", ForcedMassOnSpring, Control::Command3, SolveNumerically,
       NumericalBare},
      {"Euler, mass on spring", ForcedMassOnSpringEuler, Control::Command3, SolveNumerically,
       NumericalBare},
      {"increments, mass on spring", ForcedMassOnSpring, Control::Command18, SolveInIncrements,
       IncrementsBare},
      {"Runge-Kutta on canvas, 0.001 to 200", ForcedMassOnSpringFineSteps, Control::Command3,
       SolveNumerically, NumericalBare},
  };
  return runs;
}
