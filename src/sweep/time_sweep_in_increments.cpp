#include "common/form.h"
#include "common/run_recorder.h"
#include "increment/run_increment_calculation.h"
#include "time_sweep.h"
#include "time_sweep_plot.h"

namespace {

Real Speed(Real Vn, std::int64_t i, Real StepsPerUnit) {
  return Vn + Real(static_cast<double>(i)) / StepsPerUnit;
}

}  // namespace

void SweepTimeInIncrements(Form& form, const SweepInputs& in, std::int32_t L, TimeSweep& sweep) {
  WindowValues& values = form.Values();
  const Real StepsPerUnit = in.StepsPerUnit, Vn = in.Vn, Vgo = in.Vgo, m1_0 = in.m1;

  for (std::int64_t i = 0; i <= L; ++i) {
    // Speeds given: the step runs from Vn + i step to Vn + (i + 1) step and its time is found.
    if (form.IsSelected(Control::Option16)) {
      const Real V2 = Speed(Vn, i + 1, StepsPerUnit);
      if (form.IsSelected(Control::Option2) && V2 >= Vgo) {
        // A fuel-less rocket cannot reach its exhaust speed: the step is skipped whole, without a
        // yield. Nothing can change before the next test, whose end speed is no lower when the
        // step is positive, so every later step would be skipped too.
        if (StepsPerUnit > 0) break;
        continue;
      }
      WriteBox(form, Control::Text3, Speed(Vn, i, StepsPerUnit));
      WriteBox(form, Control::Text4, V2);
      form.SetText(Control::Text7, QStringLiteral("0"));
    }

    RunIncrementCalculation(form);

    // The next step starts where this one ended, lighter by the mass this one ejected.
    if (form.IsSelected(Control::Option17)) WriteBox(form, Control::Text3, values.V2);
    const Real m1 = values.m1;  // the mass this step started with
    if (form.IsSelected(Control::Option1)) WriteBox(form, Control::Text1, m1 - values.mg);

    const Real dS = Real(values.Vsr) * values.t;
    const Real Tsum = Real(values.Tsum) + values.t;
    values.Tsum = Tsum.Value();
    const Real Ssum = Real(values.Ssum) + dS;
    values.Ssum = Ssum.Value();
    sweep.trace.Store(i, values.V2, values.F, Ssum);
    RecordTimeStep(form, Tsum.Value(), Ssum.Value(), values.V2, values.F);

    WriteBox(form, Control::Text32, Tsum);
    WriteBox(form, Control::Text33, Ssum);
    WriteBox(form, Control::Text39, values.V2);
    PlotTimeStep(form.Picture2(), in, Tsum, Ssum, values.V2, values.F);

    // Burn-out: nine tenths of the start mass ejected.
    bool last = form.IsSelected(Control::Option1) && 0.1 * m1_0 >= m1;
    if (last) RecordBurnOut(form);
    if (values.StopRequested == 1) last = true;
    if (last) i = sweep.N;
    form.Yield();
  }
}
