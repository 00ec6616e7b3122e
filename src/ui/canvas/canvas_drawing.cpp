/*
 * Lays out and paints the texts of a canvas: TextArea decides whether a text can show and where,
 * and PaintCanvasText draws it there.
 */
#include "canvas_drawing.h"

#include <QPainter>

namespace {

// How far beyond the canvas a text's corner may lie, and its area reaches.
constexpr double kTextReach = 1e4;

}  // namespace

std::optional<QRectF> TextArea(QPointF corner, QSize logicalSize) {
  if (corner.x() > logicalSize.width() || corner.y() > logicalSize.height() ||
      corner.x() < -kTextReach || corner.y() < -kTextReach) {
    return std::nullopt;
  }
  // On a canvas of 500 by 200 the area is 10500 by 10200, so from a corner at -10000 it still
  // reaches the right edge.
  return QRectF(corner,
                QSizeF(logicalSize.width() + kTextReach, logicalSize.height() + kTextReach));
}

QRectF PaintCanvasText(QPainter& painter, const QRectF& area, const QString& text,
                       const CanvasLook& look) {
  painter.setFont(look.font);
  painter.setPen(look.foreground);
  QRectF drawn;
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &drawn);
  return drawn;
}
