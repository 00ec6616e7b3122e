// "Рисунок крупно": the canvas with its scale in a window of its own, drawn again at that window's
// size from the canvas's record and kept up to date while a run draws.
#include "ui/canvas/large_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "picture_checks.h"
#include "ui/canvas/framed_picture.h"
#include "window_fixture.h"

namespace {

// The drawing area as a picture shows it: inside its grey outline, found as the columns and the
// rows that the outline's grey runs the furthest along (the grid is lighter, the plotted points
// are coloured). Null where no outline is found.
QRectF OutlinedArea(const QImage& picture) {
  const QColor outline(128, 128, 128);
  std::vector<int> columns(static_cast<std::size_t>(picture.width()));
  std::vector<int> rows(static_cast<std::size_t>(picture.height()));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (Strength(picture.pixelColor(x, y), outline) < 0.5) continue;
      ++columns[static_cast<std::size_t>(x)];
      ++rows[static_cast<std::size_t>(y)];
    }
  }
  // The ends of the first and the last group of lines the outline runs along: the area lies
  // between them.
  const auto inner = [](const std::vector<int>& counts) -> std::pair<int, int> {
    const int longest = *std::max_element(counts.begin(), counts.end());
    const int n = static_cast<int>(counts.size());
    const auto along = [&](int i) { return counts[static_cast<std::size_t>(i)] >= 0.7 * longest; };
    int first = 0;
    while (first < n && !along(first)) ++first;
    while (first < n && along(first)) ++first;
    int last = n - 1;
    while (last >= 0 && !along(last)) --last;
    while (last >= 0 && along(last)) --last;
    return {first, last + 1};
  };
  if (picture.isNull()) return {};
  const auto [left, right] = inner(columns);
  const auto [top, bottom] = inner(rows);
  if (right <= left || bottom <= top) return {};
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

class LargeViewTest : public WindowTest {
 protected:
  LargeView& Open() {
    Window().activateWindow();
    QTest::keyClick(&Window(), Qt::Key_F11);
    LargeView* view = Window().Picture2()->LargeViewWindow();
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // The framed picture's size as the saved picture has it, in logical pixels.
  QSize PictureSize() { return FramedImage(Window().Picture2()->Frame(), Canvas(), 1).size(); }
  // Sizes the view and waits for the paint.
  void ShowAt(LargeView& view, QSize size) {
    view.resize(size);
    QApplication::processEvents();
  }
  // Where the view shows the canvas's drawing area, and how large a logical pixel is there, as
  // found from the outline around it.
  CanvasPlace CanvasIn(const LargeView& view) {
    const QRectF area = OutlinedArea(view.Shown());
    EXPECT_FALSE(area.isNull()) << "no outline in the view";
    const double scale = area.width() / Canvas().LogicalSize().width();
    EXPECT_NEAR(area.height(), Canvas().LogicalSize().height() * scale, 2.0);
    return {area.topLeft(), scale};
  }
  CanvasComparison Compared(const LargeView& view) {
    return CompareWithCanvas(view.Shown(), CanvasIn(view), Canvas());
  }
};

// As large as the view allows, in its middle: the scale is the smaller of the view's width and
// height over the picture's, and the picture is centred along the other; the drawing area lies in
// it where the saved picture has it.
TEST_F(LargeViewTest, ThePictureFillsTheViewAsFarAsItsShapeAllowsInTheMiddle) {
  Click(Control::Command5);
  Form().Flush();
  const QSize picture = PictureSize();
  const QRectF inPicture = OutlinedArea(FramedImage(Window().Picture2()->Frame(), Canvas(), 4));
  ASSERT_FALSE(inPicture.isNull());
  const QPointF offset = inPicture.topLeft() / 4;  // of the area, in the picture's pixels
  LargeView& view = Open();
  const QSize sizes[] = {picture, picture * 2, QSize(picture.width() * 3, picture.height() * 2),
                         QSize(picture.width() * 3 / 2, picture.height() * 3)};
  for (const QSize& size : sizes) {
    ShowAt(view, size);
    const double scale =
        std::min(double(size.width()) / picture.width(), double(size.height()) / picture.height());
    const QPointF corner((size.width() - picture.width() * scale) / 2,
                         (size.height() - picture.height() * scale) / 2);
    const QRectF expected(corner + offset * scale, QSizeF(Canvas().LogicalSize()) * scale);
    const QRectF shown = OutlinedArea(view.Shown());
    const auto where = [&] {
      return testing::Message() << "view " << size.width() << " × " << size.height()
                                << ": expected " << expected.left() << ", " << expected.top()
                                << " to " << expected.right() << ", " << expected.bottom()
                                << "; shown " << shown.left() << ", " << shown.top() << " to "
                                << shown.right() << ", " << shown.bottom();
    };
    EXPECT_NEAR(shown.left(), expected.left(), 1.5) << where();
    EXPECT_NEAR(shown.top(), expected.top(), 1.5) << where();
    EXPECT_NEAR(shown.right(), expected.right(), 1.5) << where();
    EXPECT_NEAR(shown.bottom(), expected.bottom(), 1.5) << where();
  }
}

// At the picture's own size the view shows what the canvas shows, and it follows a run made while
// it is open, and a clear; wider than the picture, twice as large.
TEST_F(LargeViewTest, ReplaysWhatTheCanvasHoldsAndFollowsRunsAndClears) {
  Click(Control::Command10);  // points
  LargeView& view = Open();
  ShowAt(view, PictureSize());
  const CanvasComparison points = Compared(view);
  EXPECT_GT(points.plotted, 1000);
  EXPECT_LT(points.missing, points.plotted / 50);
  EXPECT_LT(points.astray, points.plotted / 50);

  // A run while the view is open, after a clear, and the view twice the size.
  Click(Control::Command5);
  Click(Control::Command9);
  Form().Flush();
  const CanvasComparison sweep = Compared(view);
  EXPECT_GT(sweep.plotted, 1000);
  EXPECT_LT(sweep.missing, sweep.plotted / 50);
  EXPECT_LT(sweep.astray, sweep.plotted / 50);
  ShowAt(view, QSize(PictureSize().width() * 3, PictureSize().height() * 2));
  const CanvasComparison larger = Compared(view);
  EXPECT_LT(larger.missing, larger.plotted / 50);
  EXPECT_LT(larger.astray, larger.plotted / 50);

  Click(Control::Command5);
  Form().Flush();
  const CanvasComparison cleared = Compared(view);
  EXPECT_EQ(cleared.plotted, 0);
  EXPECT_EQ(cleared.astray, 0) << "what was drawn before the clear";
}

// Larger, a square marker is a square of its own larger size, and a point a block as large.
TEST_F(LargeViewTest, MarkersGrowWithTheView) {
  Click(Control::Command5);
  DrawMarker(Canvas(), MarkerShape::Square, 12, 5, colours::kBlue);
  DrawMarker(Canvas(), MarkerShape::Point, 6, 5, colours::kRed);
  Form().Flush();
  LargeView& view = Open();
  for (const double scale : {1.0, 3.0}) {
    // Taller than the picture: its width sets the scale.
    ShowAt(view, QSize(static_cast<int>(PictureSize().width() * scale),
                       static_cast<int>(PictureSize().height() * (scale + 0.5))));
    const CanvasPlace place = CanvasIn(view);
    EXPECT_NEAR(place.scale, scale, 0.02);
    const QImage& shown = view.Shown();
    const auto extent = [&](const QColor& colour) {
      QRect found;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          if (Strength(shown.pixelColor(x, y), colour) >= 0.5) found |= QRect(x, y, 1, 1);
        }
      }
      return found;
    };
    const QRect square = extent(CanvasImage::ToColor(colours::kBlue));
    const double side = 0.2 * (Canvas().LogicalSize().width() - 1) / 25.0 * place.scale;
    EXPECT_NEAR(square.width(), side + place.scale, 1.5) << scale;
    EXPECT_NEAR(square.height(), square.width(), 1.5) << scale;
    const QRect point = extent(CanvasImage::ToColor(colours::kRed));
    EXPECT_NEAR(point.width(), place.scale, 1.5) << scale;
    EXPECT_NEAR(point.height(), place.scale, 1.5) << scale;
  }
}

// A label beside the canvas that changes shows in the view with the next drawing, as in a view
// opened afresh.
TEST_F(LargeViewTest, ALabelChangedBesideTheCanvasShowsWithTheNextDrawing) {
  Click(Control::Command5);
  LargeView* view = &Open();
  const QSize size = PictureSize() * 2;
  ShowAt(*view, size);
  Form().SetCaption(Control::Label71, QStringLiteral("T/MT, с"));
  Click(Control::Command10);
  Form().Flush();
  const QImage followed = view->Shown().copy();
  QPointer<LargeView> open(view);
  view->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
  Window().Picture2()->LargeViewAction()->trigger();
  view = Window().Picture2()->LargeViewWindow();
  ASSERT_NE(view, nullptr);
  ShowAt(*view, size);
  const QImage& fresh = view->Shown();
  ASSERT_EQ(fresh.size(), followed.size());
  // Outside the drawing area, where the labels are, pixel for pixel.
  const QRect area = OutlinedArea(fresh).toAlignedRect().adjusted(-3, -3, 3, 3);
  int differing = 0;
  for (int y = 0; y < fresh.height(); ++y) {
    for (int x = 0; x < fresh.width(); ++x) {
      if (!area.contains(x, y) && fresh.pixel(x, y) != followed.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(LargeViewTest, F11SwitchesToTheFullScreenAndBackAndEscClosesIt) {
  LargeView& view = Open();
  QPointer<LargeView> open(&view);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QTest::keyClick(&view, Qt::Key_F11);
  EXPECT_TRUE(view.isFullScreen());
  QTest::keyClick(&view, Qt::Key_F11);
  EXPECT_FALSE(view.isFullScreen());
  // "Рисунок крупно" again: the open view goes full screen; no second view opens.
  Window().Picture2()->LargeViewAction()->trigger();
  EXPECT_TRUE(view.isFullScreen());
  EXPECT_EQ(Window().findChildren<QWidget*>("LargeView").size(), 1);
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
  EXPECT_EQ(Window().Picture2()->LargeViewWindow(), nullptr);
}

}  // namespace
