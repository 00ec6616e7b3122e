#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "common/canvas.h"
#include "ui/canvas/canvas_drawing.h"
#include "ui/canvas/canvas_geometry.h"
#include "ui/canvas/canvas_record.h"
#include "ui/canvas/pen_footprint.h"

// The canvas's persistent image: what is drawn stays until it is cleared, and is never recomputed.
// The image has the inner size of the canvas times the device pixel ratio, so it stays crisp on a
// high-DPI screen; all geometry below is in logical pixels. Every operation since the last clear
// is also kept in a record, and the image is drawn by the same code that replays the record.
// What an operation draws is decided by DrawOperation, which the vector pictures share; how its
// shapes are set is this canvas's own: the grid, boxes, lines, points and small circles are
// written straight into the image pixel for pixel as a one-pixel QPainter pen would set them
// (PenFootprint), and only what that cannot imitate goes through a QPainter.
class CanvasImage : public Canvas {
 public:
  CanvasImage(QSize logicalSize, qreal devicePixelRatio, QColor background, QColor foreground,
              QFont font);

  void ClearCanvas() override;
  void DrawGrid() override;
  void DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) override;
  void PlotPoint(float x, float y, PackedColour colour) override;
  void DrawBox(float x, float y, float width, float height, PackedColour colour) override;
  void DrawCircle(float x, float y, float radius, PackedColour colour) override;
  void DrawText(float x, float y, const QString& text) override;

  const QImage& Image() const { return image_; }
  QSize LogicalSize() const { return geometry_.Size(); }
  qreal DevicePixelRatio() const { return ratio_; }
  const CanvasLook& Look() const { return look_; }
  QColor Background() const { return look_.background; }
  QColor Foreground() const { return look_.foreground; }
  const QFont& Font() const { return look_.font; }

  const CanvasRecord& Record() const { return record_; }
  CanvasRecord& Record() { return record_; }
  // The record drawn again on a fresh image of the same logical size at the given pixel ratio;
  // at the canvas's own ratio it is the canvas image, as long as the record is complete.
  QImage Replay(qreal devicePixelRatio) const;
  // The record drawn again as a canvas of another logical size would draw it: the grid and the
  // plotted shapes spread over the new size, lines and texts as thick and as large as here.
  QImage Replay(QSize logicalSize, qreal devicePixelRatio) const;

  // The logical pixel that canvas coordinates (x, y) fall on (which may lie outside the image).
  QPoint PixelOf(double x, double y) const;
  // The colour shown at canvas coordinates (x, y); invalid outside the image.
  QColor ColourAt(double x, double y) const;

  // The logical area drawn on since the last call, which is then forgotten.
  QRect TakeDirty();
  // Called when the first change after TakeDirty is made.
  std::function<void()> changed;

  static QColor ToColor(PackedColour colour);
  static QRgb ToRgb(PackedColour colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  }

 private:
  // The shapes of DrawOperation as this canvas sets them.
  class Raster;

  // Keeps the operation in the record and draws it.
  void Draw(const CanvasOperation& operation);
  // Draws one operation into the image: the live canvas and the replay both come through here.
  void Paint(const CanvasOperation& operation, const QString* text);

  // How the shapes are set, in logical pixels: straight into the image where the pen's footprint
  // allows, with a QPainter elsewhere (and always for texts).
  // Sets the logical pixel p rounds to.
  void PaintPoint(QPointF p, PackedColour colour);
  // Draws the segments, each clipped to the image.
  void DrawClippedLines(std::initializer_list<std::pair<QPointF, QPointF>> segments,
                        PackedColour colour);
  // The four sides of an upright rectangle with the opposite corners given: in one pass from
  // the pen's footprint of the whole outline where it lies inside, side by side otherwise.
  void PaintOutline(QPointF corner, QPointF opposite, PackedColour colour);
  // A circle around the logical pixel the centre rounds to.
  void PaintCircle(QPointF centre, double radius, PackedColour colour);
  void PaintText(const QRectF& area, const QString& text);
  // Whether a shape that covers these device pixels is written without a painter.
  bool SafelyInside(const QRect& devicePixels) const;
  // Sets the device pixels of the rectangle that lie inside the image.
  void FillDevicePixels(const QRect& area, QRgb rgb);
  // Sets the spans' device pixels, offsets from origin, all inside the image.
  void WriteSpans(const PenFootprint::Spans& spans, QPoint origin, QRgb rgb);
  void MarkDirty(const QRect& area);

  CanvasGeometry geometry_;
  qreal ratio_;
  CanvasLook look_;
  QImage image_;
  QRect dirty_;
  std::optional<PenFootprint> pen_;  // null where markers are drawn with a painter
  CanvasRecord record_;
};
