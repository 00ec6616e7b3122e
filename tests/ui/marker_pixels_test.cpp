// Markers, grid and lines are written straight into the canvas image; a painter per shape, as the
// canvas drew them before, is kept here as the reference they must match pixel for pixel.
#include <optional>
#include <random>
#include <vector>

#include <QPainter>

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "ui/canvas/canvas_geometry.h"
#include "ui/canvas/canvas_image.h"

namespace {

// Draws the same shapes twice, once through CanvasImage and once through PaintedReference, and
// demands equal images. The reference takes its pixel positions from CanvasGeometry but sets every
// pixel with a QPainter, so a mismatch points at the canvas's own way of writing pixels. Both
// images start white at the same size and ratio and collect all the shapes of a case before they
// are compared, so each shape has to reach both in the same order. One test sweeps markers over
// many places, sizes and ratios; the other tries degenerate, negative and huge shapes.
const QColor kWhite(255, 255, 255);

// Draws segments, boxes and circles with one QPainter per shape.
class PaintedReference {
 public:
  // The image is sized in device pixels, rounded up: 573 × 238 at ratio 1.5 gives 859.5 × 357, so
  // 860 × 357. With the ratio set on the image, the painters below work in logical pixels.
  PaintedReference(QSize size, qreal ratio)
      : geometry_(size),
        image_(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio))),
               QImage::Format_RGB32) {
    image_.setDevicePixelRatio(ratio);
    image_.fill(kWhite);
  }

  void Line(double x1, double y1, double x2, double y2, PackedColour colour) {
    Segments({{geometry_.ToPixel(x1, y1), geometry_.ToPixel(x2, y2)}}, colour);
  }
  void Grid() {
    for (int j = 0; j <= 11; ++j) Line(0, j, 25, j, colours::kGridGrey);
    for (int i = 0; i <= 25; ++i) Line(i, 0, i, 11, colours::kGridGrey);
  }
  void Box(float x, float y, float width, float height, PackedColour colour) {
    // Adding in double keeps the far side from being rounded to float. A negative size puts it on
    // the other side of the corner: x 5 with width -2 gives 3.
    const double right = static_cast<double>(x) + width;
    const double top = static_cast<double>(y) + height;
    const QPointF a = geometry_.ToPixel(x, y), b = geometry_.ToPixel(right, y),
                  c = geometry_.ToPixel(right, top), d = geometry_.ToPixel(x, top);
    Segments({{a, b}, {b, c}, {c, d}, {d, a}}, colour);
  }
  void Circle(float x, float y, float radius, PackedColour colour) {
    const QPointF centre = geometry_.ToPixel(x, y);
    // The horizontal scale serves both directions, so the shape stays a circle whatever the
    // vertical scale is, and a radius of -0.3 draws the same as 0.3.
    const double r = std::fabs(static_cast<double>(radius)) * geometry_.PixelsPerUnitX();
    const QSize size = geometry_.Size();
    const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Tested before the centre is rounded. A radius of 0 gives an empty rectangle, which
    // intersects nothing, so no pixel is set.
    if (!bounds.intersects(QRectF(-1, -1, size.width() + 2, size.height() + 2))) return;
    QPainter painter(&image_);
    painter.setPen(QPen(CanvasImage::ToColor(colour), 1.0));
    painter.drawEllipse(QPointF(std::round(centre.x()), std::round(centre.y())), r, r);
  }
  const QImage& Image() const { return image_; }

 private:
  void Segments(std::initializer_list<std::pair<QPointF, QPointF>> segments, PackedColour colour) {
    const QSize size = geometry_.Size();
    // One logical pixel wider than the image on each side: at 573 × 238 it runs from -1 to 573
    // across and from -1 to 238 down.
    const QRectF area(-1.0, -1.0, size.width() + 1.0, size.height() + 1.0);
    // Made at the first segment that survives clipping and shared by the rest, so a shape wholly
    // outside opens no painter. It ends with the method, before the image is read or painted
    // again.
    std::optional<QPainter> painter;
    // Copies the two ends, since the list's elements are const and clipping has to be able to move
    // them.
    for (auto [from, to] : segments) {
      if (!ClipSegment(from, to, area)) continue;
      const QPoint a(static_cast<int>(std::lround(from.x())),
                     static_cast<int>(std::lround(from.y())));
      const QPoint b(static_cast<int>(std::lround(to.x())), static_cast<int>(std::lround(to.y())));
      if (!painter) {
        painter.emplace(&image_);
        painter->setPen(QPen(CanvasImage::ToColor(colour), 1.0));
      }
      // Ends that differ can still round to one pixel, and a box of size 0 gives four such
      // segments; each is drawn as a dot.
      if (a == b) {
        painter->drawPoint(a);
      } else {
        painter->drawLine(a, b);
      }
    }
  }

  CanvasGeometry geometry_;
  QImage image_;
};

// The first device pixel where the images differ, for the failure message.
QString FirstDifference(const QImage& a, const QImage& b) {
  // Has to come first, because the loops use a's bounds to read b as well.
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return QString("first at (%1, %2)").arg(x).arg(y);
  return "none";
}

struct Place {
  double x, y;
};

// The middle, the edges and corners of the coordinate system, just inside and just outside them,
// and places that fall between pixels.
std::vector<Place> Places() {
  std::vector<Place> places = {
      {12.5, 5.25},     {0, 0},        {25, 10.5},   {0, 10.5},    {25, 0},    {0.05, 5},
      {24.95, 5},       {12, 0.05},    {12, 10.45},  {-0.05, 5},   {25.05, 5}, {12, -0.08},
      {12, 10.58},      {-0.3, -0.3},  {25.3, 10.8}, {24.9, 10.4}, {0.1, 0.1}, {-0.1, 10.6},
      {3.3333, 7.7777}, {10.02, 4.98}, {17.5, 2.5},  {5.0, 12.0}};
  // The fixed seed repeats the same places on every run, so a failure can be reproduced.
  std::mt19937 random(12);
  std::uniform_real_distribution<double> x(-0.5, 25.5), y(-0.5, 11.0);
  // The ranges reach half a unit or more past the system, so some markers are cut by an edge or
  // miss the image. Braces evaluate from left to right, so x draws its number before y.
  for (int i = 0; i < 200; ++i) places.push_back({x(random), y(random)});
  return places;
}

TEST(MarkerPixels, MarkersGridAndLinesMatchThePainterAtEveryPlaceSizeAndRatio) {
  struct Case {
    QSize size;
    qreal ratio;
  };
  const Case cases[] = {
      {{573, 238}, 1.0}, {{573, 238}, 2.0}, {{573, 238}, 3.0},  {{573, 238}, 1.5},
      {{100, 43}, 1.0},  {{100, 43}, 2.0},  {{1200, 500}, 1.0}, {{1200, 500}, 4.0},
      {{31, 17}, 1.0},   {{31, 17}, 2.0},
  };
  const std::vector<Place> places = Places();
  for (const Case& c : cases) {
    for (const MarkerShape shape : {MarkerShape::Square, MarkerShape::Circle}) {
      CanvasImage canvas(c.size, c.ratio, kWhite, Qt::black, QFont());
      PaintedReference reference(c.size, c.ratio);
      canvas.DrawGrid();
      reference.Grid();
      // Starts afresh for each shape, so squares and circles get the same colours at the same
      // places.
      PackedColour colour = colours::kRed;
      for (const Place& p : places) {
        DrawMarker(canvas, shape, p.x, p.y, colour);
        if (shape == MarkerShape::Square) {
          // The corner lies 0.1 below the place in both directions and the side is 0.2, which
          // centres the square: 12.5 gives 12.4 to 12.6. The subtraction is done in double, before
          // CanvasCoordinate.
          reference.Box(CanvasCoordinate(p.x - 0.1), CanvasCoordinate(p.y - 0.1), 0.2f, 0.2f,
                        colour);
        } else {
          reference.Circle(CanvasCoordinate(p.x), CanvasCoordinate(p.y), 0.1f, colour);
        }
        // Alternating colours make the drawing order visible where markers overlap: the later one
        // must win in both images.
        colour = colour == colours::kRed ? colours::kBlue : colours::kRed;
      }
      const char* name = shape == MarkerShape::Square ? "squares" : "circles";
      EXPECT_TRUE(canvas.Image() == reference.Image())
          << name << " on " << c.size.width() << "x" << c.size.height() << " at ratio " << c.ratio
          << ": " << qPrintable(FirstDifference(canvas.Image(), reference.Image()));
    }
  }
}

TEST(MarkerPixels, BoxesCirclesAndLinesOfOtherSizesMatchThePainter) {
  struct Shape {
    float x = 0, y = 0, a = 0,
          b = 0;  // a box's corner and size, a circle's centre and radius in a, a line's ends
  };
  // Among these are a dot, two flat boxes, a negative size, and a box from -1 to 26 across whose
  // sides all lie outside the system. The last one has its ends a million units away, so its long
  // sides depend on clipping.
  const Shape boxes[] = {{5, 5, 0, 0},       {5, 5, 3, 0},          {5, 5, 0, 3},
                         {5, 5, -2, -1},     {-1, -1, 27, 13},      {-3, 2, 4, 0.5f},
                         {24, 10, 5, 5},     {12, 5, 0.01f, 0.01f}, {0, 0, 25, 10.5f},
                         {-1e6f, 3, 2e6f, 1}};
  const Shape circles[] = {{5, 5, 0},         {5, 5, 0.02f},  {5, 5, 1},  {0, 0, 2},
                           {25, 10.5f, 0.5f}, {12, 5, -0.3f}, {12, 5, 4}, {-0.1f, 5, 0.15f}};
  const Shape lines[] = {{0, 5, 25, 5},      {3, -2, 3, 14}, {-1e6f, 7, 1e6f, 7}, {5, 5, 5, 5},
                         {25, 0, 25, 10.5f}, {1, 1, 20, 9},  {-5, -5, 30, 15}};
  // Whole ratios and a fractional one, since PenFootprint can be measured at 1 and 2 but not at
  // 1.5.
  for (const qreal ratio : {1.0, 2.0, 1.5}) {
    CanvasImage canvas(QSize(573, 238), ratio, kWhite, Qt::black, QFont());
    PaintedReference reference(QSize(573, 238), ratio);
    for (const Shape& s : boxes) {
      canvas.DrawBox(s.x, s.y, s.a, s.b, colours::kGreen);
      reference.Box(s.x, s.y, s.a, s.b, colours::kGreen);
    }
    for (const Shape& s : circles) {
      canvas.DrawCircle(s.x, s.y, s.a, colours::kBlue);
      reference.Circle(s.x, s.y, s.a, colours::kBlue);
    }
    for (const Shape& s : lines) {
      canvas.DrawLine(s.x, s.y, s.a, s.b, colours::kNearBlack);
      reference.Line(s.x, s.y, s.a, s.b, colours::kNearBlack);
    }
    EXPECT_TRUE(canvas.Image() == reference.Image())
        << "at ratio " << ratio << ": "
        << qPrintable(FirstDifference(canvas.Image(), reference.Image()));
  }
}

}  // namespace
