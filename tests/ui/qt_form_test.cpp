#include "ui/qt_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "ui/form1.h"
#include "ui/picture_box.h"

namespace {

class QtFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  Form1 window;
  QtForm form{window};
};

TEST_F(QtFormTest, WrittenTextsReachTheScreenAtTheNextFrameNotAtEveryWrite) {
  QLineEdit* box = window.TextBox(Control::Text24);
  form.SetText(Control::Text24, "1");
  form.SetText(Control::Text24, "2");
  EXPECT_EQ(form.Text(Control::Text24), "2");
  EXPECT_EQ(box->text(), "Text24");  // not pushed yet
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "2"; }, 1000))
      << box->text().toStdString();
}

TEST_F(QtFormTest, WhatTheUserTypesReachesTheFormAtOnceAndWinsOverAPendingWrite) {
  form.SetText(Control::Text1, "555");
  QLineEdit* box = window.TextBox(Control::Text1);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "77");
  EXPECT_EQ(form.Text(Control::Text1), "77");
  form.Flush();
  EXPECT_EQ(box->text(), "77");
}

TEST_F(QtFormTest, SelectingFromCodeIsLikeAClick) {
  bool toggled = false;
  QObject::connect(window.Option(Control::Option2), &QRadioButton::toggled,
                   [&](bool on) { toggled = on; });
  form.Select(Control::Option2);
  EXPECT_TRUE(toggled);
  EXPECT_TRUE(form.IsSelected(Control::Option2));
  EXPECT_FALSE(form.IsSelected(Control::Option1));
}

TEST_F(QtFormTest, RunGuardDisablesTheFourRunButtonsUntilTheOutermostRunEnds) {
  {
    RunGuard outer(form);
    {
      RunGuard inner(form);
      for (Control b : kRunButtons) EXPECT_FALSE(window.Button(b)->isEnabled());
    }
    for (Control b : kRunButtons) EXPECT_FALSE(window.Button(b)->isEnabled());
    for (Control b : {Control::Command1, Control::Command2, Control::Command5, Control::Command6,
                      Control::Command4}) {
      EXPECT_TRUE(window.Button(b)->isEnabled());
    }
  }
  for (Control b : kRunButtons) EXPECT_TRUE(window.Button(b)->isEnabled());
}

TEST_F(QtFormTest, YieldHandlesPendingClicksAndCountsOpenWindows) {
  bool clicked = false;
  QObject::connect(window.Button(Control::Command2), &QPushButton::clicked,
                   [&] { clicked = true; });
  QTimer::singleShot(0, window.Button(Control::Command2), &QPushButton::click);
  EXPECT_EQ(form.Yield(), 1);
  EXPECT_TRUE(clicked);
}

TEST_F(QtFormTest, ClosingTheWindowDuringARunEndsItAtTheNextYield) {
  int steps = 0;
  bool after = false;
  RunPlotting(form, [&] {
    for (;;) {
      ++steps;
      if (steps == 3) QTimer::singleShot(0, &window, &QWidget::close);
      form.Yield();
      if (steps > 1000) break;
    }
    after = true;
  });
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(after);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(QtFormTest, ClosingTheWindowDuringANestedRunEndsTheOuterRunToo) {
  int steps = 0;
  bool afterInner = false;
  RunPlotting(form, [&] {
    RunPlotting(form, [&] {
      for (; steps < 1000; ++steps) {
        if (steps == 3) QTimer::singleShot(0, &window, &QWidget::close);
        form.Yield();
      }
    });
    afterInner = true;  // the outer run must not go on drawing for a closed window
  });
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(afterInner);
  EXPECT_FALSE(form.RunInProgress());
  for (Control b : kRunButtons) EXPECT_TRUE(window.Button(b)->isEnabled());
}

// The colour the window shows on the screen at a point of the canvas.
QColor OnScreen(Form1& window, double x, double y) {
  PictureBox* picture = window.Picture2();
  const QPoint inCanvas = picture->Canvas().PixelOf(x, y);
  const QPoint inWindow =
      picture->mapTo(&window, inCanvas + QPoint(kCanvasBorderPixels, kCanvasBorderPixels));
  return window.screen()->grabWindow(window.winId()).toImage().pixelColor(inWindow);
}

TEST_F(QtFormTest, CanvasChangesArePresentedWithoutPaintingEveryStep) {
  struct Point {
    double x, y;
    PackedColour colour;
    QColor shown;
  };
  const Point points[] = {
      {5.5, 5.5, colours::kRed, QColor(255, 0, 0)},
      {12.5, 2.5, colours::kBlue, QColor(0, 0, 250)},
      {20.5, 9.5, colours::kGreen, QColor(0, 250, 0)},
  };
  for (const Point& p : points) ASSERT_EQ(OnScreen(window, p.x, p.y), QColor(Qt::white));
  // Steps of a run draw without yielding in between: nothing reaches the screen yet.
  for (const Point& p : points) form.Picture2().PlotPoint(p.x, p.y, p.colour);
  for (const Point& p : points) EXPECT_EQ(OnScreen(window, p.x, p.y), QColor(Qt::white));
  // By the next frame all of them are shown.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return std::all_of(std::begin(points), std::end(points),
                           [&](const Point& p) { return OnScreen(window, p.x, p.y) == p.shown; });
      },
      1000));
  for (const Point& p : points) EXPECT_EQ(OnScreen(window, p.x, p.y), p.shown);
}

}  // namespace
