/*
 * Replays a canvas record through a QPainter as vector shapes. The overload taking a CanvasImage
 * supplies its record, size and look; the next lays the background and hands over to the one that
 * draws operations from a position on.
 */
#include "canvas_vectors.h"

#include <QPainter>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/vector_shapes.h"

void PaintRecordAsVectors(QPainter& painter, const CanvasRecord& record, QSize logicalSize,
                          const CanvasLook& look) {
  const QRectF whole(QPointF(0, 0), QSizeF(logicalSize));
  painter.save();
  painter.setClipRect(whole, Qt::IntersectClip);
  painter.fillRect(whole, look.background);
  painter.restore();
  PaintRecordAsVectors(painter, record, CanvasRecord::Position{}, logicalSize, look);
}

void PaintRecordAsVectors(QPainter& painter, const CanvasRecord& record,
                          CanvasRecord::Position from, QSize logicalSize, const CanvasLook& look) {
  painter.save();
  // Intersecting keeps any clip the caller has set, and the rectangle follows the painter's
  // current transform, so it scales with the picture.
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(logicalSize)), Qt::IntersectClip);
  const CanvasGeometry geometry(logicalSize);
  VectorShapes shapes(painter, logicalSize, look);
  record.ForEachFrom(from, [&](const CanvasOperation& operation, const QString* text) {
    DrawOperation(geometry, operation, text, shapes);
  });
  painter.restore();
}

void PaintRecordAsVectors(QPainter& painter, const CanvasImage& canvas) {
  PaintRecordAsVectors(painter, canvas.Record(), canvas.LogicalSize(), canvas.Look());
}
