#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSizeF>

// The device pixels that an antialiasing QPainter sets for one small shape, each with the share
// of it that the shape covers (1 to 255), as offsets from a device pixel of the shape's own.
struct CoverageStamp {
  struct Run {
    int row, left, length;
    std::uint32_t first;  // where the run's coverages start in `coverage`
  };
  std::vector<Run> runs;  // row by row, top to bottom, left to right
  std::vector<std::uint8_t> coverage;
  QRect bounds;  // of the runs
};

// The markers of a picture drawn at `scale` device pixels to a logical pixel of the canvas, as an
// antialiasing painter with a pen one logical pixel wide draws them (a square's outline, a point
// as a filled logical pixel, a circle's outline). Each shape is measured once for each place it
// can take within a device pixel (a 64th of a pixel apart each way) by painting it into a small
// scratch image, and then written straight into the picture with those coverages, as the
// painter blends its colour: a marker costs a few hundred pixels written rather than a stroked
// polygon.
class MarkerStamps {
 public:
  // Shapes larger than this many device pixels across are left to the painter.
  static constexpr double kLargestStamp = 96.0;

  explicit MarkerStamps(double scale);
  ~MarkerStamps();
  MarkerStamps(const MarkerStamps&) = delete;
  MarkerStamps& operator=(const MarkerStamps&) = delete;

  double Scale() const { return scale_; }
  // How many stamps are measured now.
  std::size_t Measured() const { return measured_; }

  // A stamp and the device pixel its offsets are from.
  struct Placed {
    const CoverageStamp* stamp;
    QPoint origin;
  };
  // The outline of an upright rectangle of the logical extent (width and height >= 0) whose
  // top-left corner falls on the device point `corner`, as drawPolygon strokes it with a square
  // cap and a mitred join.
  Placed Outline(QSizeF extent, QPointF corner);
  // The logical pixel whose top-left corner falls on the device point `corner`, as fillRect
  // fills it.
  Placed Dot(QPointF corner);
  // The circle of the logical radius around the device point `centre`, as drawEllipse strokes it.
  Placed Circle(double radius, QPointF centre);

 private:
  enum class Kind : std::uint8_t { Outline, Dot, Circle };
  struct Shape;
  static constexpr int kPhases = 64;  // places within a device pixel, each way
  // At most this many shapes are kept; a record of markers has two or three.
  static constexpr std::size_t kKeptShapes = 16;

  Placed Take(Kind kind, double width, double height, QPointF at);
  CoverageStamp Measure(const Shape& shape, int phaseX, int phaseY) const;

  double scale_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  Shape* last_ = nullptr;
  std::size_t measured_ = 0;
};

// The pixels of a picture of 32 bits a pixel (Format_RGB32), and the device rectangle within
// which they may be written.
struct DevicePixels {
  uchar* bits;
  qsizetype stride;  // bytes a row
  QRect clip;
};

// Writes the stamp into the pixels at the origin, within their clip, blending the opaque colour
// by each pixel's coverage as QPainter blends it; returns the device rectangle it may have
// changed.
QRect WriteStamp(const DevicePixels& into, const CoverageStamp& stamp, QPoint origin, QRgb colour);
