// A marker written from its stamp is the marker the antialiasing painter draws at the same place,
// but for a few levels at its edges.
#include "ui/canvas/coverage_stamps.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlue = 0xff0000fau;

struct Shape {
  const char* what;
  // Draws the shape with its reference point at (0, 0), in logical pixels.
  std::function<void(QPainter&)> draw;
  std::function<MarkerStamps::Placed(MarkerStamps&, QPointF)> stamp;
};

const Shape kShapes[] = {
    {"square",
     [](QPainter& p) {
       p.setPen(QPen(QColor(kBlue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
       p.drawPolygon(QPolygonF(QRectF(0, 0, 4.58, 4.58)));
     },
     [](MarkerStamps& c, QPointF at) { return c.Outline(QSizeF(4.58, 4.58), at); }},
    {"point", [](QPainter& p) { p.fillRect(QRectF(0, 0, 1, 1), QColor(kBlue)); },
     [](MarkerStamps& c, QPointF at) { return c.Dot(at); }},
    {"circle",
     [](QPainter& p) {
       p.setPen(QPen(QColor(kBlue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
       p.drawEllipse(QPointF(0, 0), 2.29, 2.29);
     },
     [](MarkerStamps& c, QPointF at) { return c.Circle(2.29, at); }},
};

TEST(MarkerStamps, AreThePaintersMarkersButForAFewLevelsAtTheEdges) {
  for (const double scale : {1.0, 2.5, 3.1726}) {
    MarkerStamps stamps(scale);
    for (const Shape& shape : kShapes) {
      int largest = 0;
      long long covered = 0;
      for (int i = 0; i < 97; ++i) {
        // Places all over a device pixel, none on a 64th of one.
        const QPointF at(20 + i * 0.3713, 20 + i * 0.7391);
        QImage painted(64, 64, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
          QPainter painter(&painted);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.translate(at);
          painter.scale(scale, scale);
          shape.draw(painter);
        }
        QImage written(64, 64, QImage::Format_RGB32);
        written.fill(Qt::white);
        const MarkerStamps::Placed placed = shape.stamp(stamps, at);
        WriteStamp({written.bits(), written.bytesPerLine(), written.rect()}, *placed.stamp,
                   placed.origin, kBlue);
        for (int y = 0; y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            const QRgb p = painted.pixel(x, y), w = written.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(w)),
                                std::abs(qGreen(p) - qGreen(w)), std::abs(qBlue(p) - qBlue(w))});
            if (p != QColor(Qt::white).rgb()) ++covered;
          }
        }
      }
      EXPECT_GE(covered, 97) << shape.what << " at " << scale;
      EXPECT_LE(largest, 12) << shape.what << " at " << scale;
    }
    // One stamp for each place taken: none measured twice.
    EXPECT_LE(stamps.Measured(), 3u * 97);
  }
}

// Each pixel becomes colour·c + pixel·(255 − c), each product rounded as QPainter's raster engine
// rounds it, (t + t / 256 + 128) / 256, whatever part of a run the clip leaves.
TEST(MarkerStamps, BlendEveryCoverageAsThePainterDoes) {
  CoverageStamp stamp;
  for (int row = 0; row < 8; ++row) {
    stamp.runs.push_back({row, 0, 32, static_cast<std::uint32_t>(stamp.coverage.size())});
    for (int i = 0; i < 32; ++i) stamp.coverage.push_back(static_cast<std::uint8_t>(row * 32 + i));
  }
  stamp.bounds = QRect(0, 0, 32, 8);
  const auto mul = [](int x, int a) {
    const int t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
  };
  const QRgb colour = qRgb(255, 0, 250);
  for (int cut = 0; cut < 8; ++cut) {
    QImage image(40, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, 255 - y * 30, 77));
    }
    const QImage before = image.copy();
    const QRect clip(3 + cut, 0, 25 - cut, 8);
    WriteStamp({image.bits(), image.bytesPerLine(), clip}, stamp, QPoint(2, 0), colour);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 40; ++x) {
        const QRgb was = before.pixel(x, y);
        QRgb expected = was;
        if (clip.contains(x, y) && x >= 2 && x < 34) {
          const int c = y * 32 + (x - 2);
          expected = qRgb(mul(qRed(colour), c) + mul(qRed(was), 255 - c),
                          mul(qGreen(colour), c) + mul(qGreen(was), 255 - c),
                          mul(qBlue(colour), c) + mul(qBlue(was), 255 - c));
        }
        ASSERT_EQ(image.pixel(x, y), expected) << "cut " << cut << " at " << x << "," << y;
      }
    }
  }
  // Half covered over white, blue: (250·128 + 125 + 128) / 256 = 125 of blue and
  // (255·127 + 126 + 128) / 256 = 127 of white.
  QImage white(1, 1, QImage::Format_RGB32);
  white.fill(Qt::white);
  CoverageStamp half{{{0, 0, 1, 0}}, {128}, QRect(0, 0, 1, 1)};
  WriteStamp({white.bits(), white.bytesPerLine(), white.rect()}, half, QPoint(0, 0), kBlue);
  EXPECT_EQ(white.pixel(0, 0), qRgb(127, 127, 125 + 127));
}

// Written near the edge of its clip, a stamp sets nothing beyond it.
TEST(MarkerStamps, AreCutAtTheClip) {
  MarkerStamps stamps(3);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRect clip(10, 10, 20, 20);
  for (const QPointF at : {QPointF(5, 5), QPointF(25, 12), QPointF(12, 27), QPointF(-30, 8)}) {
    const MarkerStamps::Placed placed = stamps.Outline(QSizeF(4.58, 4.58), at);
    const QRect changed =
        WriteStamp({image.bits(), image.bytesPerLine(), clip}, *placed.stamp, placed.origin, kBlue);
    EXPECT_TRUE(clip.contains(changed) || changed.isEmpty());
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!clip.contains(x, y)) {
        ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
      }
    }
  }
}

}  // namespace
