#pragma once

#include "common/checked.h"
#include "sweep_inputs.h"
#include "sweep_trace.h"

class Canvas;

// Marks one step of a sweep by time with points at x = T / MT: the distance S / MS in blue, the
// speed V / MV in red and the force (F - F(min)) / MF in green. A point whose scaled size
// (|S| / MS, |V / MV|, |(F - F(min)) / MF|) reaches the off-canvas guard is not drawn, and the
// abscissa is divided out only for a point that is drawn.
void PlotTimeStep(Canvas& canvas, const SweepInputs& in, Real T, Real S, Real V, Real F);

// The speed and the force of every filled entry of the trace against its distance, in the
// near-black colour. The distance scale is stretched to MS' = Ssum MT / Tsum, so that the last
// distance stands at the abscissa of the last time. A Tsum of 0 throws ArithmeticFailure, and so
// does an MS' of 0 at the first point drawn.
void PlotAgainstDistance(Canvas& canvas, const SweepInputs& in, const SweepTrace& trace, Real Tsum,
                         Real Ssum);
