/*
 * Keeps a canvas twice: as an image painted at once and as a record of operations from which other
 * pictures are made. A drawing call packs its arguments into an operation, adds it to the record
 * and hands it to Paint, where DrawOperation turns it into shapes and Raster passes these to the
 * painting functions. Those write pixels straight into the image where a pen footprint serves, and
 * use QPainter otherwise. They report what they touched to MarkDirty, which gathers the area until
 * TakeDirty collects it.
 */
#include "canvas_image.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace {

using Kind = CanvasOperation::Kind;

QPoint Rounded(QPointF p) {
  return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// Circles up to this radius in logical pixels are written from the pen's footprint.
constexpr double kLargestStampedCircle = 64.0;

}  // namespace

// The image's size is rounded up, so a fraction of a device pixel at the edge still has a place:
// 401 logical pixels at a ratio of 1.25 make 501.25, hence 502.
CanvasImage::CanvasImage(QSize logicalSize, qreal devicePixelRatio, QColor background,
                         QColor foreground, QFont font)
    : geometry_(logicalSize),
      ratio_(devicePixelRatio),
      look_{background, foreground, std::move(font)},
      image_(QSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                   static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio))),
             QImage::Format_RGB32),
      pen_(PenFootprint::Measure(devicePixelRatio)) {
  // From here a QPainter on the image takes logical coordinates, while the functions that write
  // its bits must multiply by the ratio themselves.
  image_.setDevicePixelRatio(ratio_);
  image_.fill(look_.background);
}

// Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor CanvasImage::ToColor(PackedColour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QPoint CanvasImage::PixelOf(double x, double y) const { return Rounded(geometry_.ToPixel(x, y)); }

// Reads the first device pixel of the logical pixel's block; a place outside the canvas gives an
// invalid QColor.
QColor CanvasImage::ColourAt(double x, double y) const {
  const QPoint p = PixelOf(x, y);
  if (!QRect(QPoint(0, 0), LogicalSize()).contains(p)) return QColor();
  return image_.pixelColor(static_cast<int>(p.x() * ratio_), static_cast<int>(p.y() * ratio_));
}

QRect CanvasImage::TakeDirty() {
  const QRect area = dirty_;
  dirty_ = QRect();
  return area;
}

// Calls changed only when the area was empty before, so many operations in a row give one call.
// The next call comes only after TakeDirty has emptied the area.
void CanvasImage::MarkDirty(const QRect& area) {
  const QRect visible = area.intersected(QRect(QPoint(0, 0), LogicalSize()));
  if (visible.isEmpty()) return;
  const bool first = dirty_.isNull();
  dirty_ = dirty_.united(visible);
  if (first && changed) changed();
}

QImage CanvasImage::Replay(qreal devicePixelRatio) const {
  return Replay(LogicalSize(), devicePixelRatio);
}

QImage CanvasImage::Replay(QSize logicalSize, qreal devicePixelRatio) const {
  CanvasImage replay(logicalSize, devicePixelRatio, look_.background, look_.foreground, look_.font);
  // Paint, not Draw, so the operations are not recorded a second time in the temporary canvas.
  record_.ForEach([&](const CanvasOperation& operation, const QString* text) {
    replay.Paint(operation, text);
  });
  return replay.image_;
}

void CanvasImage::ClearCanvas() {
  // The record goes with the pixels; otherwise a replay would bring back what was cleared.
  record_.Clear();
  image_.fill(look_.background);
  MarkDirty(QRect(QPoint(0, 0), LogicalSize()));
}

void CanvasImage::DrawGrid() { Draw(CanvasOperation::Make(Kind::Grid)); }

void CanvasImage::DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) {
  Draw(CanvasOperation::Make(Kind::Line, x1, y1, x2, y2, colour));
}

void CanvasImage::PlotPoint(float x, float y, PackedColour colour) {
  Draw(CanvasOperation::Make(Kind::Point, x, y, 0, 0, colour));
}

void CanvasImage::DrawBox(float x, float y, float width, float height, PackedColour colour) {
  Draw(CanvasOperation::Make(Kind::Box, x, y, width, height, colour));
}

void CanvasImage::DrawCircle(float x, float y, float radius, PackedColour colour) {
  Draw(CanvasOperation::Make(Kind::Circle, x, y, radius, 0, colour));
}

void CanvasImage::DrawText(float x, float y, const QString& text) {
  record_.AppendText(x, y, text);
  // Drawn even when the record is full and keeps no more texts.
  Paint(CanvasOperation::Make(Kind::Text, x, y), &text);
}

void CanvasImage::Draw(const CanvasOperation& operation) {
  record_.Append(operation);
  Paint(operation, nullptr);
}

// The shapes interface that DrawOperation expects, passed on to the image's own painting
// functions. It holds only a reference and lives for one call of Paint.
class CanvasImage::Raster {
 public:
  explicit Raster(CanvasImage& image) : image_(image) {}

  void Segment(QPointF from, QPointF to, PackedColour colour) {
    image_.DrawClippedLines({{from, to}}, colour);
  }
  void Outline(QPointF p, QPointF r, PackedColour colour) { image_.PaintOutline(p, r, colour); }
  void Dot(QPointF p, PackedColour colour) { image_.PaintPoint(p, colour); }
  void Circle(QPointF centre, double radius, PackedColour colour) {
    image_.PaintCircle(centre, radius, colour);
  }
  void Text(const QRectF& area, const QString& text) { image_.PaintText(area, text); }

 private:
  CanvasImage& image_;
};

void CanvasImage::Paint(const CanvasOperation& operation, const QString* text) {
  Raster raster(*this);
  DrawOperation(geometry_, operation, text, raster);
}

void CanvasImage::PaintPoint(QPointF p, PackedColour colour) {
  const double px = std::round(p.x());
  const double py = std::round(p.y());
  // Compared while still doubles, because a point far outside would not fit the int it is cast to
  // below.
  if (px < 0 || py < 0 || px >= LogicalSize().width() || py >= LogicalSize().height()) return;
  // One logical pixel: a block of device pixels on a high-DPI screen.
  const int left = static_cast<int>(px * ratio_);
  const int top = static_cast<int>(py * ratio_);
  // The right edge is worked out as the next pixel's left edge, so neighbouring blocks meet
  // without gap or overlap: at a ratio of 1.5, pixel 0 takes column 0, pixel 1 takes columns 1 and
  // 2, and pixel 2 takes column 3.
  const int right = std::min(image_.width(), static_cast<int>((px + 1) * ratio_));
  const int bottom = std::min(image_.height(), static_cast<int>((py + 1) * ratio_));
  FillDevicePixels(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToRgb(colour));
  MarkDirty(QRect(static_cast<int>(px), static_cast<int>(py), 1, 1));
}

bool CanvasImage::SafelyInside(const QRect& devicePixels) const {
  // Near the edge the painter takes another path, which rounds thick lines otherwise.
  const int margin = static_cast<int>(ratio_);
  return image_.rect().adjusted(margin, margin, -margin, -margin).contains(devicePixels);
}

void CanvasImage::FillDevicePixels(const QRect& area, QRgb rgb) {
  const QRect inside = area.intersected(image_.rect());
  if (inside.isEmpty()) return;
  // bits() detaches the image when a copy shares its data, so copies handed out earlier keep their
  // pixels.
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int row = inside.top(); row <= inside.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
    std::fill(line + inside.left(), line + inside.right() + 1, rgb);
  }
}

// Writes without clipping, so a caller must first have tested the footprint's bounds, moved to the
// same origin, with SafelyInside. The origin is in device pixels.
void CanvasImage::WriteSpans(const PenFootprint::Spans& spans, QPoint origin, QRgb rgb) {
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (const PenFootprint::Spans::Run& run : spans.runs) {
    auto* line = reinterpret_cast<QRgb*>(bits + (origin.y() + run.row) * stride) + origin.x();
    std::fill(line + run.left, line + run.right + 1, rgb);
  }
}

void CanvasImage::PaintOutline(QPointF p, QPointF r, PackedColour colour) {
  // Where both corners lie within the clipping area the sides are not clipped, and the outline
  // is the four sides' footprints together, worked out once for its size.
  const QRectF area(-1.0, -1.0, LogicalSize().width() + 1.0, LogicalSize().height() + 1.0);
  // A corner that is not finite fails these comparisons and goes on to DrawClippedLines, where
  // ClipSegment drops the sides that touch it.
  const auto within = [&](QPointF c) {
    return c.x() >= area.left() && c.x() <= area.right() && c.y() >= area.top() &&
           c.y() <= area.bottom();
  };
  if (pen_ && within(p) && within(r)) {
    const QPoint a = Rounded(p), c = Rounded(r);
    const QPoint low(std::min(a.x(), c.x()), std::min(a.y(), c.y()));
    const QPoint high(std::max(a.x(), c.x()), std::max(a.y(), c.y()));
    // The footprint depends only on the box's size, so the corners are first put in order,
    // whichever way the width and height point.
    const PenFootprint::Spans& spans = pen_->Box(high - low);
    const QPoint origin = low * static_cast<int>(ratio_);
    if (SafelyInside(spans.bounds.translated(origin))) {
      WriteSpans(spans, origin, ToRgb(colour));
      MarkDirty(QRect(low, high).adjusted(-1, -1, 1, 1));
      return;
    }
  }
  const QPointF q(r.x(), p.y()), s(p.x(), r.y());
  DrawClippedLines({{p, q}, {q, r}, {r, s}, {s, p}}, colour);
}

void CanvasImage::DrawClippedLines(std::initializer_list<std::pair<QPointF, QPointF>> segments,
                                   PackedColour colour) {
  // Clip with a margin of a pixel, so that lines on the edge keep their last pixel.
  const QRectF area(-1.0, -1.0, LogicalSize().width() + 1.0, LogicalSize().height() + 1.0);
  // Room for the four sides of a box, the most that a call passes; a longer list would need a
  // larger array.
  std::pair<QPoint, QPoint> ends[4];
  int count = 0;
  // The sides of boxes, the grid and the reference lines are set as the painter would set them,
  // unless a side comes near the image's edge, where the painter clips the shape in its own way.
  bool direct = pen_.has_value();
  for (auto [from, to] : segments) {
    // Clipping comes before rounding, so the coordinates fit an int however far the segment's ends
    // lay.
    if (!ClipSegment(from, to, area)) continue;
    const QPoint a = Rounded(from);
    const QPoint b = Rounded(to);
    ends[count++] = {a, b};
    // The order of the tests matters: pen_ is read only while direct holds, which it cannot
    // without a footprint. One slanted side, or one near the edge, sends all the segments of the
    // call to the painter.
    direct = direct && (a.x() == b.x() || a.y() == b.y()) && SafelyInside(pen_->Segment(a, b));
  }
  if (count == 0) return;
  if (direct) {
    const QRgb rgb = ToRgb(colour);
    for (int i = 0; i < count; ++i)
      FillDevicePixels(pen_->Segment(ends[i].first, ends[i].second), rgb);
  } else {
    QPainter painter(&image_);
    painter.setPen(QPen(ToColor(colour), 1.0));
    for (int i = 0; i < count; ++i) {
      const auto [a, b] = ends[i];
      // Ends that round to the same pixel, such as 10.1 and 10.3 on one row, are set as a point.
      if (a == b) {
        painter.drawPoint(a);
      } else {
        painter.drawLine(a, b);
      }
    }
  }
  // Marked only once all the segments are set, because MarkDirty may call changed at once.
  for (int i = 0; i < count; ++i) {
    MarkDirty(QRect::span(ends[i].first, ends[i].second).adjusted(-1, -1, 1, 1));
  }
}

void CanvasImage::PaintCircle(QPointF centre, double r, PackedColour colour) {
  // The centre moves to a whole logical pixel but the radius stays exact, so one footprint per
  // radius serves wherever the circle lies.
  const QPointF middle(std::round(centre.x()), std::round(centre.y()));
  const QPoint origin = Rounded(middle * ratio_);
  const PenFootprint::Spans* spans =
      pen_ && r <= kLargestStampedCircle ? &pen_->Circle(r) : nullptr;
  if (spans && SafelyInside(spans->bounds.translated(origin))) {
    // The markers of the solution in increments: the painter's circle, row by row.
    WriteSpans(*spans, origin, ToRgb(colour));
  } else {
    QPainter painter(&image_);
    painter.setPen(QPen(ToColor(colour), 1.0));
    painter.drawEllipse(middle, r, r);
  }
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  // The extra pixel covers the half by which rounding may have moved the centre and the half by
  // which the pen reaches beyond the radius.
  MarkDirty(bounds.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void CanvasImage::PaintText(const QRectF& area, const QString& text) {
  QPainter painter(&image_);
  const QRectF drawn = PaintCanvasText(painter, area, text, look_);
  // The area comes from the rectangle the painter reports, since the layout area reaches far
  // beyond the text and would mark much of the canvas.
  MarkDirty(drawn.toAlignedRect().adjusted(-1, -1, 1, 1));
}
