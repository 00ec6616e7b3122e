#pragma once

#include "common/canvas.h"
#include "common/checked.h"

// One point of a sweep's curve at (x, y) in canvas units.
inline void MarkPoint(Canvas& canvas, Real x, Real y, PackedColour colour) {
  DrawMarker(canvas, MarkerShape::Point, x.Value(), y.Value(), colour);
}
