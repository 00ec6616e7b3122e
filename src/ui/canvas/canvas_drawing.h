#pragma once

#include <cmath>
#include <optional>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "common/canvas.h"
#include "ui/canvas/canvas_geometry.h"
#include "ui/canvas/canvas_record.h"

class QPainter;

// The colours and the font a canvas is drawn with.
struct CanvasLook {
  QColor background;
  QColor foreground;  // of the texts
  QFont font;
};

// A circle much larger than the canvas could only show as a nearly straight arc; such radii never
// come from the plotting code, and no painter is handed coordinates that large.
inline constexpr double kLargestCircle = 1e5;

// Where a text whose top-left corner falls on the logical pixel `corner` is laid out: from the
// corner to well beyond the canvas, so a text is never wrapped or cut short by its area. Null for
// a text that cannot show (past the right or bottom edge, or so far beyond the others that the
// painter would be handed coordinates out of its range).
std::optional<QRectF> TextArea(QPointF corner, QSize logicalSize);

// Draws one line of text in the area as every picture of the canvas does; returns the rectangle
// the text took.
QRectF PaintCanvasText(QPainter& painter, const QRectF& area, const QString& text,
                       const CanvasLook& look);

// How one operation of the canvas's record turns into shapes, in the logical pixels of a canvas
// of the geometry's size, the same for every picture made of the record: the live canvas, its
// replay at another size or pixel ratio, the vector files. The shapes are then set by a painter
// in its own way (the raster canvas pixel for pixel, a vector file as exact outlines). It calls:
//   shapes.Segment(QPointF from, QPointF to, PackedColour)       a line; the ends may lie anywhere
//   shapes.Outline(QPointF corner, QPointF opposite, PackedColour)  an upright rectangle's sides
//   shapes.Dot(QPointF p, PackedColour)                          one logical pixel, p finite
//   shapes.Circle(QPointF centre, double radius, PackedColour)   an outline that can reach the
//                                                                canvas, radius within bounds
//   shapes.Text(const QRectF& area, const QString& text)         one line, from TextArea
template <typename Shapes>
void DrawOperation(const CanvasGeometry& geometry, const CanvasOperation& operation,
                   const QString* text, Shapes& shapes) {
  using Kind = CanvasOperation::Kind;
  const float x = operation.x, y = operation.y, a = operation.a, b = operation.b;
  const PackedColour colour = operation.Colour();
  const auto finite = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
  switch (operation.OperationKind()) {
    case Kind::Grid: {
      constexpr int right = CanvasGeometry::kGridRight, top = CanvasGeometry::kGridTop;
      for (int j = 0; j <= top; ++j) {
        shapes.Segment(geometry.ToPixel(0, j), geometry.ToPixel(right, j), colours::kGridGrey);
      }
      for (int i = 0; i <= right; ++i) {
        shapes.Segment(geometry.ToPixel(i, 0), geometry.ToPixel(i, top), colours::kGridGrey);
      }
      break;
    }
    case Kind::Line:
      shapes.Segment(geometry.ToPixel(x, y), geometry.ToPixel(a, b), colour);
      break;
    case Kind::Point: {
      const QPointF p = geometry.ToPixel(x, y);
      if (finite(p)) shapes.Dot(p, colour);
      break;
    }
    case Kind::Box:
      shapes.Outline(geometry.ToPixel(x, y),
                     geometry.ToPixel(static_cast<double>(x) + a, static_cast<double>(y) + b),
                     colour);
      break;
    case Kind::Circle: {
      const QPointF centre = geometry.ToPixel(x, y);
      const double r = std::fabs(static_cast<double>(a)) * geometry.PixelsPerUnitX();
      if (!finite(centre) || !std::isfinite(r) || r > kLargestCircle) return;
      // The outline's pen reaches half a pixel beyond the radius.
      const QSize size = geometry.Size();
      const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
      if (!bounds.intersects(QRectF(-1, -1, size.width() + 2, size.height() + 2))) return;
      shapes.Circle(centre, r, colour);
      break;
    }
    case Kind::Text: {
      const QPointF corner = geometry.ToPixel(x, y);
      if (!text || !finite(corner)) return;
      if (const std::optional<QRectF> area = TextArea(corner, geometry.Size())) {
        shapes.Text(*area, *text);
      }
      break;
    }
  }
}
