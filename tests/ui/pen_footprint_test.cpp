// The footprint of the one-pixel pen, with which the canvas writes its markers straight into the
// image: measured at the whole-number pixel ratios of real screens, and the same pixels as the
// painter sets.
#include "ui/canvas/pen_footprint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The device pixels a one-pixel black pen sets on white, drawing between logical pixels.
QImage Painted(int ratio, QPoint a, QPoint b) {
  QImage image(QSize(24, 24) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1.0));
  if (a == b) {
    painter.drawPoint(a);
  } else {
    painter.drawLine(a, b);
  }
  return image;
}

QImage Filled(int ratio, const QRect& devicePixels) {
  QImage image(QSize(24, 24) * ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(devicePixels, Qt::black);
  return image;
}

TEST(PenFootprint, IsMeasuredAtWholeRatiosAndMatchesThePainter) {
  for (const int ratio : {1, 2, 3}) {
    std::optional<PenFootprint> pen = PenFootprint::Measure(ratio);
    // Without it every marker would go through a painter: the same pixels, much slower.
    ASSERT_TRUE(pen.has_value()) << "ratio " << ratio;
    struct Case {
      const char* name;
      QPoint a, b;
    };
    const Case cases[] = {{"horizontal", {3, 5}, {15, 5}},
                          {"vertical", {6, 2}, {6, 19}},
                          {"vertical upwards", {9, 20}, {9, 11}},
                          {"horizontal, short", {4, 8}, {5, 8}},
                          {"dot", {10, 10}, {10, 10}}};
    for (const Case& c : cases) {
      const QImage painted = Painted(ratio, c.a, c.b).convertToFormat(QImage::Format_RGB32);
      QImage filled = Filled(ratio, pen->Segment(c.a, c.b));
      filled.setDevicePixelRatio(ratio);
      EXPECT_TRUE(painted == filled) << c.name << " at ratio " << ratio;
    }
  }
}

TEST(PenFootprint, FractionalRatiosAreLeftToThePainter) {
  for (const double ratio : {1.25, 1.5, 2.5}) {
    EXPECT_FALSE(PenFootprint::Measure(ratio).has_value()) << ratio;
  }
}

}  // namespace
