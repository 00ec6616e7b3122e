/*
 * Shows one sample as three numbers and up to three scaled markers, and draws the line that serves
 * as zero for the forced mass. The boxes are written before any scaling, so a scale that fails
 * leaves the numbers shown.
 */
#include "plot_motion_sample.h"

#include "common/form.h"

void PlotMotionSample(Form& form, const MotionSample& sample, const PlotScales& scales,
                      MarkerShape shape) {
  const auto& [T, S, V, F, TF] = sample;
  const auto& [MT, MS, MV, MF, Fmin, y0] = scales;
  WriteBox(form, Control::Text32, T);
  WriteBox(form, Control::Text33, S);
  WriteBox(form, Control::Text39, V);

  Canvas& canvas = form.Picture2();
  const auto mark = [&](Real x, Real y, PackedColour colour) {
    DrawMarker(canvas, shape, x.Value(), y.Value(), colour);
  };
  // S is tested as |S| / MS, V and F as the size of the quotient.
  if (Abs(S) / MS < kOffCanvasGuard) mark(T / MT, S / MS + y0, colours::kBlue);
  if (Abs(V / MV) < kOffCanvasGuard) mark(T / MT, V / MV + y0, colours::kRed);
  // With F = 30, Fmin = 10, MF = 5 and y0 = 5 the marker lies at 20 / 5 + 5 = 9; the guard sees
  // the 4, without the baseline.
  if (Abs((F - Fmin) / MF) < kOffCanvasGuard) mark(TF / MT, (F - Fmin) / MF + y0, colours::kGreen);
}

void DrawOscillationAxis(Canvas& canvas) { canvas.DrawLine(0, 5, 25, 5, colours::kNearBlack); }
