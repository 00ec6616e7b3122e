// "Рисунок крупно": the canvas with its scale in a window of its own, drawn again at that window's
// size from the canvas's record and kept up to date while a run draws.
#include "ui/large_view.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "picture_checks.h"
#include "ui/framed_picture.h"
#include "window_fixture.h"

namespace {

class LargeViewTest : public WindowTest {
 protected:
  LargeView& Open() {
    Window().activateWindow();
    QTest::keyClick(&Window(), Qt::Key_F11);
    LargeView* view = Window().Picture2()->LargeViewWindow();
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Sizes the view so that the picture is shown `scale` times its size, and waits for the paint.
  void ShowAt(LargeView& view, double scale) {
    view.resize((FramedBounds(Window().Picture2()->Frame()).size() * scale).toSize());
    QApplication::processEvents();
  }
  // Where the canvas's drawing area falls in the view, and how large a logical pixel is there.
  CanvasPlace CanvasIn(const LargeView& view) {
    const QRectF bounds = FramedBounds(Window().Picture2()->Frame());
    const Fitted fitted = FitInto(bounds.size(), QRectF(view.rect()));
    return {fitted.origin - bounds.topLeft() * fitted.scale, fitted.scale};
  }
  CanvasComparison Compared(const LargeView& view) {
    return CompareWithCanvas(view.Shown(), CanvasIn(view), Canvas());
  }
};

// At the canvas's own size the view shows what the canvas shows, and it follows a run made while
// it is open, and a clear.
TEST_F(LargeViewTest, ReplaysWhatTheCanvasHoldsAndFollowsRunsAndClears) {
  Click(Control::Command10);  // points
  LargeView& view = Open();
  ShowAt(view, 1.0);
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
  ShowAt(view, 2.0);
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
    ShowAt(view, scale);
    const CanvasPlace place = CanvasIn(view);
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
