#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QPoint>
#include <QRect>

// The device pixels that a QPainter with a one-pixel pen sets on an image of a whole-number pixel
// ratio, measured once by drawing into a small scratch image. With them a marker is written
// straight into the canvas image, pixel for pixel as the painter would draw it, without a painter.
class PenFootprint {
 public:
  // Null when the ratio is not a whole number: the painter's rounding then depends on the place,
  // and the canvas draws with the painter itself.
  static std::optional<PenFootprint> Measure(double ratio);

  // The device rectangle set by drawLine(a, b) for a horizontal or vertical segment between
  // logical pixels, or by drawPoint(a) when a == b.
  QRect Segment(QPoint a, QPoint b) const;

  // The device pixels of a marker as runs along its rows, as offsets from a device pixel of the
  // marker's own: a marker is written row by row, one run at a time.
  struct Spans {
    struct Run {
      int row, left, right;  // right included
    };
    std::vector<Run> runs;  // row by row, top to bottom, left to right
    QRect bounds;           // of the runs
  };
  // The device pixels set by the four sides of an upright rectangle between the logical pixels a
  // and a + extent (extent.x(), extent.y() >= 0), each side as Segment sets it, as offsets from
  // ratio × a; worked out once for each extent, the last few kept.
  const Spans& Box(QPoint extent);
  // The device pixels set by drawEllipse(centre, radius, radius) around a logical pixel, as
  // offsets from the centre's device pixel; measured at the first use of each radius.
  const Spans& Circle(double radius);

 private:
  struct Reach {  // device pixels beyond ratio × the ends, towards the left or top (negative)
    int left, top, right, bottom;
  };
  struct BoxSpans {
    QPoint extent;
    Spans spans;
  };
  // The boxes' extents kept: a marker's square rounds to one of two or three extents.
  static constexpr std::size_t kKeptBoxes = 4;

  PenFootprint(int ratio, Reach horizontal, Reach vertical, Reach dot)
      : ratio_(ratio), horizontal_(horizontal), vertical_(vertical), dot_(dot) {}

  int ratio_;
  Reach horizontal_;
  Reach vertical_;
  Reach dot_;
  std::vector<BoxSpans> boxes_;
  std::size_t nextBox_ = 0;  // the entry replaced when another extent comes
  double circleRadius_ = -1.0;
  Spans circle_;
};
