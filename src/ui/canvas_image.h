#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <initializer_list>
#include <utility>

#include "common/canvas.h"

// The canvas's persistent image: what is drawn stays until it is cleared, and is never recomputed.
// The image has the inner size of the canvas times the device pixel ratio, so it stays crisp on a
// high-DPI screen; all geometry below is in logical pixels.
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
  QSize LogicalSize() const { return size_; }

  // The logical pixel that canvas coordinates (x, y) fall on (which may lie outside the image).
  QPoint PixelOf(double x, double y) const;
  // The colour shown at canvas coordinates (x, y); invalid outside the image.
  QColor ColourAt(double x, double y) const;

  // The logical area drawn on since the last call, which is then forgotten.
  QRect TakeDirty();
  // Called when the first change after TakeDirty is made.
  std::function<void()> changed;

  static QColor ToColor(PackedColour colour);

 private:
  QPointF ToPixel(double x, double y) const;
  double PixelsPerUnitX() const;
  // Draws the segments (in pixels) with one painter, each clipped to the image.
  void DrawClippedLines(std::initializer_list<std::pair<QPointF, QPointF>> segments,
                        PackedColour colour);
  void MarkDirty(const QRect& area);

  QSize size_;
  qreal ratio_;
  QColor background_;
  QColor foreground_;
  QFont font_;
  QImage image_;
  QRect dirty_;
};
