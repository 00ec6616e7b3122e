/*
 * Checks pixel by pixel how a CanvasImage draws: colour unpacking, grid, points, lines, markers,
 * text, clipping and the area it reports as changed. The tests draw in canvas units, x from 0 to
 * 25 and y from 0 at the bottom to 10.5 at the top, then read the image back through ColourAt,
 * PixelOf or Image. Most share a fixture with one device pixel a logical pixel; those that vary
 * the pixel ratio build their own canvas. The change reports depend on order: TakeDirty hands over
 * the area gathered so far, and the next visible drawing starts a new report.
 */
#include "ui/canvas/canvas_image.h"

#include <functional>

#include <gtest/gtest.h>

#include "common/failures.h"

namespace {

const QColor kWhite(255, 255, 255);
// The grid's colour as read back from the image; it must differ from the background for the grid
// test to tell line from gap.
const QColor kGrey(200, 200, 200);

// GoogleTest builds a new fixture for each test, so every test starts from a blank canvas with no
// change reported.
class CanvasImageTest : public ::testing::Test {
 protected:
  // With 573 by 238 pixels, 25 units span 572 pixel steps and 10.5 units span 237, so a unit is
  // about 22.9 pixels across and 22.6 down.
  CanvasImage canvas{QSize(573, 238), 1.0, kWhite, Qt::black, QFont()};

  // Counts exact matches only: a pixel blended with the background by smoothing would not be
  // found, so the counts of 0 and 1 expected below rest on unblended colours.
  int CountPixels(const QColor& colour) const {
    int n = 0;
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) ++n;
    return n;
  }
};

TEST_F(CanvasImageTest, PackedColoursUnpackAsRedGreenBlue) {
  EXPECT_EQ(CanvasImage::ToColor(Rgb(0, 0, 250)), QColor(0, 0, 250));
  EXPECT_EQ(CanvasImage::ToColor(Rgb(255, 0, 0)), QColor(255, 0, 0));
  EXPECT_EQ(CanvasImage::ToColor(colours::kNearBlack), QColor(1, 0, 0));
  // Packing and unpacking keep every channel in its place, also when all three differ.
  struct Case {
    int red, green, blue;
  };
  const Case cases[] = {{1, 2, 3}, {255, 254, 253}, {0, 250, 0}, {0, 200, 0}, {200, 200, 200}};
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasImage::ToColor(Rgb(c.red, c.green, c.blue)), QColor(c.red, c.green, c.blue))
        << c.red << ", " << c.green << ", " << c.blue;
  }
}

TEST_F(CanvasImageTest, GridIsGreyOnItsLinesAndBackgroundBetween) {
  canvas.ClearCanvas();
  canvas.DrawGrid();
  // The samples lie at half units on the other axis, so a grey pixel here can only come from the
  // vertical line itself, not from a horizontal line crossing it.
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(canvas.ColourAt(i, 5.5), kGrey) << "x = " << i;
  for (int j = 0; j <= 10; ++j) EXPECT_EQ(canvas.ColourAt(12.5, j), kGrey) << "y = " << j;
  EXPECT_EQ(canvas.ColourAt(12.5, 5.5), kWhite);
  EXPECT_EQ(canvas.ColourAt(0.5, 10.25), kWhite);
  // The corners of the coordinate system are the corners of the image.
  EXPECT_EQ(canvas.PixelOf(0, 10.5), QPoint(0, 0));
  EXPECT_EQ(canvas.PixelOf(25, 0), QPoint(572, 237));
}

TEST_F(CanvasImageTest, ClearingTwiceLeavesOneCleanGrid) {
  canvas.DrawGrid();
  // A deep copy, so the later drawing cannot alter the picture it is compared with.
  const QImage once = canvas.Image().copy();
  // A mark that the grid alone would not paint over, so the comparison fails if clearing leaves
  // old drawing behind.
  canvas.PlotPoint(3.3, 3.3, colours::kRed);
  canvas.ClearCanvas();
  canvas.DrawGrid();
  canvas.ClearCanvas();
  canvas.DrawGrid();
  EXPECT_EQ(canvas.Image(), once);
  EXPECT_EQ(CountPixels(QColor(255, 0, 0)), 0);
}

TEST_F(CanvasImageTest, PointAtTheTopRightIsVisibleAndOffCanvasPointsAreClipped) {
  canvas.PlotPoint(24.9f, 10.4f, colours::kRed);
  const QPoint p = canvas.PixelOf(24.9, 10.4);
  EXPECT_GT(p.x(), 560);
  EXPECT_LT(p.y(), 5);
  EXPECT_EQ(canvas.ColourAt(24.9, 10.4), QColor(255, 0, 0));
  // At a ratio of 1 a point is a single pixel; any smear onto its neighbours would raise the
  // count.
  EXPECT_EQ(CountPixels(QColor(255, 0, 0)), 1);

  canvas.PlotPoint(5.0f, 12.0f, colours::kBlue);
  canvas.PlotPoint(-1.0f, 5.0f, colours::kBlue);
  // Values this large do not fit an int pixel coordinate, so they have to be rejected before any
  // conversion to pixels.
  canvas.PlotPoint(1e30f, -1e30f, colours::kBlue);
  EXPECT_EQ(CountPixels(QColor(0, 0, 250)), 0);
}

TEST_F(CanvasImageTest, HugeAndInfiniteCoordinatesAreClippedWithoutHarm) {
  const float inf = std::numeric_limits<float>::infinity();
  canvas.DrawLine(-1e30f, 5.0f, 1e30f, 5.0f, colours::kGreen);  // crosses the whole canvas
  EXPECT_EQ(canvas.ColourAt(12.5, 5), QColor(0, 250, 0));
  canvas.DrawLine(1e30f, 1e30f, 2e30f, 2e30f, colours::kRed);
  canvas.DrawLine(inf, 0, 0, inf, colours::kRed);
  // The outline surrounds the canvas with every edge far outside it, so nothing may show; a filled
  // box would turn the whole image red.
  canvas.DrawBox(-1e30f, -1e30f, 2e30f, 2e30f, colours::kRed);
  canvas.DrawCircle(1e30f, 1e30f, 0.1f, colours::kRed);
  // The centre is on the canvas but the outline is not: clipping must go by where the outline
  // runs, not by the centre.
  canvas.DrawCircle(5, 5, 1e30f, colours::kRed);
  canvas.DrawText(1e30f, 1e30f, "x");
  EXPECT_EQ(CountPixels(QColor(255, 0, 0)), 0);
}

TEST_F(CanvasImageTest, MarkersAreCentredOnThePoint) {
  DrawMarker(canvas, MarkerShape::Square, 10.0, 5.0, colours::kRed);
  // The outline square of side 0.2 has its edges 0.1 from the centre and is not filled.
  EXPECT_EQ(canvas.ColourAt(10.0, 5.0), kWhite);
  // 0.1 unit is about 2.3 pixels, so the edge lies clear of the centre pixel that was just found
  // white.
  EXPECT_EQ(canvas.ColourAt(9.9, 5.0), QColor(255, 0, 0));
  EXPECT_EQ(canvas.ColourAt(10.1, 5.0), QColor(255, 0, 0));
  EXPECT_EQ(canvas.ColourAt(10.0, 5.1), QColor(255, 0, 0));

  DrawMarker(canvas, MarkerShape::Circle, 15.0, 5.0, colours::kBlue);
  EXPECT_EQ(canvas.ColourAt(15.0, 5.0), kWhite);
  // The outline of radius 0.1 unit (about 2.3 pixels) passes through all four quadrants.
  const QPoint centre = canvas.PixelOf(15.0, 5.0);
  int quadrants[4] = {0, 0, 0, 0};
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (canvas.Image().pixelColor(centre + QPoint(dx, dy)) != QColor(0, 0, 250)) continue;
      const double d = std::hypot(dx, dy);
      // The bounds leave room for rounding around 2.3 pixels: an offset of (1, 1), at 1.41, and
      // one of (3, 2), at 3.61, pass, while (1, 0) and (4, 0) fail.
      EXPECT_GT(d, 1.4);
      EXPECT_LT(d, 3.7);
      // The index adds 1 for left of the centre and 2 for above it, so the offset (-2, 1) counts
      // in quadrant 1; offsets of zero go to the right or lower side.
      ++quadrants[(dx >= 0 ? 0 : 1) + (dy >= 0 ? 0 : 2)];
    }
  }
  for (int n : quadrants) EXPECT_GT(n, 0);

  DrawMarker(canvas, MarkerShape::Point, 20.0, 5.0, colours::kGreen);
  EXPECT_EQ(canvas.ColourAt(20.0, 5.0), QColor(0, 250, 0));
  EXPECT_EQ(CountPixels(QColor(0, 250, 0)), 1);
}

TEST_F(CanvasImageTest, TextStandsBelowAndRightOfItsCorner) {
  canvas.DrawText(15.0f, 9.7f, "КПДmax =  99,98");
  const QPoint corner = canvas.PixelOf(15.0, 9.7);
  int dark = 0;
  const QImage& image = canvas.Image();
  // A box of 80 by 14 pixels from the corner; a lightness below 128 also counts smoothed glyph
  // edges that are not fully black.
  for (int y = corner.y(); y < corner.y() + 14; ++y)
    for (int x = corner.x(); x < corner.x() + 80; ++x)
      if (image.pixelColor(x, y).lightness() < 128) ++dark;
  EXPECT_GT(dark, 20);
  int above = 0;
  for (int x = corner.x(); x < corner.x() + 80; ++x)
    if (image.pixelColor(x, corner.y() - 2).lightness() < 128) ++above;
  // The row two pixels above the corner must stay clear, which fails if the given y were taken as
  // the text's baseline.
  EXPECT_EQ(above, 0);
}

TEST_F(CanvasImageTest, ReportsWhatChangedOnceUntilTaken) {
  int calls = 0;
  canvas.changed = [&] { ++calls; };
  canvas.PlotPoint(1, 1, colours::kRed);
  canvas.PlotPoint(2, 2, colours::kRed);
  // The second point only widens the area already waiting to be taken, so the callback is not
  // called again until TakeDirty has emptied it.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(canvas.TakeDirty().contains(canvas.PixelOf(2, 2)));
  canvas.PlotPoint(30, 2, colours::kRed);  // clipped: nothing changed
  EXPECT_EQ(calls, 1);
  canvas.PlotPoint(3, 3, colours::kRed);
  EXPECT_EQ(calls, 2);
}

// The window repaints only the area the canvas reports changed: a pixel drawn outside it would
// stay stale on the screen until the next full repaint. Each kind of shape, inside the canvas and
// at its edges, at one and at two device pixels a logical pixel.
TEST(CanvasImageChanges, EverythingDrawnLiesInTheAreaReportedChanged) {
  struct Shape {
    const char* what;
    std::function<void(CanvasImage&)> draw;
  };
  const Shape shapes[] = {
      {"square marker",
       [](CanvasImage& c) { DrawMarker(c, MarkerShape::Square, 10, 5, colours::kRed); }},
      {"square marker on the top right corner",
       [](CanvasImage& c) { DrawMarker(c, MarkerShape::Square, 25, 10.5, colours::kRed); }},
      {"square marker on the bottom left corner",
       [](CanvasImage& c) { DrawMarker(c, MarkerShape::Square, 0, 0, colours::kRed); }},
      {"circle marker",
       [](CanvasImage& c) { DrawMarker(c, MarkerShape::Circle, 15.03, 5.02, colours::kBlue); }},
      {"circle marker on the right edge",
       [](CanvasImage& c) { DrawMarker(c, MarkerShape::Circle, 25, 5, colours::kBlue); }},
      {"large circle", [](CanvasImage& c) { c.DrawCircle(12, 5, 3, colours::kBlue); }},
      {"point", [](CanvasImage& c) { c.PlotPoint(3.3f, 7.7f, colours::kRed); }},
      {"box", [](CanvasImage& c) { c.DrawBox(3, 3, 2.5f, 1.2f, colours::kGreen); }},
      {"rising line", [](CanvasImage& c) { c.DrawLine(1, 1, 7, 4.3f, colours::kGreen); }},
      {"line drawn leftwards", [](CanvasImage& c) { c.DrawLine(9, 6, 2, 6.6f, colours::kRed); }},
      {"line along the bottom edge", [](CanvasImage& c) { c.DrawLine(2, 0, 9, 0, colours::kRed); }},
      {"text", [](CanvasImage& c) { c.DrawText(15.0f, 9.7f, "КПДmax =  99,98"); }},
  };
  for (const qreal ratio : {1.0, 2.0}) {
    for (const Shape& shape : shapes) {
      CanvasImage canvas(QSize(573, 238), ratio, kWhite, Qt::black, QFont());
      canvas.DrawGrid();
      // Discards the area reported for the grid, which would otherwise cover the canvas and hide
      // any pixel a shape fails to report.
      canvas.TakeDirty();
      const QImage before = canvas.Image().copy();
      shape.draw(canvas);
      const QRect changed = canvas.TakeDirty();
      const QImage& after = canvas.Image();
      int drawn = 0;
      QRect outside;
      for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
          if (after.pixel(x, y) == before.pixel(x, y)) continue;
          ++drawn;
          // The reported area is in logical pixels and the image in device pixels: at a ratio of
          // 2, device columns 6 and 7 both belong to logical column 3.
          const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
          // Grows into the bounding rectangle of all unreported pixels; it stays null while there
          // are none, which the check below relies on.
          if (!changed.contains(logical)) outside |= QRect(logical, QSize(1, 1));
        }
      }
      // Without this a shape that draws nothing would pass, having no pixel outside the reported
      // area.
      EXPECT_GT(drawn, 0) << shape.what << " at " << ratio;
      EXPECT_TRUE(outside.isNull())
          << shape.what << " at " << ratio << ": drawn at logical (" << outside.left() << ", "
          << outside.top() << ") to (" << outside.right() << ", " << outside.bottom()
          << "), reported (" << changed.left() << ", " << changed.top() << ") to ("
          << changed.right() << ", " << changed.bottom() << ")";
    }
  }
}

TEST(CanvasImageHighDpi, ImageHasDevicePixelsAndPointsCoverALogicalPixel) {
  CanvasImage canvas(QSize(573, 238), 2.0, kWhite, Qt::black, QFont());
  EXPECT_EQ(canvas.Image().size(), QSize(1146, 476));
  canvas.PlotPoint(24.9f, 10.4f, colours::kRed);
  const QPoint p = canvas.PixelOf(24.9, 10.4);
  // One logical pixel at a ratio of 2 is a block of two by two device pixels starting at twice its
  // logical position, and all four must be coloured.
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx)
      EXPECT_EQ(canvas.Image().pixelColor(2 * p.x() + dx, 2 * p.y() + dy), QColor(255, 0, 0));
}

TEST(CanvasCoordinate, NarrowsToFloatAndFailsBeyondItsRange) {
  EXPECT_EQ(CanvasCoordinate(3.15), 3.15f);
  // The largest float is about 3.4e38, so both this value and -1e39 must fail instead of turning
  // into an infinity.
  EXPECT_THROW(CanvasCoordinate(1e300), ArithmeticFailure);
  EXPECT_THROW(CanvasCoordinate(-1e39), ArithmeticFailure);
}

}  // namespace
