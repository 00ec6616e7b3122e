/*
 * Divides SI quantities by the canvas scales and marks the results as points. One function marks a
 * single step against time as it is made, the other goes through a stored trace against distance.
 */
#include "time_sweep_plot.h"

#include "mark_point.h"

void PlotTimeStep(Canvas& canvas, const SweepInputs& in, Real T, Real S, Real V, Real F) {
  const Real MT = in.MT, MS = in.MS, MV = in.MV, MF = in.MF, Fmin = in.Fmin;
  if (Abs(S) / MS < kOffCanvasGuard) MarkPoint(canvas, T / MT, S / MS, colours::kBlue);
  if (Abs(V / MV) < kOffCanvasGuard) MarkPoint(canvas, T / MT, V / MV, colours::kRed);
  if (Abs((F - Fmin) / MF) < kOffCanvasGuard)
    MarkPoint(canvas, T / MT, (F - Fmin) / MF, colours::kGreen);
}

void PlotAgainstDistance(Canvas& canvas, const SweepInputs& in, const SweepTrace& trace, Real Tsum,
                         Real Ssum) {
  const Real MT = in.MT, MV = in.MV, MF = in.MF, Fmin = in.Fmin;
  // With Ssum = 500 m, Tsum = 10 s and MT = 0.1 the scale is 5 m per unit, so 500 m stands at 100,
  // just as 10 s does.
  const Real MSstretched = Ssum * MT / Tsum;
  for (std::int64_t i = 0; i < trace.End(); i += trace.Stride()) {
    if (!trace.Filled(i)) continue;
    const Real S = trace.S(i), V = trace.V(i), F = trace.F(i);
    if (Abs(V / MV) < kOffCanvasGuard)
      MarkPoint(canvas, S / MSstretched, V / MV, colours::kNearBlack);
    if (Abs((F - Fmin) / MF) < kOffCanvasGuard) {
      MarkPoint(canvas, S / MSstretched, (F - Fmin) / MF, colours::kNearBlack);
    }
  }
}
