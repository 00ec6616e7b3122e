#include "large_view_picture.h"

#include <cmath>

#include <QPainter>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/framed_picture.h"
#include "ui/canvas/vector_shapes.h"

namespace {

// The shapes of DrawOperation in the large view's picture: the markers written from their
// stamps, what the stamps do not cover (lines, texts, shapes cut at the margin or larger than a
// stamp) painted as vectors; what cannot reach the drawing area is skipped.
class StampedShapes {
 public:
  StampedShapes(QPainter& painter, QSize canvasSize, const CanvasLook& look,
                const DevicePixels& pixels, MarkerStamps& stamps)
      : vectors_(painter, canvasSize, look),
        toDevice_(painter.deviceTransform()),
        pixels_(pixels),
        stamps_(stamps),
        // As VectorShapes cuts the shapes: what lies inside the canvas is drawn whole.
        area_(QPointF(0, 0), QSizeF(canvasSize)),
        clip_(pixels.clip) {}

  void Segment(QPointF from, QPointF to, PackedColour colour) {
    vectors_.Segment(from, to, colour);
    changed_ |= pixels_.clip;
  }
  void Outline(QPointF corner, QPointF opposite, PackedColour colour) {
    if (!Finite(corner) || !Finite(opposite)) return;
    const QRectF outline = QRectF(corner, opposite).normalized();
    // The pen reaches half a logical pixel beyond the outline.
    if (Outside(outline.adjusted(-0.5, -0.5, 0.5, 0.5))) return;
    if (area_.contains(outline) && Stamped(outline.size())) {
      Write(stamps_.Outline(outline.size(), toDevice_.map(outline.topLeft())), colour);
      return;
    }
    vectors_.Outline(corner, opposite, colour);
    changed_ |= pixels_.clip;
  }
  void Dot(QPointF p, PackedColour colour) {
    const QRectF pixel(p.x() - 0.5, p.y() - 0.5, 1.0, 1.0);
    if (Outside(pixel)) return;
    if (area_.contains(pixel)) {
      Write(stamps_.Dot(toDevice_.map(pixel.topLeft())), colour);
      return;
    }
    vectors_.Dot(p, colour);
    changed_ |= pixels_.clip;
  }
  void Circle(QPointF centre, double radius, PackedColour colour) {
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (Outside(circle.adjusted(-0.5, -0.5, 0.5, 0.5))) return;
    if (area_.contains(circle) && Stamped(circle.size())) {
      Write(stamps_.Circle(radius, toDevice_.map(centre)), colour);
      return;
    }
    vectors_.Circle(centre, radius, colour);
    changed_ |= pixels_.clip;
  }
  void Text(const QRectF& area, const QString& text) {
    vectors_.Text(area, text);
    changed_ |= pixels_.clip;
  }

  QRect Changed() const { return changed_; }

 private:
  static bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
  // Whether nothing of the logical rectangle can show in the drawing area (a pixel spare for
  // the antialiased edge).
  bool Outside(const QRectF& logical) const {
    return !toDevice_.mapRect(logical).adjusted(-1, -1, 1, 1).intersects(clip_);
  }
  // Whether a shape of the logical size, with its pen, fits a stamp.
  bool Stamped(QSizeF size) const {
    const double scale = stamps_.Scale();
    return (size.width() + 1.0) * scale <= MarkerStamps::kLargestStamp &&
           (size.height() + 1.0) * scale <= MarkerStamps::kLargestStamp;
  }
  void Write(const MarkerStamps::Placed& placed, PackedColour colour) {
    changed_ |= WriteStamp(pixels_, *placed.stamp, placed.origin, CanvasImage::ToRgb(colour));
  }

  VectorShapes vectors_;
  QTransform toDevice_;
  const DevicePixels& pixels_;
  MarkerStamps& stamps_;
  QRectF area_;
  QRectF clip_;
  QRect changed_;
};

// The painter set to the logical pixels of the canvas's drawing area, as the window's framed
// picture, fitted into the view, places it; and the scale from those pixels to device pixels.
void MapToCanvas(QPainter& painter, const ViewScene& scene) {
  const QRectF bounds = FramedBounds(scene.frame);
  const Fitted fitted = FitInto(bounds.size(), QRectF(QPointF(0, 0), QSizeF(scene.size)));
  painter.translate(fitted.origin);
  painter.scale(fitted.scale, fitted.scale);
  painter.translate(-bounds.topLeft());
}

}  // namespace

QSize ViewScene::DeviceSize() const { return (QSizeF(size) * ratio).toSize(); }

ViewScene SceneOf(QSize size, qreal ratio, const CanvasFrame& frame, const CanvasImage& canvas) {
  const auto own = [](const QFont& font) {
    QFont made;
    made.fromString(font.toString());
    return made;
  };
  ViewScene scene;
  scene.size = size;
  scene.ratio = ratio;
  scene.frame = frame;
  scene.frame.font = own(frame.font);
  scene.look = canvas.Look();
  scene.look.font = own(canvas.Look().font);
  if (canvas.Record().Complete()) {
    scene.record = canvas.Record().Share();
  } else {
    scene.liveImage = canvas.Image().copy();
  }
  return scene;
}

QRect DeviceClip(const QTransform& toDevice, const QRectF& logical) {
  // The painter keeps the device pixels between the rounded edges of the mapped rectangle.
  const QRectF mapped = toDevice.mapRect(logical);
  const int left = qRound(mapped.left()), top = qRound(mapped.top());
  const int right = qRound(mapped.right()), bottom = qRound(mapped.bottom());
  return QRect(left, top, right - left, bottom - top);
}

ViewPainter::ViewPainter() = default;

ViewPainter::~ViewPainter() = default;

MarkerStamps& ViewPainter::StampsFor(const QPainter& painter) {
  const double scale = painter.deviceTransform().m11();
  if (!stamps_ || stamps_->Scale() != scale) stamps_ = std::make_unique<MarkerStamps>(scale);
  return *stamps_;
}

ViewPainter::Painted ViewPainter::PaintOperations(QPainter& painter, uchar* bits,
                                                  const QImage& picture, const ViewScene& scene,
                                                  const CanvasRecord::Snapshot& record,
                                                  CanvasRecord::Position from, std::size_t until) {
  const QRectF whole(QPointF(0, 0), QSizeF(scene.frame.canvasSize));
  painter.save();
  painter.setClipRect(whole, Qt::IntersectClip);
  const DevicePixels pixels{bits, picture.bytesPerLine(),
                            DeviceClip(painter.deviceTransform(), whole) & picture.rect()};
  StampedShapes shapes(painter, scene.frame.canvasSize, scene.look, pixels, StampsFor(painter));
  const CanvasGeometry geometry(scene.frame.canvasSize);
  const CanvasRecord::Position reached = record.ForEachBetween(
      from, until, [&](const CanvasOperation& operation, const QString* text) {
        DrawOperation(geometry, operation, text, shapes);
      });
  painter.restore();
  return {reached, shapes.Changed()};
}

std::optional<QImage> ViewPainter::Whole(const ViewScene& scene,
                                         const std::function<bool()>& cancelled) {
  QImage picture(scene.DeviceSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(scene.ratio);
  picture.fill(Qt::white);
  uchar* const bits = picture.bits();  // detached before the painter begins
  bool stopped = false;
  {
    QPainter painter(&picture);
    SmoothPainting(painter);
    const Fitted fitted =
        FitInto(FramedBounds(scene.frame).size(), QRectF(QPointF(0, 0), QSizeF(scene.size)));
    painter.translate(fitted.origin);
    painter.scale(fitted.scale, fitted.scale);
    PaintFramedPicture(painter, scene.frame, [&](QPainter& onCanvas) {
      const QRectF whole(QPointF(0, 0), QSizeF(scene.frame.canvasSize));
      if (!scene.liveImage.isNull()) {
        onCanvas.drawImage(whole, scene.liveImage);
        return;
      }
      onCanvas.save();
      onCanvas.setClipRect(whole, Qt::IntersectClip);
      onCanvas.fillRect(whole, scene.look.background);
      onCanvas.restore();
      const std::size_t end = scene.record.End().operation;
      for (CanvasRecord::Position at; at.operation < end;) {
        if (cancelled()) {
          stopped = true;
          return;
        }
        at = PaintOperations(onCanvas, bits, picture, scene, scene.record, at,
                             at.operation + kOperationsBetweenLooks)
                 .reached;
      }
    });
  }
  if (stopped) return std::nullopt;
  return picture;
}

ViewPainter::Painted ViewPainter::More(QImage& picture, const ViewScene& scene,
                                       const CanvasRecord::Snapshot& record,
                                       CanvasRecord::Position from, std::size_t until) {
  uchar* const bits = picture.bits();  // detached before the painter begins
  QPainter painter(&picture);
  SmoothPainting(painter);
  MapToCanvas(painter, scene);
  return PaintOperations(painter, bits, picture, scene, record, from, until);
}
