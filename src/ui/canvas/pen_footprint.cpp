#include "pen_footprint.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include <QImage>
#include <QPainter>

namespace {

// Draws with a one-pixel black pen into a white scratch image of the given logical size, and
// returns the device pixels that became black.
std::vector<QPoint> PixelsSetBy(int ratio, QSize logicalSize,
                                const std::function<void(QPainter&)>& draw) {
  QImage scratch(logicalSize * ratio, QImage::Format_RGB32);
  scratch.setDevicePixelRatio(ratio);
  scratch.fill(Qt::white);
  {
    QPainter painter(&scratch);
    painter.setPen(QPen(Qt::black, 1.0));
    draw(painter);
  }
  std::vector<QPoint> set;
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x)
      if (line[x] != white) set.emplace_back(x, y);
  }
  return set;
}

// The bounding device rectangle of the pixels, when they fill it exactly.
std::optional<QRect> SolidRectangle(const std::vector<QPoint>& pixels) {
  if (pixels.empty()) return std::nullopt;
  QRect bounds(pixels.front(), pixels.front());
  for (const QPoint& p : pixels) bounds = bounds.united(QRect(p, p));
  if (static_cast<long long>(bounds.width()) * bounds.height() !=
      static_cast<long long>(pixels.size())) {
    return std::nullopt;
  }
  return bounds;
}

// The runs of the device pixels, which come row by row and left to right within a row.
PenFootprint::Spans RunsOf(const std::vector<QPoint>& pixels) {
  PenFootprint::Spans spans;
  for (const QPoint& p : pixels) {
    spans.bounds = spans.bounds.united(QRect(p, p));
    if (!spans.runs.empty() && spans.runs.back().row == p.y() &&
        spans.runs.back().right + 1 == p.x()) {
      ++spans.runs.back().right;
    } else {
      spans.runs.push_back({p.y(), p.x(), p.x()});
    }
  }
  return spans;
}

// The device pixels covered by the rectangles, row by row and left to right.
std::vector<QPoint> PixelsOf(std::initializer_list<QRect> rectangles) {
  QRect bounds;
  for (const QRect& r : rectangles) bounds = bounds.united(r);
  std::vector<QPoint> pixels;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      for (const QRect& r : rectangles) {
        if (r.contains(x, y)) {
          pixels.emplace_back(x, y);
          break;
        }
      }
    }
  }
  return pixels;
}

}  // namespace

std::optional<PenFootprint> PenFootprint::Measure(double ratio) {
  if (!(ratio >= 1.0 && ratio <= 8.0) || ratio != std::round(ratio)) return std::nullopt;
  const int r = static_cast<int>(ratio);
  // The reach of a segment from (from, from) to (from + length, …) beyond its ends, which has to
  // be the same for two lengths and two places, or the painter is not to be imitated.
  const auto reach = [r](bool horizontal, int from, int length) -> std::optional<Reach> {
    const QPoint a(from, from);
    const QPoint b = horizontal ? QPoint(from + length, from) : QPoint(from, from + length);
    const auto rectangle = SolidRectangle(
        PixelsSetBy(r, QSize(from + length + 8, from + length + 8), [&](QPainter& painter) {
          if (a == b) {
            painter.drawPoint(a);
          } else {
            painter.drawLine(a, b);
          }
        }));
    if (!rectangle) return std::nullopt;
    return Reach{rectangle->left() - r * a.x(), rectangle->top() - r * a.y(),
                 rectangle->right() - r * b.x(), rectangle->bottom() - r * b.y()};
  };
  const auto same = [](const std::optional<Reach>& p, const std::optional<Reach>& q) {
    return p && q && p->left == q->left && p->top == q->top && p->right == q->right &&
           p->bottom == q->bottom;
  };
  const auto horizontal = reach(true, 4, 5);
  const auto vertical = reach(false, 4, 5);
  const auto dot = reach(true, 4, 0);
  if (!same(horizontal, reach(true, 7, 2)) || !same(vertical, reach(false, 7, 2)) ||
      !same(dot, reach(false, 5, 0))) {
    return std::nullopt;
  }
  return PenFootprint(r, *horizontal, *vertical, *dot);
}

QRect PenFootprint::Segment(QPoint a, QPoint b) const {
  const QPoint low(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
  const QPoint high(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
  const Reach& reach = a == b ? dot_ : a.y() == b.y() ? horizontal_ : vertical_;
  return QRect(QPoint(ratio_ * low.x() + reach.left, ratio_ * low.y() + reach.top),
               QPoint(ratio_ * high.x() + reach.right, ratio_ * high.y() + reach.bottom));
}

const PenFootprint::Spans& PenFootprint::Box(QPoint extent) {
  for (const BoxSpans& box : boxes_) {
    if (box.extent == extent) return box.spans;
  }
  const QPoint a(0, 0), b(extent.x(), 0), c = extent, d(0, extent.y());
  BoxSpans box{extent,
               RunsOf(PixelsOf({Segment(a, b), Segment(b, c), Segment(c, d), Segment(d, a)}))};
  if (boxes_.size() < kKeptBoxes) {
    boxes_.push_back(std::move(box));
    return boxes_.back().spans;
  }
  BoxSpans& replaced = boxes_[nextBox_];
  nextBox_ = (nextBox_ + 1) % kKeptBoxes;
  replaced = std::move(box);
  return replaced.spans;
}

const PenFootprint::Spans& PenFootprint::Circle(double radius) {
  if (radius != circleRadius_) {
    const int centre = static_cast<int>(std::ceil(radius)) + 4;
    std::vector<QPoint> pixels = PixelsSetBy(
        ratio_, QSize(2 * centre + 1, 2 * centre + 1),
        [&](QPainter& painter) { painter.drawEllipse(QPointF(centre, centre), radius, radius); });
    for (QPoint& p : pixels) p -= QPoint(ratio_ * centre, ratio_ * centre);
    circle_ = RunsOf(pixels);
    circleRadius_ = radius;
  }
  return circle_;
}
