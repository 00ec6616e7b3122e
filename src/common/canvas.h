#pragma once

#include <cstdint>

#include <QString>

// The plot canvas as the plotting code sees it. Coordinates are canvas units: x from 0 at the left
// edge to 25 at the right, y from 0 at the bottom edge to 10.5 at the top. One unit is what the
// window's scale fields call "см". Anything outside the visible area is clipped silently.

// red + 256 * green + 65536 * blue
using PackedColour = std::int32_t;

constexpr PackedColour Rgb(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

namespace colours {
inline constexpr PackedColour kGridGrey = Rgb(200, 200, 200);
inline constexpr PackedColour kBlue = Rgb(0, 0, 250);            // distance; efficiency
inline constexpr PackedColour kRed = Rgb(255, 0, 0);             // speed; increment duration
inline constexpr PackedColour kGreen = Rgb(0, 250, 0);           // force
inline constexpr PackedColour kReferenceGreen = Rgb(0, 200, 0);  // reference line of the sweeps
inline constexpr PackedColour kNearBlack = 1;                    // V(s), F(s), oscillation axis
}  // namespace colours

// A plotted quantity whose scaled magnitude reaches this many units is not drawn at all.
inline constexpr double kOffCanvasGuard = 20.0;

enum class MarkerShape { Point, Square, Circle };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Erases everything, grid included, to the background colour.
  virtual void ClearCanvas() = 0;
  // Sets the coordinate system and draws the grey grid: 11 horizontal lines (y = 0 … 10) and 26
  // vertical ones (x = 0 … 25), one unit apart. Erases nothing.
  virtual void DrawGrid() = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) = 0;
  // Sets the single pixel at (x, y).
  virtual void PlotPoint(float x, float y, PackedColour colour) = 0;
  // Outline rectangle with opposite corners (x, y) and (x + width, y + height).
  virtual void DrawBox(float x, float y, float width, float height, PackedColour colour) = 0;
  // Outline circle around (x, y); the radius is measured in x units.
  virtual void DrawCircle(float x, float y, float radius, PackedColour colour) = 0;
  // One line of text whose top-left corner stands at (x, y).
  virtual void DrawText(float x, float y, const QString& text) = 0;
};

// A coordinate computed in double precision, narrowed for the canvas. A value beyond the range of
// a float is an overflow, thrown as ArithmeticFailure.
float CanvasCoordinate(double value);

// Marks (x, y): Point one pixel, Square an outline square of side 0.2, Circle an outline circle of
// radius 0.1, each centred on the point.
void DrawMarker(Canvas& canvas, MarkerShape shape, double x, double y, PackedColour colour);
