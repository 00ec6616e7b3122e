#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

// Where canvas units fall on a canvas of a given logical size in pixels. The edges of the
// coordinate system fall on the centres of the outermost pixels, so the grid lines x = 0, x = 25
// and y = 0 are all visible.
class CanvasGeometry {
 public:
  static constexpr double kUnitsWide = 25.0;
  static constexpr double kUnitsHigh = 10.5;
  // The grid's lines, one unit apart: vertical ones at x = 0 … kGridRight and horizontal ones at
  // y = 0 … kGridTop, each across the whole grid. The line y = kGridTop and the tops of the
  // vertical lines lie above the canvas, which shows 11 horizontal lines and 26 vertical ones.
  static constexpr int kGridRight = static_cast<int>(kUnitsWide);
  static constexpr int kGridTop = 11;

  explicit CanvasGeometry(QSize logicalSize) : size_(logicalSize) {}

  QSize Size() const { return size_; }
  double PixelsPerUnitX() const { return (size_.width() - 1) / kUnitsWide; }
  QPointF ToPixel(double x, double y) const {
    return QPointF(x * PixelsPerUnitX(), (kUnitsHigh - y) * (size_.height() - 1) / kUnitsHigh);
  }

 private:
  QSize size_;
};

// Clips the segment to the rectangle; false when nothing of it is inside or an end is not finite.
// Horizontal and vertical segments (the grid, the reference lines, the sides of a box) are clipped
// exactly however far their ends lie; others by Liang-Barsky, whose result is kept inside the
// rectangle.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area);
