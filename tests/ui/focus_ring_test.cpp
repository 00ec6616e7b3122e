// The ring that shows the keyboard's focus: two pixels of the highlight colour round the control
// with the focus, whole on every side, also where the control meets the edge of what holds it.
#include "ui/shared/focus_ring.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

class FocusRingTest : public WindowTest {
 protected:
  // How many pixels of the highlight colour a line across the middle of each side of the
  // control crosses, within a ring's width either side of the control's edge, as the control's
  // holder shows them.
  static std::array<int, 4> RingAcrossSides(QWidget* control) {
    // The ring lies over the window (or over the view of a scrolled area), above its controls.
    QWidget* holder = control->window();
    for (QWidget* ring : control->window()->findChildren<QWidget*>(QStringLiteral("FocusRing"))) {
      if (ring->isVisible()) holder = ring->parentWidget();
    }
    const QImage shown = holder->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QColor highlight = control->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect place(control->mapTo(holder, QPoint(0, 0)), control->size());
    const auto count = [&](QPoint from, QPoint step) {
      int found = 0;
      for (int n = 0; n < 2 * kFocusRingWidth; ++n) {
        const QPoint at = from + n * step;
        const QPoint pixel = (QPointF(at) * ratio).toPoint();
        if (shown.rect().contains(pixel) && shown.pixelColor(pixel) == highlight) ++found;
      }
      return found;
    };
    const QPoint middle = place.center();
    const int w = kFocusRingWidth;
    return {count({place.left() - w, middle.y()}, {1, 0}),
            count({place.right() - w + 1, middle.y()}, {1, 0}),
            count({middle.x(), place.top() - w}, {0, 1}),
            count({middle.x(), place.bottom() - w + 1}, {0, 1})};
  }
};

TEST_F(FocusRingTest, GoesWholeRoundTheControlWithTheFocusInEveryWindow) {
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  main_->OpenJournal();  // empty: a table with nothing in it
  main_->Comparison().Open();
  QTest::keyClick(&Window(), Qt::Key_F1);
  const struct Case {
    const char* name;
    QWidget* control;
  } cases[] = {
      {"canvas", Window().Picture2()},
      {"button", Window().Button(Control::Command1)},
      {"text box", Window().TextBox(Control::Text1)},
      {"empty journal", main_->JournalView()->Table()},
      {"study's table, filling its splitter across", main_->Comparison().Window()->Table()},
      {"study's chart, at the top of its splitter",
       main_->Comparison().Window()->ConvergenceChartView()},
      {"curves' chart", main_->Comparison().Window()->CurvesChartView()},
      {"About text, at the window's corner", main_->About()->Text1()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* window = c.control->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (c.control == main_->Comparison().Window()->CurvesChartView()) {
      main_->Comparison().Window()->Tabs()->setCurrentIndex(1);
    }
    c.control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.control);
    for (int side : RingAcrossSides(c.control)) EXPECT_GE(side, 2);
  }
  // The ring goes with the focus.
  QWidget* canvas = Window().Picture2();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Window().Button(Control::Command4)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  for (int side : RingAcrossSides(canvas)) EXPECT_EQ(side, 0);
}

}  // namespace
