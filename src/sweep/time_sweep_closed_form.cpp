/*
 * Runs a sweep by time in which each state is computed from the start mass and the whole time T,
 * so no rounding error builds up from step to step. Each state goes to the window values, the
 * trace, the recorder, the boxes and the plot. The loop ends at N, at burn-out or on a stop
 * request.
 */
#include "common/form.h"
#include "common/messages.h"
#include "common/run_recorder.h"
#include "rocket_at_time.h"
#include "time_sweep.h"
#include "time_sweep_plot.h"

void SweepTimeInClosedForm(Form& form, const SweepInputs& in, TimeSweep& sweep) {
  if (form.IsSelected(Control::Option16)) {
    form.ShowMessage(messages::AnalyticTimeSweepNeedsTime());
    form.Select(Control::Option17);
  }
  WindowValues& values = form.Values();
  const Real StepsPerUnit = in.StepsPerUnit, m1_0 = in.m1;
  WriteBox(form, Control::Text7, 1 / StepsPerUnit);

  RocketAtTimeInputs rocket;
  rocket.m1_0 = in.m1;
  rocket.Vgo = in.Vgo;
  rocket.mg1 = sweep.mg1.Value();
  rocket.Vn = in.Vn;
  rocket.k = in.k;
  rocket.e = values.e;

  for (std::int64_t i = 1; i <= sweep.N; ++i) {
    const Real T = Real(static_cast<double>(i)) / StepsPerUnit;  // from i, never summed
    values.Tsum = T.Value();
    // The rocket kind and the drag are read again at each step, so a change made while the form
    // yields takes effect from the next step.
    const bool fuel = form.IsSelected(Control::Option1);
    rocket.kind = fuel ? RocketKind::Fuel : RocketKind::FuelLess;
    rocket.withDrag = form.IsChecked(Control::Check2);
    const RocketAtTime state = ComputeRocketAtTime(rocket, T);
    values.F = state.F.Value();
    sweep.trace.Store(i, state.V, state.F, state.S);
    RecordTimeStep(form, T.Value(), state.S.Value(), state.V.Value(), state.F.Value());

    WriteBox(form, Control::Text32, T);
    WriteBox(form, Control::Text33, state.S);
    WriteBox(form, Control::Text39, state.V);
    values.Ssum = state.S.Value();
    PlotTimeStep(form.Picture2(), in, T, state.S, state.V, state.F);

    bool last = fuel && RocketBurnedOut(i, sweep.mg1, in.StepsPerUnit, m1_0);
    if (last) RecordBurnOut(form);
    if (values.StopRequested == 1) last = true;
    // Ends the loop through its own condition, with this step already stored and plotted and the
    // yield still to come. i has 64 bits, so going one past N cannot overflow.
    if (last) i = sweep.N;
    form.Yield();
  }
}
