/*
 * Narrows plot coordinates from double to float, refusing those out of range, and draws markers
 * through the abstract canvas.
 */
#include "canvas.h"

#include <cmath>
#include <limits>

#include "failures.h"

float CanvasCoordinate(double value) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
    throw ArithmeticFailure("canvas coordinate out of range");
  }
  return static_cast<float>(value);
}

void DrawMarker(Canvas& canvas, MarkerShape shape, double x, double y, PackedColour colour) {
  switch (shape) {
    case MarkerShape::Point:
      canvas.PlotPoint(CanvasCoordinate(x), CanvasCoordinate(y), colour);
      break;
    case MarkerShape::Square:
      // The corner is offset by half the side: x = 5 spans 4.9 to 5.1.
      canvas.DrawBox(CanvasCoordinate(x - 0.1), CanvasCoordinate(y - 0.1), 0.2f, 0.2f, colour);
      break;
    case MarkerShape::Circle:
      canvas.DrawCircle(CanvasCoordinate(x), CanvasCoordinate(y), 0.1f, colour);
      break;
  }
}
