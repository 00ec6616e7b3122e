#pragma once

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include "canvas_drawing.h"
#include "canvas_image.h"

// The shapes of DrawOperation as exact outlines with a one-pixel pen.
class VectorShapes {
 public:
  VectorShapes(QPainter& painter, QSize logicalSize, const CanvasLook& look)
      : painter_(painter),
        look_(look),
        // Shapes are cut at a margin around the canvas: what lies beyond it cannot show.
        area_(-10.0, -10.0, logicalSize.width() + 20.0, logicalSize.height() + 20.0) {}

  void Segment(QPointF from, QPointF to, PackedColour colour) {
    if (!ClipSegment(from, to, area_)) return;
    Outline(colour);
    painter_.drawLine(from, to);
  }
  void Outline(QPointF corner, QPointF opposite, PackedColour colour) {
    if (!Finite(corner) || !Finite(opposite)) return;
    // An upright rectangle cut to the margin keeps its visible part exactly.
    const auto cut = [&](QPointF p) {
      return QPointF(std::clamp(p.x(), area_.left(), area_.right()),
                     std::clamp(p.y(), area_.top(), area_.bottom()));
    };
    Outline(colour);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(QPolygonF(QRectF(cut(corner), cut(opposite)).normalized()));
  }
  void Dot(QPointF p, PackedColour colour) {
    if (!area_.contains(p)) return;
    painter_.fillRect(QRectF(p.x() - 0.5, p.y() - 0.5, 1.0, 1.0), CanvasImage::ToColor(colour));
  }
  void Circle(QPointF centre, double radius, PackedColour colour) {
    Outline(colour);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(centre, radius, radius);
  }
  void Text(const QRectF& area, const QString& text) {
    PaintCanvasText(painter_, area, text, look_);
  }

 private:
  static bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
  void Outline(PackedColour colour) {
    painter_.setPen(
        QPen(CanvasImage::ToColor(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  }

  QPainter& painter_;
  const CanvasLook& look_;
  QRectF area_;
};
