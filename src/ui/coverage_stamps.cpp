/*
 * Draws small antialiased markers by measuring each shape's per-pixel coverage once and blending
 * it in any colour afterwards. A Cursor call finds or adds the shape for its kind and size, Place
 * splits the position into a whole pixel and a subpixel phase, and Measure rasterises the stamp
 * for that phase on first use. WriteStamp then blends the stamp into the caller's pixels within a
 * clip. Threads share the shape list under a mutex and the stamp slots through atomics. Trim must
 * not run while a Cursor or a placed stamp is still in use.
 */
#include "coverage_stamps.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

// The colour times a coverage, channel by channel, rounded as QPainter's raster engine does it.
inline QRgb ByteMul(QRgb x, std::uint32_t a) {
  // Two channels are multiplied at once, each product fitting its 16 bits since 255 * 255 = 65025.
  // Adding the product's high byte and 128 before the shift divides by 255 with rounding: 200 at
  // coverage 128 gives 25600 + 100 + 128 = 25828, and 25828 >> 8 is 100.
  std::uint32_t t = (x & 0xff00ffu) * a;
  t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
  t &= 0xff00ffu;
  x = ((x >> 8) & 0xff00ffu) * a;
  x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
  x &= 0xff00ff00u;
  return x | t;
}

// A logical length in 4096ths of a pixel: two shapes whose sizes round alike share their stamps.
std::int64_t SizeKey(double logical) { return std::llround(logical * 4096.0); }

}  // namespace

struct MarkerStamps::Shape {
  Kind kind;
  std::int64_t widthKey, heightKey;
  double width, height;  // the logical extent, or the radius twice
  // By place within the device pixel; measured when first taken, by whichever thread comes.
  std::array<std::atomic<CoverageStamp*>, kPhases * kPhases> stamps{};

  bool Is(Kind k, std::int64_t w, std::int64_t h) const {
    return kind == k && widthKey == w && heightKey == h;
  }
  ~Shape() {
    for (std::atomic<CoverageStamp*>& stamp : stamps) delete stamp.load();
  }
};

MarkerStamps::MarkerStamps(double scale) : scale_(scale) {}

MarkerStamps::~MarkerStamps() = default;

// Once the limit is reached, every shape goes, and its stamps with it, so pointers held by a
// Cursor or a Placed from before dangle.
void MarkerStamps::Trim() {
  const std::lock_guard<std::mutex> lock(shapesLock_);
  if (shapes_.size() < kKeptShapes) return;
  shapes_.clear();
  measured_ = 0;
}

// The reference outlives later additions because the list holds pointers to the shapes. Sizes with
// equal keys share a shape that keeps the exact size of the first request.
MarkerStamps::Shape& MarkerStamps::ShapeOf(Kind kind, double width, double height) {
  const std::int64_t w = SizeKey(width), h = SizeKey(height);
  const std::lock_guard<std::mutex> lock(shapesLock_);
  for (const std::unique_ptr<Shape>& shape : shapes_) {
    if (shape->Is(kind, w, h)) return *shape;
  }
  auto shape = std::make_unique<Shape>();
  shape->kind = kind;
  shape->widthKey = w;
  shape->heightKey = h;
  shape->width = width;
  shape->height = height;
  shapes_.push_back(std::move(shape));
  return *shapes_.back();
}

// The position is in device pixels. With kPhases at 4, for instance, x = -0.3 rounds to -1
// quarter, giving pixel -1 and phase 3; floor keeps the phase from going negative, as it is an
// array index.
MarkerStamps::Placed MarkerStamps::Place(Shape& shape, QPointF at) {
  const double x = std::round(at.x() * kPhases), y = std::round(at.y() * kPhases);
  const double left = std::floor(x / kPhases), top = std::floor(y / kPhases);
  const int phaseX = static_cast<int>(x - left * kPhases);
  const int phaseY = static_cast<int>(y - top * kPhases);
  std::atomic<CoverageStamp*>& slot = shape.stamps[phaseY * kPhases + phaseX];
  CoverageStamp* stamp = slot.load(std::memory_order_acquire);
  if (!stamp) {
    // Measuring holds no lock. If the exchange fails, stamp receives the winner's pointer and the
    // duplicate is freed with measured.
    auto measured = std::make_unique<CoverageStamp>(Measure(shape, phaseX, phaseY));
    // Another thread may have measured the same stamp meanwhile: the first one stays.
    if (slot.compare_exchange_strong(stamp, measured.get(), std::memory_order_acq_rel)) {
      stamp = measured.release();
      ++measured_;
    }
  }
  return {stamp, QPoint(static_cast<int>(left), static_cast<int>(top))};
}

MarkerStamps::Placed MarkerStamps::Cursor::Take(Kind kind, double width, double height,
                                                QPointF at) {
  // Repeated markers of one size skip the lock and the search. The remembered shape is
  // unsynchronised, so threads need a Cursor each.
  if (!last_ || !last_->Is(kind, SizeKey(width), SizeKey(height))) {
    last_ = &stamps_.ShapeOf(kind, width, height);
  }
  return stamps_.Place(*last_, at);
}

MarkerStamps::Placed MarkerStamps::Cursor::Outline(QSizeF extent, QPointF corner) {
  return Take(Kind::Outline, extent.width(), extent.height(), corner);
}

MarkerStamps::Placed MarkerStamps::Cursor::Dot(QPointF corner) {
  return Take(Kind::Dot, 1.0, 1.0, corner);
}

MarkerStamps::Placed MarkerStamps::Cursor::Circle(double radius, QPointF centre) {
  return Take(Kind::Circle, radius, radius, centre);
}

CoverageStamp MarkerStamps::Measure(const Shape& shape, int phaseX, int phaseY) const {
  // The shape around its reference point (0, 0) in logical pixels, with the pen's reach.
  const double w = shape.width, h = shape.height;
  QRectF reach;
  std::function<void(QPainter&)> draw;
  switch (shape.kind) {
    case Kind::Outline:
      reach = QRectF(-0.5, -0.5, w + 1.0, h + 1.0);
      draw = [w, h](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF(QRectF(0, 0, w, h)));
      };
      break;
    case Kind::Dot:
      reach = QRectF(0, 0, 1, 1);
      draw = [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 1, 1), Qt::white); };
      break;
    case Kind::Circle:
      reach = QRectF(-w - 0.5, -w - 0.5, 2 * w + 1.0, 2 * w + 1.0);
      draw = [w](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), w, w);
      };
      break;
  }
  // The scratch image's pixel (0, 0) is the offset (left, top) from the stamp's origin; two
  // pixels spare on every side for the antialiased edge.
  const int left = static_cast<int>(std::floor(reach.left() * scale_)) - 2;
  const int top = static_cast<int>(std::floor(reach.top() * scale_)) - 2;
  // The 3 is the two spare pixels plus one for the phase shift. At scale 1, a circle of radius 3
  // reaches from -3.5 to 3.5, so left is -6 and the width 13.
  const int width = static_cast<int>(std::ceil(reach.right() * scale_)) + 3 - left;
  const int height = static_cast<int>(std::ceil(reach.bottom() * scale_)) + 3 - top;
  QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps the phase in device pixels.
    painter.translate(-left + static_cast<double>(phaseX) / kPhases,
                      -top + static_cast<double>(phaseY) / kPhases);
    painter.scale(scale_, scale_);
    draw(painter);
  }
  // White painted over transparent leaves the coverage as the alpha.
  CoverageStamp stamp;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const int coverage = qAlpha(line[x]);
      if (coverage == 0) continue;
      const int row = y + top, column = x + left;
      CoverageStamp::Run* run = stamp.runs.empty() ? nullptr : &stamp.runs.back();
      // A gap or a new row starts another run, so a hollow shape stores nothing for its inside.
      if (!run || run->row != row || run->left + run->length != column) {
        stamp.runs.push_back({row, column, 0, static_cast<std::uint32_t>(stamp.coverage.size())});
        run = &stamp.runs.back();
      }
      ++run->length;
      stamp.coverage.push_back(static_cast<std::uint8_t>(coverage));
      stamp.bounds |= QRect(column, row, 1, 1);
    }
  }
  stamp.runs.shrink_to_fit();
  stamp.coverage.shrink_to_fit();
  return stamp;
}

// Returns the clipped rectangle touched, empty if none. The clip must lie inside the pixel buffer,
// as nothing else bounds the writes.
QRect WriteStamp(const DevicePixels& into, const CoverageStamp& stamp, QPoint origin, QRgb colour) {
  const QRect area = stamp.bounds.translated(origin).intersected(into.clip);
  if (area.isEmpty()) return QRect();
  for (const CoverageStamp::Run& run : stamp.runs) {
    const int y = origin.y() + run.row;
    if (y < area.top() || y > area.bottom()) continue;
    const int from = std::max(origin.x() + run.left, area.left());
    const int to = std::min(origin.x() + run.left + run.length - 1, area.right());
    auto* line = reinterpret_cast<QRgb*>(into.bits + y * into.stride);
    // Shifted so that the device column x is the index: with origin 10, left -2 and first 5,
    // column 8 reads entry 5.
    const std::uint8_t* coverage = stamp.coverage.data() + run.first - (origin.x() + run.left);
    for (int x = from; x <= to; ++x) {
      const std::uint32_t c = coverage[x];
      // The two weights add up to 255, so no channel overflows into its neighbour: 200 over 100 at
      // coverage 128 gives 100 + 50 = 150. The colour's own alpha does not weigh the background.
      line[x] = c == 255 ? colour : ByteMul(colour, c) + ByteMul(line[x], 255 - c);
    }
  }
  return area;
}
