// Pictures made from the canvas's record show what the canvas shows. The vector picture (what SVG
// and PDF files hold), drawn as an SVG and rendered back at the canvas's size, has the canvas's
// colours at its grid lines and its markers; a replay at another size is the canvas of that size.
#include <algorithm>
#include <cstdlib>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_vectors.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey = CanvasImage::ToColor(colours::kGridGrey);

// The canvas's record as an SVG, rendered at the canvas's logical size.
QImage RenderedSvg(const CanvasImage& canvas) {
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(canvas.LogicalSize());
  svg.setViewBox(QRect(QPoint(0, 0), canvas.LogicalSize()));
  {
    QPainter painter(&svg);
    PaintRecordAsVectors(painter, canvas);
  }
  QSvgRenderer renderer(file.data());
  QImage shown(canvas.LogicalSize(), QImage::Format_RGB32);
  shown.fill(kWhite);
  QPainter painter(&shown);
  renderer.render(&painter);
  return shown;
}

// How much of the colour, laid over white, the pixel shows (the renderer smooths edges, so a line
// between pixels shows partly on two of them): from 0 for white to 1 for the colour itself, or -1
// when the pixel is no such blend.
double ShareOf(const QColor& colour, const QColor& pixel) {
  const int channels[3][2] = {
      {colour.red(), pixel.red()}, {colour.green(), pixel.green()}, {colour.blue(), pixel.blue()}};
  int widest = 0;
  for (int k = 1; k < 3; ++k) {
    if (255 - channels[k][0] > 255 - channels[widest][0]) widest = k;
  }
  const double share = (255.0 - channels[widest][1]) / (255.0 - channels[widest][0]);
  if (share > 1.1) return -1;  // darker than the colour itself
  for (const auto& [drawn, shown] : channels) {
    if (std::abs(255.0 - share * (255.0 - drawn) - shown) > 8) return -1;
  }
  return share;
}

// The largest share of the colour among the pixels within one of p.
double LargestShareNear(const QImage& image, QPoint p, const QColor& colour) {
  double largest = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      if (image.rect().contains(q))
        largest = std::max(largest, ShareOf(colour, image.pixelColor(q)));
    }
  }
  return largest;
}

class VectorPicture : public ::testing::Test {
 protected:
  CanvasImage canvas{QSize(573, 238), 1.0, kWhite, Qt::black, QFont()};
};

TEST_F(VectorPicture, GridLinesAreTheCanvasGreyOnTheirWholeLength) {
  canvas.DrawGrid();
  const QImage shown = RenderedSvg(canvas);
  struct Line {
    const char* name;
    int count;
    QPointF (*place)(int line, double along);  // canvas units
  };
  const Line lines[] = {
      {"row", 11, [](int j, double along) { return QPointF(along * 25, j); }},
      {"column", 26, [](int i, double along) { return QPointF(i, along * 10.5); }},
  };
  for (const Line& line : lines) {
    for (int n = 0; n < line.count; ++n) {
      for (double along = 0.02; along < 1; along += 0.0371) {
        const QPointF at = line.place(n, along);
        const QPoint p = canvas.PixelOf(at.x(), at.y());
        ASSERT_EQ(canvas.ColourAt(at.x(), at.y()), kGrey) << line.name << " " << n;
        // Across the line the picture shows the grey alone, blended with the background.
        for (int d = -1; d <= 1; ++d) {
          const QPoint across = p + (line.count == 11 ? QPoint(0, d) : QPoint(d, 0));
          if (!shown.rect().contains(across)) continue;
          EXPECT_GE(ShareOf(kGrey, shown.pixelColor(across)), 0)
              << line.name << " " << n << " at " << along << ": "
              << qPrintable(shown.pixelColor(across).name());
        }
        EXPECT_GE(LargestShareNear(shown, p, kGrey), 0.5) << line.name << " " << n;
      }
    }
  }
}

TEST_F(VectorPicture, MarkersAndLinesShowInTheirColoursWhereTheCanvasHasThem) {
  // Apart from each other and on the background alone, where a colour shows as itself.
  struct Marker {
    MarkerShape shape;
    PackedColour colour;
  };
  const Marker markers[] = {{MarkerShape::Point, colours::kRed},
                            {MarkerShape::Square, colours::kBlue},
                            {MarkerShape::Circle, colours::kGreen},
                            {MarkerShape::Point, colours::kNearBlack}};
  for (int i = 0; i < 24; ++i) {
    for (int m = 0; m < 4; ++m) {
      const Marker& marker = markers[m];
      DrawMarker(canvas, marker.shape, 0.5 + i + 0.013 * m, 2 + 2.3 * m + 0.031 * i, marker.colour);
    }
  }
  canvas.DrawLine(0.5f, 0.4f, 24.5f, 1.1f, colours::kReferenceGreen);
  const QImage shown = RenderedSvg(canvas);
  const QImage& live = canvas.Image();
  int checked = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QPoint p(x, y);
      // Where the canvas has a colour, the picture shows it there or on a pixel beside it ...
      const QColor drawn = live.pixelColor(p);
      if (drawn != kWhite) {
        ++checked;
        EXPECT_GE(LargestShareNear(shown, p, drawn), 0.2)
            << qPrintable(drawn.name()) << " missing at " << x << ", " << y;
      }
      // ... and where the picture shows a colour strongly, the canvas has it there or beside it.
      for (const PackedColour packed : {colours::kRed, colours::kBlue, colours::kGreen,
                                        colours::kNearBlack, colours::kReferenceGreen}) {
        const QColor colour = CanvasImage::ToColor(packed);
        if (ShareOf(colour, shown.pixelColor(p)) < 0.5) continue;
        EXPECT_EQ(LargestShareNear(live, p, colour), 1)
            << qPrintable(colour.name()) << " astray at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(checked, 24 * 4 * 3);
}

}  // namespace

namespace {

// A picture of the record at another size (a larger view of it) is what a canvas of that size
// shows after the same drawing.
TEST(CanvasReplay, AtAnotherSizeIsTheCanvasOfThatSize) {
  const auto draw = [](Canvas& canvas) {
    canvas.DrawGrid();
    for (int i = 0; i < 40; ++i) {
      DrawMarker(canvas, MarkerShape::Point, 0.3 + 0.6 * i, 1 + 0.2 * i, colours::kRed);
      DrawMarker(canvas, MarkerShape::Square, 0.5 + 0.6 * i, 4 + 0.1 * i, colours::kBlue);
      DrawMarker(canvas, MarkerShape::Circle, 0.7 + 0.6 * i, 9 - 0.1 * i, colours::kGreen);
    }
    canvas.DrawLine(0, 0.5f, 25, 10, colours::kNearBlack);
    canvas.DrawText(15, 9.7f, QStringLiteral("КПДmax =  99,98"));
  };
  CanvasImage canvas(QSize(573, 238), 1.0, kWhite, Qt::black, QFont());
  draw(canvas);
  for (const QSize size : {QSize(1146, 476), QSize(300, 120)}) {
    for (const qreal ratio : {1.0, 2.0}) {
      CanvasImage there(size, ratio, kWhite, Qt::black, QFont());
      draw(there);
      EXPECT_TRUE(canvas.Replay(size, ratio) == there.Image())
          << size.width() << "x" << size.height() << " at ratio " << ratio;
    }
  }
}

}  // namespace
