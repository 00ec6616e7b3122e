/*
 * Repeats a canvas's recorded operations on any painter as shapes instead of pixels.
 * PaintRecordAsVectors sets the clip and the background, then hands each operation to one
 * VectorPainter, which converts canvas units through CanvasGeometry and skips or cuts what lies
 * too far out. Positions are not rounded to whole pixels, unlike in CanvasImage, so the output
 * stays exact when scaled.
 */
#include "canvas_vectors.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygonF>

#include "canvas_image.h"

namespace {

using Kind = CanvasOperation::Kind;

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

class VectorPainter {
 public:
  VectorPainter(QPainter& painter, const CanvasImage& canvas)
      : painter_(painter),
        canvas_(canvas),
        geometry_(canvas.LogicalSize()),
        // Shapes are cut at a margin around the canvas: what lies beyond it cannot show.
        area_(-10.0, -10.0, canvas.LogicalSize().width() + 20.0,
              canvas.LogicalSize().height() + 20.0) {}

  // What a, b mean depends on the kind: the second end of a line, the width and height of a box,
  // or, for a alone, the radius of a circle. An early return skips just this operation.
  void Paint(const CanvasOperation& operation, const QString* text) {
    const float x = operation.x, y = operation.y, a = operation.a, b = operation.b;
    const QColor colour = CanvasImage::ToColor(operation.Colour());
    switch (operation.OperationKind()) {
      case Kind::Grid:
        for (int j = 0; j <= 11; ++j) Line(0, j, 25, j, CanvasImage::ToColor(colours::kGridGrey));
        for (int i = 0; i <= 25; ++i) Line(i, 0, i, 11, CanvasImage::ToColor(colours::kGridGrey));
        break;
      case Kind::Line:
        Line(x, y, a, b, colour);
        break;
      case Kind::Point: {
        const QPointF p = geometry_.ToPixel(x, y);
        // The finite test must come before any comparison with the area, here and in the other
        // kinds.
        if (!Finite(p) || !area_.contains(p)) return;
        painter_.fillRect(QRectF(p.x() - 0.5, p.y() - 0.5, 1.0, 1.0), colour);
        break;
      }
      case Kind::Box: {
        // An upright rectangle cut to the margin keeps its visible part exactly.
        const auto cut = [&](QPointF p) {
          return QPointF(std::clamp(p.x(), area_.left(), area_.right()),
                         std::clamp(p.y(), area_.top(), area_.bottom()));
        };
        const QPointF p = geometry_.ToPixel(x, y);
        const QPointF q = geometry_.ToPixel(static_cast<double>(x) + a, static_cast<double>(y) + b);
        if (!Finite(p) || !Finite(q)) return;
        // Sides beyond the margin are moved onto it, ten pixels outside the canvas: on a canvas
        // 500 wide, a box from 400 to 900 is drawn from 400 to 510.
        const QRectF box = QRectF(cut(p), cut(q)).normalized();
        Outline(colour);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolygon(QPolygonF(box));
        break;
      }
      case Kind::Circle: {
        const QPointF centre = geometry_.ToPixel(x, y);
        const double r = std::fabs(static_cast<double>(a)) * geometry_.PixelsPerUnitX();
        // The same limit as in CanvasImage::DrawCircle, so a circle missing there for its size is
        // missing here too.
        if (!Finite(centre) || !std::isfinite(r) || r > 1e5) return;
        if (!QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r).intersects(area_)) return;
        Outline(colour);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(centre, r, r);
        break;
      }
      case Kind::Text: {
        const QPointF corner = geometry_.ToPixel(x, y);
        const QSize size = canvas_.LogicalSize();
        // The same limits as in CanvasImage::DrawText; an operation that comes without its text
        // draws nothing.
        if (!text || !Finite(corner) || corner.x() > size.width() || corner.y() > size.height() ||
            corner.x() < -1e4 || corner.y() < -1e4) {
          return;
        }
        painter_.setFont(canvas_.Font());
        painter_.setPen(canvas_.Foreground());
        painter_.drawText(QRectF(corner, QSizeF(size.width() + 1e4, size.height() + 1e4)),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *text);
        break;
      }
    }
  }

 private:
  // The square cap extends a line half a pixel past its ends, covering the end pixels, and the
  // miter join keeps box corners sharp.
  void Outline(const QColor& colour) {
    painter_.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  }
  void Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    QPointF from = geometry_.ToPixel(x1, y1), to = geometry_.ToPixel(x2, y2);
    // ClipSegment shortens the two ends in place, so the line drawn below is the part within the
    // margin.
    if (!Finite(from) || !Finite(to) || !ClipSegment(from, to, area_)) return;
    Outline(colour);
    painter_.drawLine(from, to);
  }

  QPainter& painter_;
  const CanvasImage& canvas_;
  CanvasGeometry geometry_;
  QRectF area_;
};

}  // namespace

void PaintRecordAsVectors(QPainter& painter, const CanvasImage& canvas) {
  const QRectF whole(QPointF(0, 0), QSizeF(canvas.LogicalSize()));
  // The caller may have moved and scaled the painter, as the PDF export does; clip and shapes
  // follow that transform, and restore hands the caller's state back.
  painter.save();
  painter.setClipRect(whole);
  painter.fillRect(whole, canvas.Background());
  VectorPainter vectors(painter, canvas);
  canvas.Record().ForEach([&](const CanvasOperation& operation, const QString* text) {
    vectors.Paint(operation, text);
  });
  painter.restore();
}
