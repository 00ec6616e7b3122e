/*
 * Composes the canvas with its frame's legend and labels, for any painter or as an image. The
 * fitted and image variants only set up scale and origin, then both go through PaintFramedPicture,
 * which takes the canvas content as a callback.
 */
#include "framed_picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_vectors.h"

void SmoothPainting(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
}

void PaintFramedPicture(QPainter& painter, const CanvasFrame& frame, const CanvasImage& canvas) {
  PaintFramedPicture(painter, frame, [&](QPainter& onCanvas) {
    // A record that hit its limit lacks the later operations, so the raster image, which has them
    // all, is stretched over the canvas area instead.
    if (canvas.Record().Complete()) {
      PaintRecordAsVectors(onCanvas, canvas.Record(), frame.canvasSize, canvas.Look());
    } else {
      onCanvas.drawImage(QRectF(QPointF(0, 0), QSizeF(frame.canvasSize)), canvas.Image());
    }
  });
}

void PaintFramedPicture(QPainter& painter, const CanvasFrame& frame,
                        const std::function<void(QPainter&)>& paintCanvas) {
  const QRectF bounds = FramedBounds(frame);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), bounds.size()), Qt::white);
  // Moves the bounds' top-left corner to the origin: with bounds starting at (-40, -10), canvas
  // point (0, 0) lands at (40, 10).
  painter.translate(-bounds.topLeft());
  paintCanvas(painter);
  PaintFrameLegend(painter, frame);
  PaintFrameLabels(painter, frame);
  painter.restore();
}

Fitted FitInto(const QSizeF& picture, const QRectF& area) {
  // An empty picture would make the divisions below divide by zero.
  if (picture.isEmpty()) return {1.0, area.topLeft()};
  const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
  // Centres the scaled picture: 200 by 100 in a 400 by 400 area at (0, 0) gets scale 2 and origin
  // (0, 100).
  return {scale, area.center() - QPointF(picture.width(), picture.height()) * scale / 2};
}

void PaintFramedPictureFitted(QPainter& painter, const QRectF& area, const CanvasFrame& frame,
                              const CanvasImage& canvas) {
  const Fitted fitted = FitInto(FramedBounds(frame).size(), area);
  painter.save();
  painter.translate(fitted.origin);
  painter.scale(fitted.scale, fitted.scale);
  PaintFramedPicture(painter, frame, canvas);
  painter.restore();
}

QImage FramedImage(const CanvasFrame& frame, const CanvasImage& canvas, double scale) {
  const QSizeF size = FramedBounds(frame).size() * scale;
  QImage image(
      QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))),
      QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  SmoothPainting(painter);
  painter.scale(scale, scale);
  PaintFramedPicture(painter, frame, canvas);
  return image;
}
