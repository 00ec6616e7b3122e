/*
 * Draws on a CanvasImage and reads the pixels back. Each fixture test gets its own white canvas of
 * 573 by 238 pixels at ratio 1, where a plotted point is a single pixel and counting a colour
 * therefore counts points. Coordinates run from 0 to 25 rightwards and from 0 to 10.5 upwards,
 * while pixel rows count downwards; PixelOf and ColourAt translate between the two. Drawing also
 * gathers a dirty region, which stays pending until TakeDirty collects it.
 */
#include "ui/canvas_image.h"

#include <gtest/gtest.h>

#include "common/failures.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(200, 200, 200);

class CanvasImageTest : public ::testing::Test {
 protected:
  CanvasImage canvas{QSize(573, 238), 1.0, kWhite, Qt::black, QFont()};

  // Scans the whole image for exact matches, so a stray stroke is found wherever it lands, while a
  // blended shade of the colour is not counted.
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
  // Three different channels, as in 1, 2, 3, expose any swap; a grey such as 200, 200, 200 could
  // not.
  const Case cases[] = {{1, 2, 3}, {255, 254, 253}, {0, 250, 0}, {0, 200, 0}, {200, 200, 200}};
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasImage::ToColor(Rgb(c.red, c.green, c.blue)), QColor(c.red, c.green, c.blue))
        << c.red << ", " << c.green << ", " << c.blue;
  }
}

TEST_F(CanvasImageTest, GridIsGreyOnItsLinesAndBackgroundBetween) {
  canvas.ClearCanvas();
  canvas.DrawGrid();
  // Read at y = 5.5, halfway between two horizontal lines, so the grey can come only from the
  // vertical line.
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(canvas.ColourAt(i, 5.5), kGrey) << "x = " << i;
  for (int j = 0; j <= 10; ++j) EXPECT_EQ(canvas.ColourAt(12.5, j), kGrey) << "y = " << j;
  EXPECT_EQ(canvas.ColourAt(12.5, 5.5), kWhite);
  // The last horizontal line is y = 10, so the half unit above it is background.
  EXPECT_EQ(canvas.ColourAt(0.5, 10.25), kWhite);
  // The corners of the coordinate system are the corners of the image.
  EXPECT_EQ(canvas.PixelOf(0, 10.5), QPoint(0, 0));
  // The last column of 573 is 572, so 25 units span 572 pixels, 22.88 a unit; upwards it is 237 /
  // 10.5, about 22.57.
  EXPECT_EQ(canvas.PixelOf(25, 0), QPoint(572, 237));
}

TEST_F(CanvasImageTest, ClearingTwiceLeavesOneCleanGrid) {
  canvas.DrawGrid();
  // QImage shares its data between copies; copy() detaches the picture, so later drawing cannot
  // change what it is compared with.
  const QImage once = canvas.Image().copy();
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
  // 24.9 × 22.88 is about 570, and 0.1 unit below the top is about 2 rows down.
  EXPECT_GT(p.x(), 560);
  EXPECT_LT(p.y(), 5);
  EXPECT_EQ(canvas.ColourAt(24.9, 10.4), QColor(255, 0, 0));
  EXPECT_EQ(CountPixels(QColor(255, 0, 0)), 1);

  canvas.PlotPoint(5.0f, 12.0f, colours::kBlue);
  canvas.PlotPoint(-1.0f, 5.0f, colours::kBlue);
  // Such a value fits no integer pixel index, and converting it would be undefined, so it has to
  // be rejected while still a floating-point number.
  canvas.PlotPoint(1e30f, -1e30f, colours::kBlue);
  EXPECT_EQ(CountPixels(QColor(0, 0, 250)), 0);
}

TEST_F(CanvasImageTest, HugeAndInfiniteCoordinatesAreClippedWithoutHarm) {
  const float inf = std::numeric_limits<float>::infinity();
  canvas.DrawLine(-1e30f, 5.0f, 1e30f, 5.0f, colours::kGreen);  // crosses the whole canvas
  EXPECT_EQ(canvas.ColourAt(12.5, 5), QColor(0, 250, 0));
  canvas.DrawLine(1e30f, 1e30f, 2e30f, 2e30f, colours::kRed);
  // Differences and products of these ends give infinities and NaN, which must not end up as
  // pixels.
  canvas.DrawLine(inf, 0, 0, inf, colours::kRed);
  canvas.DrawBox(-1e30f, -1e30f, 2e30f, 2e30f, colours::kRed);
  canvas.DrawCircle(1e30f, 1e30f, 0.1f, colours::kRed);
  // The centre is visible but the outline is far outside, so nothing may be drawn.
  canvas.DrawCircle(5, 5, 1e30f, colours::kRed);
  canvas.DrawText(1e30f, 1e30f, "x");
  // One count covers all the red shapes above. The text takes no colour, so for it the test shows
  // only that the call returns.
  EXPECT_EQ(CountPixels(QColor(255, 0, 0)), 0);
}

TEST_F(CanvasImageTest, MarkersAreCentredOnThePoint) {
  DrawMarker(canvas, MarkerShape::Square, 10.0, 5.0, colours::kRed);
  // The outline square of side 0.2 has its edges 0.1 from the centre and is not filled.
  EXPECT_EQ(canvas.ColourAt(10.0, 5.0), kWhite);
  EXPECT_EQ(canvas.ColourAt(9.9, 5.0), QColor(255, 0, 0));
  EXPECT_EQ(canvas.ColourAt(10.1, 5.0), QColor(255, 0, 0));
  EXPECT_EQ(canvas.ColourAt(10.0, 5.1), QColor(255, 0, 0));

  DrawMarker(canvas, MarkerShape::Circle, 15.0, 5.0, colours::kBlue);
  EXPECT_EQ(canvas.ColourAt(15.0, 5.0), kWhite);
  // The outline of radius 0.1 unit (about 2.3 pixels) passes through all four quadrants.
  const QPoint centre = canvas.PixelOf(15.0, 5.0);
  int quadrants[4] = {0, 0, 0, 0};
  // Nine by nine pixels around the centre hold the whole outline of radius 2.3 with room to spare;
  // the distance bounds leave about a pixel for rounding.
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (canvas.Image().pixelColor(centre + QPoint(dx, dy)) != QColor(0, 0, 250)) continue;
      const double d = std::hypot(dx, dy);
      EXPECT_GT(d, 1.4);
      EXPECT_LT(d, 3.7);
      // Numbers the quadrants 0 to 3: dx = 2, dy = -2 gives 0 + 2 = 2. A pixel on an axis counts
      // as right or lower.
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
  for (int y = corner.y(); y < corner.y() + 14; ++y)
    for (int x = corner.x(); x < corner.x() + 80; ++x)
      if (image.pixelColor(x, y).lightness() < 128) ++dark;
  // A low threshold shows that text was drawn without tying the test to one font's glyphs.
  EXPECT_GT(dark, 20);
  int above = 0;
  for (int x = corner.x(); x < corner.x() + 80; ++x)
    if (image.pixelColor(x, corner.y() - 2).lightness() < 128) ++above;
  EXPECT_EQ(above, 0);
}

TEST_F(CanvasImageTest, ReportsWhatChangedOnceUntilTaken) {
  int calls = 0;
  canvas.changed = [&] { ++calls; };
  canvas.PlotPoint(1, 1, colours::kRed);
  canvas.PlotPoint(2, 2, colours::kRed);
  // The second point joins a change already reported, so there is no second call. TakeDirty hands
  // over the gathered area, and only after that does a drawing report again.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(canvas.TakeDirty().contains(canvas.PixelOf(2, 2)));
  canvas.PlotPoint(30, 2, colours::kRed);  // clipped: nothing changed
  EXPECT_EQ(calls, 1);
  canvas.PlotPoint(3, 3, colours::kRed);
  EXPECT_EQ(calls, 2);
}

TEST(CanvasImageHighDpi, ImageHasDevicePixelsAndPointsCoverALogicalPixel) {
  CanvasImage canvas(QSize(573, 238), 2.0, kWhite, Qt::black, QFont());
  EXPECT_EQ(canvas.Image().size(), QSize(1146, 476));
  canvas.PlotPoint(24.9f, 10.4f, colours::kRed);
  const QPoint p = canvas.PixelOf(24.9, 10.4);
  // PixelOf still answers in logical pixels; at ratio 2 logical column 10 is device columns 20 and
  // 21, and likewise for rows.
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx)
      EXPECT_EQ(canvas.Image().pixelColor(2 * p.x() + dx, 2 * p.y() + dy), QColor(255, 0, 0));
}

TEST(CanvasCoordinate, NarrowsToFloatAndFailsBeyondItsRange) {
  EXPECT_EQ(CanvasCoordinate(3.15), 3.15f);
  EXPECT_THROW(CanvasCoordinate(1e300), ArithmeticFailure);
  // The largest float is about 3.4e38, so -1e39 is just out of range, while the 1e30 used above
  // still fits.
  EXPECT_THROW(CanvasCoordinate(-1e39), ArithmeticFailure);
}

}  // namespace
