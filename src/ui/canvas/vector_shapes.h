#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include "ui/canvas/canvas_drawing.h"
#include "ui/canvas/canvas_image.h"

// The shapes of DrawOperation as exact outlines with a one-pixel pen, cut at the edges of the
// canvas by their geometry: a file format that ignores the painter's clip (SVG) then shows
// nothing beyond the canvas either. A stroke reaches at most half a pixel over an edge.
class VectorShapes {
 public:
  VectorShapes(QPainter& painter, QSize logicalSize, const CanvasLook& look)
      : painter_(painter), look_(look), area_(QPointF(0, 0), QSizeF(logicalSize)) {}

  void Segment(QPointF from, QPointF to, PackedColour colour) {
    QPointF a = from, b = to;
    if (!ClipSegment(a, b, area_)) return;
    if (a == from && b == to) {
      Outline(colour, Qt::SquareCap);
      painter_.drawLine(a, b);
      return;
    }
    // A cut end stops at the edge; an end inside keeps the half pixel of a square cap.
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0) return;
    const QPointF half = along * (0.5 / length);
    if (a == from) a -= half;
    if (b == to) b += half;
    Outline(colour, Qt::FlatCap);
    painter_.drawLine(a, b);
  }
  void Outline(QPointF corner, QPointF opposite, PackedColour colour) {
    if (!Finite(corner) || !Finite(opposite)) return;
    const QRectF box = QRectF(corner, opposite).normalized();
    if (area_.contains(box)) {
      Outline(colour, Qt::SquareCap);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawPolygon(QPolygonF(box));
      return;
    }
    // Across an edge, each side is cut on its own: no side is made up along the edge.
    Segment(box.topLeft(), box.topRight(), colour);
    Segment(box.topRight(), box.bottomRight(), colour);
    Segment(box.bottomRight(), box.bottomLeft(), colour);
    Segment(box.bottomLeft(), box.topLeft(), colour);
  }
  void Dot(QPointF p, PackedColour colour) {
    const QRectF pixel = QRectF(p.x() - 0.5, p.y() - 0.5, 1.0, 1.0) & area_;
    if (pixel.isEmpty()) return;
    painter_.fillRect(pixel, CanvasImage::ToColor(colour));
  }
  void Circle(QPointF centre, double radius, PackedColour colour) {
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (area_.contains(bounds)) {
      Outline(colour, Qt::SquareCap);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawEllipse(centre, radius, radius);
      return;
    }
    const QPainterPath arcs = ArcsInside(centre, radius);
    if (arcs.isEmpty()) return;
    Outline(colour, Qt::FlatCap);
    painter_.strokePath(arcs, painter_.pen());
  }
  void Text(const QRectF& area, const QString& text) {
    PaintCanvasText(painter_, area, text, look_);
  }

 private:
  static bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
  void Outline(PackedColour colour, Qt::PenCapStyle cap) {
    painter_.setPen(QPen(CanvasImage::ToColor(colour), 1.0, Qt::SolidLine, cap, Qt::MiterJoin));
  }
  // The arcs of the circle inside the canvas, between the points where it crosses an edge.
  // Angles as QPainterPath counts them: degrees, counter-clockwise from three o'clock.
  QPainterPath ArcsInside(QPointF centre, double radius) const {
    std::vector<double> angles;
    const auto crossings = [&](double offset, bool vertical) {
      if (std::fabs(offset) >= radius) return;
      const double along = std::sqrt(radius * radius - offset * offset);
      for (double side : {along, -along}) {
        const double dx = vertical ? offset : side, dy = vertical ? side : offset;
        angles.push_back(std::atan2(-dy, dx) * 180 / std::numbers::pi);
      }
    };
    crossings(area_.left() - centre.x(), true);
    crossings(area_.right() - centre.x(), true);
    crossings(area_.top() - centre.y(), false);
    crossings(area_.bottom() - centre.y(), false);
    QPainterPath arcs;
    if (angles.empty()) return arcs;
    std::sort(angles.begin(), angles.end());
    angles.push_back(angles.front() + 360);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
      const double sweep = angles[i + 1] - angles[i];
      const double middle = (angles[i] + sweep / 2) * std::numbers::pi / 180;
      const QPointF at(centre.x() + radius * std::cos(middle),
                       centre.y() - radius * std::sin(middle));
      if (sweep <= 0 || !area_.contains(at)) continue;
      arcs.arcMoveTo(circle, angles[i]);
      arcs.arcTo(circle, angles[i], sweep);
    }
    return arcs;
  }

  QPainter& painter_;
  const CanvasLook& look_;
  QRectF area_;
};
