#pragma once

#include "common/canvas.h"
#include "motion_problem.h"

class Form;

// Shows the sample in "Tsum" (Text32), "Ssum" (Text33) and "Vsum" (Text39) and marks it on the
// canvas with the method's shape: S in blue, V in red and F − Fmin in green, each above the
// baseline y0 at x = T / MT (F at TF / MT). A value whose scaled size reaches the off-canvas
// guard is not drawn (its box is still written); the abscissa is divided out only for a marker
// that is drawn, so MT = 0 fails only then.
void PlotMotionSample(Form& form, const MotionSample& sample, const PlotScales& scales,
                      MarkerShape shape);

// The zero level of the oscillation, from (0, 5) to (25, 5), drawn once before a forced-mass run.
void DrawOscillationAxis(Canvas& canvas);
