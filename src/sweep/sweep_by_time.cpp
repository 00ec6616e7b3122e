#include "common/form.h"
#include "increment/mass_flow.h"
#include "time_sweep.h"
#include "time_sweep_plot.h"

void SweepByTime(Form& form, const SweepInputs& in) {
  const Real StepsPerUnit = in.StepsPerUnit, Vk = in.Vk, Vn = in.Vn, P = in.P, Vgo = in.Vgo;
  const std::int32_t N = ToInt32(StepsPerUnit * Vk);
  TimeSweep sweep{N, 0, SweepTrace(N)};

  sweep.mg1 = MassFlowPerSecond(P, Vgo);
  form.Values().mg1 = sweep.mg1.Value();
  WriteBox(form, Control::Text5, sweep.mg1);
  WriteBox(form, Control::Text7, 1 / StepsPerUnit);

  std::int32_t L = ToInt32(StepsPerUnit * Vk - 1);
  if (form.IsSelected(Control::Option16)) L = ToInt32((Vk - Vn) * StepsPerUnit - 1);

  // With the time increment given the sweep starts at T = 0 with the speed Vn.
  if (form.IsSelected(Control::Option17)) {
    WriteBox(form, Control::Text3, Vn);
    form.SetText(Control::Text4, QStringLiteral("0"));
  }

  // Each selection is tested when its turn comes: a click during the steps may change it.
  if (form.IsSelected(Control::Option11)) SweepTimeInIncrements(form, in, L, sweep);
  if (form.IsSelected(Control::Option12)) SweepTimeInClosedForm(form, in, sweep);

  if (form.IsChecked(Control::Check1)) {
    const WindowValues& values = form.Values();
    PlotAgainstDistance(form.Picture2(), in, sweep.trace, values.Tsum, values.Ssum);
  }
}
