/*
 * Draws shapes given in canvas units into one persistent image. The drawing calls convert to
 * logical pixels through ToPixel, drop what is not finite or cannot show, paint, and report the
 * touched area to MarkDirty. The areas grow into one rectangle until TakeDirty collects it, and
 * the changed callback runs only for the first of them. QPainter scales logical pixels to device
 * pixels by itself, whereas PlotPoint and ColourAt address device pixels directly and multiply by
 * the ratio.
 */
#include "canvas_image.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kUnitsWide = 25.0;
constexpr double kUnitsHigh = 10.5;

// Clips the segment to the rectangle; false when nothing of it is inside. Horizontal and vertical
// segments (the grid, the reference lines, the sides of a box) are clipped exactly however far
// their ends lie; others by Liang-Barsky, whose result is kept inside the rectangle.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area) {
  const auto clamp = [&](QPointF& p) {
    p = QPointF(std::clamp(p.x(), area.left(), area.right()),
                std::clamp(p.y(), area.top(), area.bottom()));
  };
  if (a.y() == b.y() || a.x() == b.x()) {
    // One coordinate is constant here, and the span test has proved it inside the area, so
    // clamping the ends moves them only along the segment. Touching an edge counts as inside.
    const QRectF span = QRectF(a, b).normalized();
    if (span.right() < area.left() || span.left() > area.right() || span.bottom() < area.top() ||
        span.top() > area.bottom()) {
      return false;
    }
    clamp(a);
    clamp(b);
    return true;
  }
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double t0 = 0.0;
  double t1 = 1.0;
  // Neither dx nor dy is zero after the branch above, so the divisions below are defined. A
  // negative p means the segment enters across that edge and raises t0; a positive one means it
  // leaves and lowers t1. From (-50, 0) to (50, 100) in a 100 by 100 area at the origin, the left
  // edge gives t0 = 0.5 and t1 stays 1, leaving (0, 50) to (50, 100).
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                       area.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  // Both new ends are measured from the old start, which the next line overwrites. The clamps then
  // remove rounding errors that could put an end just outside.
  const QPointF start = a;
  a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
  b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
  clamp(a);
  clamp(b);
  return true;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// Sizes are rounded up so that a fractional ratio does not lose the last partial pixel: 333
// logical pixels at 1.5 need 500 device pixels. PlotPoint relies on the 32-bit format when it
// writes QRgb values.
CanvasImage::CanvasImage(QSize logicalSize, qreal devicePixelRatio, QColor background,
                         QColor foreground, QFont font)
    : size_(logicalSize),
      ratio_(devicePixelRatio),
      background_(background),
      foreground_(foreground),
      font_(std::move(font)),
      image_(QSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                   static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio))),
             QImage::Format_RGB32) {
  image_.setDevicePixelRatio(ratio_);
  image_.fill(background_);
}

// Red is in the lowest byte and blue in the third, so 0xFF8000 gives red 0, green 128, blue 255.
// Higher bits are ignored.
QColor CanvasImage::ToColor(PackedColour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The divisor spans pixel centres, hence width - 1: a width of 501 gives 20 pixels per unit and
// puts x = 25 on pixel 500, the last one.
double CanvasImage::PixelsPerUnitX() const { return (size_.width() - 1) / kUnitsWide; }

// The edges of the coordinate system fall on the centres of the outermost pixels, so the grid
// lines x = 0, x = 25 and y = 0 are all visible.
QPointF CanvasImage::ToPixel(double x, double y) const {
  return QPointF(x * PixelsPerUnitX(), (kUnitsHigh - y) * (size_.height() - 1) / kUnitsHigh);
}

QPoint CanvasImage::PixelOf(double x, double y) const {
  const QPointF p = ToPixel(x, y);
  return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

QColor CanvasImage::ColourAt(double x, double y) const {
  const QPoint p = PixelOf(x, y);
  if (!QRect(QPoint(0, 0), size_).contains(p)) return QColor();
  return image_.pixelColor(static_cast<int>(p.x() * ratio_), static_cast<int>(p.y() * ratio_));
}

QRect CanvasImage::TakeDirty() {
  const QRect area = dirty_;
  dirty_ = QRect();
  return area;
}

// The area is stored before the callback runs, so a callback that calls TakeDirty at once receives
// it. Areas wholly outside the canvas neither grow the rectangle nor notify.
void CanvasImage::MarkDirty(const QRect& area) {
  const QRect visible = area.intersected(QRect(QPoint(0, 0), size_));
  if (visible.isEmpty()) return;
  const bool first = dirty_.isNull();
  dirty_ = dirty_.united(visible);
  if (first && changed) changed();
}

void CanvasImage::ClearCanvas() {
  image_.fill(background_);
  MarkDirty(QRect(QPoint(0, 0), size_));
}

// The vertical lines run up to 11, past the top at 10.5, and clipping ends them at the edge.
void CanvasImage::DrawGrid() {
  for (int j = 0; j <= 11; ++j) DrawLine(0, j, 25, j, colours::kGridGrey);
  for (int i = 0; i <= 25; ++i) DrawLine(i, 0, i, 11, colours::kGridGrey);
}

void CanvasImage::DrawClippedLines(std::initializer_list<std::pair<QPointF, QPointF>> segments,
                                   PackedColour colour) {
  // Clip with a margin of a pixel, so that lines on the edge keep their last pixel.
  const QRectF area(-1.0, -1.0, size_.width() + 1.0, size_.height() + 1.0);
  std::optional<QPainter> painter;
  // The pair is copied because ClipSegment moves its ends. Non-finite values go first, as they can
  // be neither clipped nor rounded to int.
  for (auto [from, to] : segments) {
    if (!Finite(from.x()) || !Finite(from.y()) || !Finite(to.x()) || !Finite(to.y())) continue;
    if (!ClipSegment(from, to, area)) continue;
    const QPoint a(static_cast<int>(std::lround(from.x())),
                   static_cast<int>(std::lround(from.y())));
    const QPoint b(static_cast<int>(std::lround(to.x())), static_cast<int>(std::lround(to.y())));
    // The painter is opened at the first visible segment, so a call that shows nothing never
    // touches the image. It is still open when MarkDirty below may run the callback.
    if (!painter) {
      painter.emplace(&image_);
      painter->setPen(QPen(ToColor(colour), 1.0));
    }
    if (a == b) {
      painter->drawPoint(a);
    } else {
      painter->drawLine(a, b);
    }
    MarkDirty(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
  }
}

void CanvasImage::DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) {
  DrawClippedLines({{ToPixel(x1, y1), ToPixel(x2, y2)}}, colour);
}

void CanvasImage::PlotPoint(float x, float y, PackedColour colour) {
  const QPointF p = ToPixel(x, y);
  // NaN would pass the range test below, since its comparisons are all false. That test in turn
  // keeps the casts to int within range.
  if (!Finite(p.x()) || !Finite(p.y())) return;
  const double px = std::round(p.x());
  const double py = std::round(p.y());
  if (px < 0 || py < 0 || px >= size_.width() || py >= size_.height()) return;
  // One logical pixel: a block of device pixels on a high-DPI screen.
  const int left = static_cast<int>(px * ratio_);
  const int top = static_cast<int>(py * ratio_);
  // The right bound is computed like the next pixel's left, so neighbours neither overlap nor
  // leave a gap: at ratio 1.5 pixel 3 covers columns 4 and 5, and pixel 4 covers column 6.
  const int right = std::min(image_.width(), static_cast<int>((px + 1) * ratio_));
  const int bottom = std::min(image_.height(), static_cast<int>((py + 1) * ratio_));
  const QRgb rgb = ToColor(colour).rgb();
  for (int row = top; row < bottom; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    for (int column = left; column < right; ++column) line[column] = rgb;
  }
  MarkDirty(QRect(static_cast<int>(px), static_cast<int>(py), 1, 1));
}

// The sums are made in double to avoid float rounding, and a negative width or height merely swaps
// corners. Each side is clipped alone, so a side beyond the canvas leaves no line along its edge.
void CanvasImage::DrawBox(float x, float y, float width, float height, PackedColour colour) {
  const double right = static_cast<double>(x) + width;
  const double top = static_cast<double>(y) + height;
  const QPointF a = ToPixel(x, y), b = ToPixel(right, y), c = ToPixel(right, top),
                d = ToPixel(x, top);
  DrawClippedLines({{a, b}, {b, c}, {c, d}, {d, a}}, colour);
}

void CanvasImage::DrawCircle(float x, float y, float radius, PackedColour colour) {
  const QPointF centre = ToPixel(x, y);
  // The horizontal scale serves both directions, so the circle stays round even where the vertical
  // scale differs. The sign of the radius is ignored.
  const double r = std::fabs(static_cast<double>(radius)) * PixelsPerUnitX();
  if (!Finite(centre.x()) || !Finite(centre.y()) || !Finite(r)) return;
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  if (!bounds.intersects(QRectF(-1, -1, size_.width() + 2, size_.height() + 2))) return;
  // A circle much larger than the canvas could only show as a nearly straight arc; such radii
  // never come from the plotting code, and the painter is not handed coordinates that large.
  if (r > 1e5) return;
  QPainter painter(&image_);
  painter.setPen(QPen(ToColor(colour), 1.0));
  painter.drawEllipse(QPointF(std::round(centre.x()), std::round(centre.y())), r, r);
  MarkDirty(bounds.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void CanvasImage::DrawText(float x, float y, const QString& text) {
  const QPointF corner = ToPixel(x, y);
  if (!Finite(corner.x()) || !Finite(corner.y())) return;
  if (corner.x() > size_.width() || corner.y() > size_.height() || corner.x() < -1e4 ||
      corner.y() < -1e4) {
    return;
  }
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(foreground_);
  // The area reaches the right and bottom edges even from the furthest corner allowed: a corner at
  // -10000 plus the width plus 10000 ends at the width. The dirty area comes from the bounds the
  // painter reports, not from this one.
  const QRectF area(corner, QSizeF(size_.width() + 1e4, size_.height() + 1e4));
  QRectF drawn;
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &drawn);
  MarkDirty(drawn.toAlignedRect().adjusted(-1, -1, 1, 1));
}
