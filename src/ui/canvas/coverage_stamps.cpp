#include "coverage_stamps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

// The colour times a coverage, channel by channel, rounded as QPainter's raster engine does it.
inline QRgb ByteMul(QRgb x, std::uint32_t a) {
  std::uint32_t t = (x & 0xff00ffu) * a;
  t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
  t &= 0xff00ffu;
  x = ((x >> 8) & 0xff00ffu) * a;
  x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
  x &= 0xff00ff00u;
  return x | t;
}

#ifdef __SSE2__
// ByteMul of four channels at once, each in a 16-bit lane: the product of two bytes fits, and the
// rounding adds no carry beyond its lane.
inline __m128i ByteMulLanes(__m128i x, __m128i a) {
  const __m128i t = _mm_mullo_epi16(x, a);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)),
                        8);
}

// Blends the pixels from x on, four at a time, while four are left up to `to`; returns where it
// stopped. The same result as ByteMul pixel by pixel (at a coverage of 255 it gives the colour).
inline int BlendFour(QRgb* line, const std::uint8_t* coverage, int x, int to, QRgb colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i paint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  for (; x + 3 <= to; x += 4) {
    // The four coverages, each spread over the four lanes of its pixel.
    std::uint32_t four;
    std::memcpy(&four, coverage + x, sizeof four);
    const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i pairs = _mm_unpacklo_epi16(bytes, bytes);  // c0 c0 c1 c1 c2 c2 c3 c3
    const __m128i low = _mm_unpacklo_epi32(pairs, pairs);    // c0 ×4, c1 ×4
    const __m128i high = _mm_unpackhi_epi32(pairs, pairs);   // c2 ×4, c3 ×4
    __m128i* at = reinterpret_cast<__m128i*>(line + x);
    const __m128i pixels = _mm_loadu_si128(at);
    const __m128i first = _mm_unpacklo_epi8(pixels, zero);
    const __m128i second = _mm_unpackhi_epi8(pixels, zero);
    const __m128i blendedFirst =
        _mm_add_epi16(ByteMulLanes(paint, low), ByteMulLanes(first, _mm_sub_epi16(full, low)));
    const __m128i blendedSecond =
        _mm_add_epi16(ByteMulLanes(paint, high), ByteMulLanes(second, _mm_sub_epi16(full, high)));
    _mm_storeu_si128(at, _mm_packus_epi16(blendedFirst, blendedSecond));
  }
  return x;
}
#endif

// A logical length in 4096ths of a pixel: two shapes whose sizes round alike share their stamps.
std::int64_t SizeKey(double logical) { return std::llround(logical * 4096.0); }

}  // namespace

struct MarkerStamps::Shape {
  Kind kind;
  std::int64_t widthKey, heightKey;
  double width, height;  // the logical extent, or the radius twice
  // By place within the device pixel; measured when first taken.
  std::array<std::unique_ptr<CoverageStamp>, kPhases * kPhases> stamps;

  bool Is(Kind k, std::int64_t w, std::int64_t h) const {
    return kind == k && widthKey == w && heightKey == h;
  }
};

MarkerStamps::MarkerStamps(double scale) : scale_(scale) {}

MarkerStamps::~MarkerStamps() = default;

MarkerStamps::Placed MarkerStamps::Take(Kind kind, double width, double height, QPointF at) {
  const std::int64_t w = SizeKey(width), h = SizeKey(height);
  if (!last_ || !last_->Is(kind, w, h)) {
    last_ = nullptr;
    for (const std::unique_ptr<Shape>& shape : shapes_) {
      if (shape->Is(kind, w, h)) last_ = shape.get();
    }
  }
  if (!last_) {
    if (shapes_.size() >= kKeptShapes) {
      shapes_.clear();
      measured_ = 0;
    }
    auto shape = std::make_unique<Shape>();
    shape->kind = kind;
    shape->widthKey = w;
    shape->heightKey = h;
    shape->width = width;
    shape->height = height;
    shapes_.push_back(std::move(shape));
    last_ = shapes_.back().get();
  }
  const double x = std::round(at.x() * kPhases), y = std::round(at.y() * kPhases);
  const double left = std::floor(x / kPhases), top = std::floor(y / kPhases);
  const int phaseX = static_cast<int>(x - left * kPhases);
  const int phaseY = static_cast<int>(y - top * kPhases);
  std::unique_ptr<CoverageStamp>& stamp = last_->stamps[phaseY * kPhases + phaseX];
  if (!stamp) {
    stamp = std::make_unique<CoverageStamp>(Measure(*last_, phaseX, phaseY));
    ++measured_;
  }
  return {stamp.get(), QPoint(static_cast<int>(left), static_cast<int>(top))};
}

MarkerStamps::Placed MarkerStamps::Outline(QSizeF extent, QPointF corner) {
  return Take(Kind::Outline, extent.width(), extent.height(), corner);
}

MarkerStamps::Placed MarkerStamps::Dot(QPointF corner) { return Take(Kind::Dot, 1.0, 1.0, corner); }

MarkerStamps::Placed MarkerStamps::Circle(double radius, QPointF centre) {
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
  const int width = static_cast<int>(std::ceil(reach.right() * scale_)) + 3 - left;
  const int height = static_cast<int>(std::ceil(reach.bottom() * scale_)) + 3 - top;
  QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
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

QRect WriteStamp(const DevicePixels& into, const CoverageStamp& stamp, QPoint origin, QRgb colour) {
  const QRect area = stamp.bounds.translated(origin).intersected(into.clip);
  if (area.isEmpty()) return QRect();
  for (const CoverageStamp::Run& run : stamp.runs) {
    const int y = origin.y() + run.row;
    if (y < area.top() || y > area.bottom()) continue;
    const int from = std::max(origin.x() + run.left, area.left());
    const int to = std::min(origin.x() + run.left + run.length - 1, area.right());
    auto* line = reinterpret_cast<QRgb*>(into.bits + y * into.stride);
    const std::uint8_t* coverage = stamp.coverage.data() + run.first - (origin.x() + run.left);
    int x = from;
#ifdef __SSE2__
    x = BlendFour(line, coverage, x, to, colour);
#endif
    for (; x <= to; ++x) {
      const std::uint32_t c = coverage[x];
      line[x] = c == 255 ? colour : ByteMul(colour, c) + ByteMul(line[x], 255 - c);
    }
  }
  return area;
}
