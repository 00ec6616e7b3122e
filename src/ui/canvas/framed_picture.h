#pragma once

#include <functional>

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "ui/canvas/canvas_frame.h"

class CanvasImage;
class QPainter;

// The canvas with its scale around it, as the window shows them: white, the labels of the frame
// (and the legend beneath them, where the frame has one), and the canvas's record drawn as vectors
// (the live image, smoothly scaled, once the record stopped growing at its limit). In logical
// pixels, the top-left corner of FramedBounds at (0, 0), at whatever scale the painter is set to.
void PaintFramedPicture(QPainter& painter, const CanvasFrame& frame, const CanvasImage& canvas);
// The same with the drawing area painted by paintCanvas, in the canvas's logical pixels (the
// drawing area's top-left corner at (0, 0)).
void PaintFramedPicture(QPainter& painter, const CanvasFrame& frame,
                        const std::function<void(QPainter&)>& paintCanvas);

// How a picture of the given size is shown as large as fits into an area, in its middle.
struct Fitted {
  double scale;
  QPointF origin;  // where the picture's top-left corner falls
};
Fitted FitInto(const QSizeF& picture, const QRectF& area);

// The framed picture, as large as fits, in the middle of the area.
void PaintFramedPictureFitted(QPainter& painter, const QRectF& area, const CanvasFrame& frame,
                              const CanvasImage& canvas);

// The framed picture at `scale` times its logical size, lines and texts smoothed.
QImage FramedImage(const CanvasFrame& frame, const CanvasImage& canvas, double scale);

// Sets the painter for a smooth picture: lines, texts and scaled images antialiased.
void SmoothPainting(QPainter& painter);
