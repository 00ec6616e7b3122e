#include "sweep_by_speed.h"

#include <cstdint>

#include <QCoreApplication>

#include "common/form.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/run_recorder.h"
#include "increment/run_increment_calculation.h"
#include "mark_point.h"

namespace {

// The efficiency (100 kpd - kpd(min)) / Mkpd in blue, the duration (t - T(min)) / MT in red and
// the force (F - F(min)) / MF in green, at x. Each is drawn while its size without the minimum,
// 100 |kpd| / Mkpd, |t / MT| or |F / MF|, stays below the off-canvas guard.
void PlotSpeedStep(Canvas& canvas, const SweepInputs& in, Real x, Real kpd, Real t, Real F) {
  const Real Mkpd = in.Mkpd, MT = in.MT, MF = in.MF;
  if (100 * Abs(kpd) / Mkpd < kOffCanvasGuard) {
    MarkPoint(canvas, x, (100 * kpd - in.kpdMin) / Mkpd, colours::kBlue);
  }
  if (Abs(t / MT) < kOffCanvasGuard) MarkPoint(canvas, x, (t - in.Tmin) / MT, colours::kRed);
  if (Abs(F / MF) < kOffCanvasGuard) MarkPoint(canvas, x, (F - in.Fmin) / MF, colours::kGreen);
}

// "КПДmax =  " with the largest efficiency in percent, cut toward zero to two decimals, then
// "  при V=  " with the speed where it occurred.
QString LargestEfficiencyText(Real kpdMax, Real Vmax) {
  return QCoreApplication::translate("Sweep", "КПДmax =  %1  при V=  %2")
      .arg(FormatNumber((Fix(10000 * kpdMax) / 100).Value()), FormatNumber(Vmax.Value()));
}

}  // namespace

void SweepBySpeed(Form& form, const SweepInputs& in, SweepKind kind) {
  if (form.IsSelected(Control::Option17)) {
    form.ShowMessage(messages::SpeedSweepNeedsSpeeds());
    form.Select(Control::Option16);
  }
  const bool byVgo = kind == SweepKind::ExhaustSpeed;
  const Real StepsPerUnit = in.StepsPerUnit, Vn = in.Vn, Vk = in.Vk, MV = in.MV;
  const Real V1 = in.V1, V2 = in.V2, Vgo = in.Vgo, dV = in.dV;

  // The reference: the mean speed of the given increment, or the given exhaust speed.
  const float reference =
      CanvasCoordinate((byVgo ? ((V2 + V1) / 2 - Vn) / MV : (Vgo - Vn) / MV).Value());
  form.Picture2().DrawLine(reference, 0, reference, 10, colours::kReferenceGreen);

  // Vgo runs from Vn + step to Vk, V1 from Vn to Vk - step.
  const std::int32_t first = byVgo ? ToInt32(StepsPerUnit * Vn + 1) : ToInt32(StepsPerUnit * Vn);
  const std::int32_t last = byVgo ? ToInt32(StepsPerUnit * Vk) : ToInt32(StepsPerUnit * Vk - 1);

  WindowValues& values = form.Values();
  for (std::int64_t j = first; j <= last; ++j) {
    const Real swept = Real(static_cast<double>(j)) / StepsPerUnit;
    if (byVgo) {
      WriteBox(form, Control::Text2, swept);
    } else {
      WriteBox(form, Control::Text3, swept);
      WriteBox(form, Control::Text4, swept + dV);
    }

    RunIncrementCalculation(form);

    const Real speed = byVgo ? swept : Real(values.Vsr);
    RecordSpeedStep(form, speed.Value(), values.kpd, values.t, values.F);
    PlotSpeedStep(form.Picture2(), in, (speed - Vn) / MV, values.kpd, values.t, values.F);
    if (values.kpd > values.kpdMax) {  // a tie keeps the earlier, lower speed
      values.kpdMax = values.kpd;
      values.Vmax = speed.Value();
    }

    if (values.StopRequested == 1) j = ToInt32(StepsPerUnit * Vk);
    form.Yield();
  }

  form.Picture2().DrawText(15, 9.7f, LargestEfficiencyText(values.kpdMax, values.Vmax));
}
