#include "plotting_runs.h"

#include "common/form.h"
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
void ForcedMassOnSpringEuler(Form& form) {
  ForcedMassOnSpring(form);
  form.Select(Control::Option23);
}

}  // namespace

const std::vector<PlottingRun>& PlottingRuns() {
  static const std::vector<PlottingRun> runs = {
      {"sweep by Vgo", ByVgo, Control::Command9, RunSweep},
      {"sweep by Vsr", ByVsr, Control::Command9, RunSweep},
      {"sweep by T, increments", Defaults, Control::Command9, RunSweep},
      {"sweep by T, analytic", ByTimeAnalytic, Control::Command9, RunSweep},
      {"analytic, rocket", Defaults, Control::Command10, SolveAnalytically},
      {"analytic, mass on spring", ForcedMassOnSpring, Control::Command10, SolveAnalytically},
      {"Runge-Kutta, mass on spring", ForcedMassOnSpring, Control::Command3, SolveNumerically},
      {"Euler, mass on spring", ForcedMassOnSpringEuler, Control::Command3, SolveNumerically},
      {"increments, mass on spring", ForcedMassOnSpring, Control::Command18, SolveInIncrements},
  };
  return runs;
}
