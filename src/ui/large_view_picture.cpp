#include "large_view_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include <QPainter>
#include <QThread>

#include "canvas_image.h"
#include "framed_picture.h"
#include "vector_shapes.h"

namespace {

// The shapes of DrawOperation in the large view's picture: the markers written from their
// stamps, what the stamps do not cover (lines, texts, shapes cut at the margin or larger than a
// stamp) painted as vectors; what cannot reach the drawing area is skipped.
class StampedShapes {
 public:
  StampedShapes(QPainter& painter, QSize canvasSize, const CanvasLook& look,
                const DevicePixels& pixels, MarkerStamps::Cursor& stamps)
      : vectors_(painter, canvasSize, look),
        toDevice_(painter.deviceTransform()),
        pixels_(pixels),
        stamps_(stamps),
        // As VectorShapes cuts the shapes: what lies within this margin is drawn uncut.
        area_(-10.0, -10.0, canvasSize.width() + 20.0, canvasSize.height() + 20.0),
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
    if (!area_.contains(p)) return;
    const QRectF pixel(p.x() - 0.5, p.y() - 0.5, 1.0, 1.0);
    if (Outside(pixel)) return;
    Write(stamps_.Dot(toDevice_.map(pixel.topLeft())), colour);
  }
  void Circle(QPointF centre, double radius, PackedColour colour) {
    const double reach = radius + 0.5;
    if (Outside(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach))) return;
    if (Stamped(QSizeF(2 * radius, 2 * radius))) {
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
  MarkerStamps::Cursor& stamps_;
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

namespace {

// The most bands the whole picture is painted in, the fewest device rows a band has, and the
// fewest operations a stretch must have to be painted in bands (a shorter one costs less than
// starting the bands).
constexpr int kMostBands = 8;
constexpr int kLeastBandRows = 64;
constexpr std::size_t kLeastBandedStretch = 4096;

// The operations that the painter draws across the whole drawing area: lines and texts, whose
// rasterizing a band's clip would shift. The markers, stamped or not, come out the same in
// every band.
bool DrawnWhole(const CanvasOperation& operation) {
  using Kind = CanvasOperation::Kind;
  const Kind kind = operation.OperationKind();
  return kind == Kind::Grid || kind == Kind::Line || kind == Kind::Text;
}

}  // namespace

ViewPainter::ViewPainter() : bandCount_(std::clamp(QThread::idealThreadCount(), 1, kMostBands)) {}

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
  MarkerStamps::Cursor stamps(*stamps_);
  StampedShapes shapes(painter, scene.frame.canvasSize, scene.look, pixels, stamps);
  const CanvasGeometry geometry(scene.frame.canvasSize);
  const CanvasRecord::Position reached = record.ForEachBetween(
      from, until, [&](const CanvasOperation& operation, const QString* text) {
        DrawOperation(geometry, operation, text, shapes);
      });
  painter.restore();
  return {reached, shapes.Changed()};
}

bool ViewPainter::PaintStretch(QPainter& painter, uchar* bits, const QImage& picture,
                               const ViewScene& scene, CanvasRecord::Position from,
                               std::size_t until, const std::function<bool()>& cancelled) {
  for (CanvasRecord::Position at = from; at.operation < until;) {
    if (cancelled()) return false;
    at = PaintOperations(painter, bits, picture, scene, scene.record, at,
                         std::min(until, at.operation + kOperationsBetweenLooks))
             .reached;
  }
  return true;
}

bool ViewPainter::PaintBands(uchar* bits, const QImage& picture, const QPainter& onCanvas,
                             const ViewScene& scene, CanvasRecord::Position from, std::size_t until,
                             const std::function<bool()>& cancelled) {
  const QRectF whole(QPointF(0, 0), QSizeF(scene.frame.canvasSize));
  const QRect rows = DeviceClip(onCanvas.deviceTransform(), whole) & picture.rect();
  const int count = std::clamp(rows.height() / kLeastBandRows, 1, bandCount_);
  const QTransform world = onCanvas.worldTransform();
  std::atomic<bool> stopped{false};
  const auto band = [&](int i) {
    // The band's rows as an image of their own: its painter shares nothing with the others.
    const int top = rows.top() + rows.height() * i / count;
    const int bottom = rows.top() + rows.height() * (i + 1) / count;
    QImage image(bits + top * picture.bytesPerLine(), picture.width(), bottom - top,
                 picture.bytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.devicePixelRatio());
    QPainter painter(&image);
    SmoothPainting(painter);
    painter.setWorldTransform(world * QTransform::fromTranslate(0, -top / scene.ratio));
    if (!PaintStretch(painter, image.bits(), image, scene, from, until,
                      [&] { return stopped.load() || cancelled(); })) {
      stopped = true;
    }
  };
  // Each band but the first on a thread of its own, which takes this thread's priority over. A
  // band whose thread cannot be started (no room for its stack) is painted here too.
  std::vector<std::thread> threads;
  std::vector<int> here{0};
  for (int i = 1; i < count; ++i) {
    try {
      threads.emplace_back(band, i);
    } catch (const std::system_error&) {
      here.push_back(i);
    }
  }
  for (int i : here) band(i);
  for (std::thread& thread : threads) thread.join();
  return !stopped;
}

std::optional<QImage> ViewPainter::Whole(const ViewScene& scene,
                                         const std::function<bool()>& cancelled) {
  QImage picture(scene.DeviceSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(scene.ratio);
  picture.fill(Qt::white);
  uchar* const bits = picture.bits();  // detached before any painter begins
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
      StampsFor(onCanvas).Trim();
      // Stretches of markers in bands; between them a line or a text, across the whole area.
      const std::size_t end = scene.record.End().operation;
      for (CanvasRecord::Position at; at.operation < end && !stopped;) {
        const CanvasRecord::Position next = scene.record.NextWhere(at, DrawnWhole);
        const bool banded = next.operation - at.operation >= kLeastBandedStretch;
        stopped =
            banded ? !PaintBands(bits, picture, onCanvas, scene, at, next.operation, cancelled)
                   : !PaintStretch(onCanvas, bits, picture, scene, at, next.operation, cancelled);
        at = next;
        if (stopped || at.operation == end) break;
        at = PaintOperations(onCanvas, bits, picture, scene, scene.record, at, at.operation + 1)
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
  StampsFor(painter);
  return PaintOperations(painter, bits, picture, scene, record, from, until);
}
