#pragma once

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
  struct Pixels {
    std::vector<QPoint> pixels;
    QRect bounds;  // of the pixels
  };
  // The device pixels set by drawEllipse(centre, radius, radius) around a logical pixel, as
  // offsets from the centre's device pixel; measured at the first use of each radius.
  const Pixels& Circle(double radius);

 private:
  struct Reach {  // device pixels beyond ratio × the ends, towards the left or top (negative)
    int left, top, right, bottom;
  };

  PenFootprint(int ratio, Reach horizontal, Reach vertical, Reach dot)
      : ratio_(ratio), horizontal_(horizontal), vertical_(vertical), dot_(dot) {}

  int ratio_;
  Reach horizontal_;
  Reach vertical_;
  Reach dot_;
  double circleRadius_ = -1.0;
  Pixels circle_;
};
